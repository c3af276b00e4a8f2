#pragma once

#include "engine/backends/sdl/SdlTextureCache.h"
#include "engine/backends/sdl/SoftwareBlend.h"
#include "engine/core/Math.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Text.h"

#include <SDL.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace Engine {

class World;

// Draws the UI layer with an SDL renderer, the window's or a software one into a picture:
// images (sprites or plain fills, aspect and fill amount), the two-colour angled gradient
// material, meshes, texts at the glyph positions the engine's layout gave, skeletons (their
// sprite strip or a labelled placeholder), each with its colour, renderer tint and alpha,
// group alphas, mask clips, and the rectangles' rotation and scale. Consecutive triangles of
// one texture and one clip go to SDL_RenderGeometry together; a steady frame allocates nothing.
// A frame is built first and drawn after, so a window can tell whether it differs from the
// last one and leave an unchanged frame undrawn, or keep the frame in a target texture and
// redraw only the part of it that changed.
class SdlUiRenderer {
public:
    explicit SdlUiRenderer(SDL_Renderer* renderer);
    ~SdlUiRenderer();
    SdlUiRenderer(const SdlUiRenderer&) = delete;
    SdlUiRenderer& operator=(const SdlUiRenderer&) = delete;

    void setClearColor(Color color) { clearColor_ = color; }
    // The picture a software renderer draws into, when the caller has it: the rectangles SDL
    // would copy unscaled are then blended straight into it, as SDL blends them.
    void setTargetSurface(SDL_Surface* surface) { targetSurface_ = surface; }
    // Clears, then draws the world's canvases back to front on a target of width x height pixels.
    void draw(const World& world, int width, int height);
    // Builds the frame draw would make without drawing it; true when it differs from the frame
    // built before (the first one always does).
    bool prepare(const World& world, int width, int height);
    // Clears and draws the frame prepare built.
    void submit();
    // Draws the frame prepare built into a kept target of width x height, redrawing only the
    // box around what differs from the frame before (all of it when isWhole, or the first time),
    // then copies the target to the renderer's output. Without target support it draws all.
    void submitRetained(int width, int height, bool isWhole);
    // Draws the frame prepare built straight into the renderer's output, which must still hold
    // the frame drawn before (a software window's surface): only the box around what differs,
    // grown until no copy SDL scales is cut by its edge, so that the pixels are those of a whole
    // redraw (all of it when isWhole, or the first time).
    void submitInPlace(int width, int height, bool isWhole);
    // The picture submitInPlace draws into (the software renderer's own), when the caller has
    // it: the layers that stay still under what moves are then kept in a second picture of its
    // size and copied back under a redraw instead of drawn again. Null keeps no second picture.
    void setInPlaceSurface(SDL_Surface* surface);
    // The box the last submitRetained or submitInPlace redrew, in output pixels.
    SDL_Rect getLastRedrawn() const { return redrawn_; }
    // SDL render calls (geometry, clip changes, clear) the last draw made; the benchmarks watch it.
    int getLastRenderCallCount() const { return renderCalls_; }
    // Commands at the bottom of the frame the save-under holds; 0 when none is kept.
    int getSavedUnderCount() const { return isUnderValid_ ? underCommands_ : 0; }
    // Quads the last draw blended straight into the target surface.
    int getLastBlendedCount() const { return blended_; }
    // Of those, opaque ones copied as they are.
    int getLastCopiedCount() const { return copied_; }
    // Textures kept scaled to the size they are drawn at (software renderer only).
    int getScaledTextureCount() const { return cache_.getScaledCount(); }

private:
    struct Corner {
        Vector2 local;
        float u;
        float v;
    };
    // One SDL call of the frame: a clip change, or the triangles of one texture.
    struct Command {
        bool isClip = false;
        bool isClipped = false;
        SDL_Rect clip{};
        SDL_Texture* texture = nullptr;
        int firstVertex = 0;
        int vertexCount = 0;
        int firstIndex = 0;
        int indexCount = 0;
        // The box of its vertices, to leave it out of a redraw elsewhere; not compared.
        SDL_FRect bounds{};
        bool operator==(const Command& o) const;
    };
    struct Frame {
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        std::vector<Command> commands;
        SDL_Color clear{0, 0, 0, 255};
        int height = 0;
        bool isBuilt = false;
        void clearAll();
        bool operator==(const Frame& o) const;
        // How many commands from the bottom draw the very same pixels as o's.
        int countSameCommands(const Frame& o) const;
    };
    // The box around the triangles whose vertices differ from the frame before; false when the
    // frames differ in their commands or indices, so that only a whole redraw is sure.
    bool findChanged(SDL_Rect& box) const;
    // The box of a kept frame to draw again: around what changed, all of it when unsure.
    SDL_Rect changedBox(int width, int height, bool isWhole) const;
    // Clears the box to the frame's clear colour and draws what falls in it.
    void redraw(const SDL_Rect& box);
    // Widens box over each quad SDL's software renderer copies scaled that its edge would cut:
    // such a copy is resampled from where the clip cuts it, so a part of it would differ.
    // Only commands from first on are looked at.
    void growOverScaledCopies(SDL_Rect& box, const SDL_Rect& whole, int first = 0) const;
    // Plays the frame's commands [first, last), clipped to within (the whole target when null),
    // starting from the clip the commands below first leave.
    void replay(const SDL_Rect* within, int first = 0, int last = -1);
    // Notes how far up the frame stays as the one before and lets the save-under go when what
    // it holds changed.
    void watchStillCommands();
    void watchAnew();
    // Draws the frame's commands above the save-under over a copy of it in box.
    void redrawOverUnder(const SDL_Rect& whole, const SDL_Rect& box);
    // Draws the whole frame, keeping a save-under of its lowest count commands on the way.
    void redrawKeepingUnder(int width, int height, int count);
    // Plays a command of textured quads, blending those SDL would copy unscaled straight into
    // the target surface, within clip; false when none of it can be.
    bool replayBlended(const Command& command, const SDL_Rect* clip);
    // True when the frame's first command copies an opaque picture over the whole target surface.
    bool isClearCovered();
    // True when blending texture's pixels with color onto the target surface gives them as they are.
    bool isOpaqueCopy(SDL_Texture* texture, const SDL_Surface& pixels, SDL_Color color);
    // The texture part and target rectangle of a quad (four vertices) that SDL's software
    // renderer copies as a rectangle of one colour, from whole texels.
    static bool findCopy(const SDL_Vertex* v, int textureWidth, int textureHeight, SDL_Rect& source, SDL_Rect& target);
    // Puts an upright quad's edges on whole pixels, so that parts side by side meet.
    static void snapUpright(SDL_Vertex (&v)[4]);
    // Takes a full-screen opaque flat fill at the bottom of the list as the clear colour.
    std::size_t takeBackground(int width, SDL_Color& clear) const;
    void drawItem(const UI::DrawItem& item);
    void drawImage(const UI::DrawItem& item);
    void drawText(const UI::DrawItem& item);
    void drawMesh(const UI::DrawItem& item);
    void drawSkeleton(const UI::DrawItem& item);
    void drawLabel(const UI::DrawItem& item, const std::string& text, Vector2 centre, float height, Color color);
    // A quad of the item's space with one colour, or the item's gradient when it has one.
    void quad(const UI::DrawItem& item, SDL_Texture* texture, const Corner (&corners)[4], Color color,
              const UI::Material* gradient, const UI::Rect& gradientBounds);
    // One glyph of a glyph page, its origin at (penX, baseline) of the item's space.
    void glyphQuad(const UI::DrawItem& item, const SdlTextureCache::Glyph& glyph, float penX, float baseline, float scale,
                   Color color);
    // On the software renderer, a scaled copy of texture for the quad v, which it then fits;
    // texture itself when the quad is not one SDL draws as a scaled rectangle.
    SDL_Texture* usePrescaled(SDL_Texture* texture, SDL_Vertex (&v)[4]);
    SDL_Vertex vertex(const UI::DrawItem& item, Vector2 local, Color color, float u, float v) const;
    void setClip(const UI::DrawItem& item);
    // Closes the triangles gathered so far when the next ones need another texture.
    void useTexture(SDL_Texture* texture);
    void flush();

