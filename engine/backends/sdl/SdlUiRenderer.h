#pragma once

#include "engine/backends/sdl/SdlTextureCache.h"
#include "engine/core/Math.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Text.h"

#include <SDL.h>

#include <vector>

namespace Engine {

class World;

// Draws the UI layer with an SDL renderer, the window's or a software one into a picture:
// images (sprites or plain fills, aspect and fill amount), the two-colour angled gradient
// material, meshes, texts at the glyph positions the engine's layout gave, skeletons (their
// sprite strip or a labelled placeholder), each with its colour, renderer tint and alpha,
// group alphas, mask clips, and the rectangles' rotation and scale. Consecutive triangles of
// one texture and one clip go to SDL_RenderGeometry together; a steady frame allocates nothing.
class SdlUiRenderer {
public:
    explicit SdlUiRenderer(SDL_Renderer* renderer);

    void setClearColor(Color color) { clearColor_ = color; }
    // Clears, then draws the world's canvases back to front on a target of width x height pixels.
    void draw(const World& world, int width, int height);
    // SDL render calls (geometry, clip changes, clear) the last draw made; the benchmarks watch it.
    int getLastRenderCallCount() const { return renderCalls_; }

private:
    struct Corner {
        Vector2 local;
        float u;
        float v;
    };
    void drawItem(const UI::DrawItem& item);
    void drawImage(const UI::DrawItem& item);
    void drawText(const UI::DrawItem& item);
    void drawMesh(const UI::DrawItem& item);
    void drawSkeleton(const UI::DrawItem& item);
    void drawLabel(const UI::DrawItem& item, const std::string& text, Vector2 centre, float height, Color color);
    // A quad of the item's space with one colour, or the item's gradient when it has one.
    void quad(const UI::DrawItem& item, SDL_Texture* texture, const Corner (&corners)[4], Color color,
              const UI::Material* gradient, const UI::Rect& gradientBounds);
    SDL_Vertex vertex(const UI::DrawItem& item, Vector2 local, Color color, float u, float v) const;
    void setClip(const UI::DrawItem& item);
    // Sends the triangles gathered so far when the next ones need another texture.
    void useTexture(SDL_Texture* texture);
    void flush();

    SDL_Renderer* renderer_;
    SdlTextureCache cache_;
    UI::DrawList list_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    std::vector<UI::Text::PlacedGlyph> glyphs_;
    Color clearColor_ = Color::black();
    int height_ = 0;
    int renderCalls_ = 0;
    SDL_Texture* batchTexture_ = nullptr;
    bool isClipSet_ = false;
    SDL_Rect clip_{};
};

} // namespace Engine