    SDL_Renderer* renderer_;
    SdlTextureCache cache_;
    UI::DrawList list_;
    // This frame and the one before, swapped at each build so neither reallocates.
    Frame frame_;
    Frame previous_;
    int batchVertex_ = 0;
    int batchIndex_ = 0;
    std::vector<UI::Text::PlacedGlyph> glyphs_;
    Color clearColor_ = Color::black();
    int width_ = 0;
    int height_ = 0;
    int renderCalls_ = 0;
    int blended_ = 0;
    int copied_ = 0;
    SDL_Texture* batchTexture_ = nullptr;
    SDL_Texture* target_ = nullptr;
    SDL_Surface* targetSurface_ = nullptr;
    SoftwareBlend blender_;
    int targetWidth_ = 0;
    int targetHeight_ = 0;
    bool isTargetUnsupported_ = false;
    SDL_Rect redrawn_{};
    bool isClipSet_ = false;
    SDL_Rect clip_{};
    // The save-under: the frame's lowest underCommands_ commands drawn alone over the clear.
    SDL_Surface* inPlaceSurface_ = nullptr;
    SDL_Surface* under_ = nullptr;
    int underCommands_ = 0;
    bool isUnderValid_ = false;
    std::uint64_t underPages_ = 0;
    // Commands the last prepare found as they were, and the fewest of them over the changed
    // frames watched since a save-under was last built or lost.
    int stillCommands_ = 0;
    int stillWatched_ = std::numeric_limits<int>::max();
    int framesWatched_ = 0;
};

} // namespace Engine
