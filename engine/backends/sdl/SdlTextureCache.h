#pragma once

#include <cstdint>
#include <compare>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <SDL_pixels.h>

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace Engine {

class Sprite;

// The textures one SDL renderer draws the UI with, made on first use and kept: sprites by
// resource path (decoded from the bytes the resource database read), and glyphs (white,
// coloured when drawn) by code point, weight and pixel size in the game's DejaVu fonts. Glyphs
// share atlas pages, so a run of text is one texture and the renderer can draw it in one call.
class SdlTextureCache {
public:
    struct Glyph {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        // Left edge relative to the pen, in pixels.
        int left = 0;
        // Baseline down from the texture's top, in pixels.
        int ascent = 0;
        // The glyph's part of the texture.
        float u0 = 0.0f;
        float v0 = 0.0f;
        float u1 = 1.0f;
        float v1 = 1.0f;
        bool isInAtlas = false;
    };

    explicit SdlTextureCache(SDL_Renderer* renderer);
    ~SdlTextureCache();
    SdlTextureCache(const SdlTextureCache&) = delete;
    SdlTextureCache& operator=(const SdlTextureCache&) = delete;

    // Null for a sprite without pixels (made in code: drawn as a plain fill) and for one that
    // does not decode (logged once).
    SDL_Texture* sprite(const Sprite& sprite);
    // The sprite of a resource path, read once from the resource database.
    SDL_Texture* sprite(const std::string& resourcePath);
    // Null for a blank glyph or a font that failed to load.
    const Glyph* glyph(char32_t codepoint, bool isBold, int pixelSize);
    // The advance of a code point in pixels, for labels the engine lays out itself.
    int advance(char32_t codepoint, bool isBold, int pixelSize);

    // True on SDL's software renderer, which scales a texture drawn at another size anew at
    // every draw; there the cache can keep the scaled pixels.
    bool isSoftware() const { return isSoftware_; }
    // On the software renderer: the source part of texture scaled to width x height as SDL
    // scales it for a draw, in the texture's format, made the second time it is asked for and
    // kept while it is drawn, within a pixel budget. Null when not kept (yet): draw the texture
    // itself.
    // With a tint other than white, the copy also has its colours multiplied by it as SDL
    // multiplies them in a tinted copy (for an opaque texture: drawn untinted it gives the
    // same pixels, without the tinted blitter's work at every draw).
    // The copy's pixels may be of another format (0: the texture's), as the picture it is
    // drawn on, so that it is only copied there.
    SDL_Texture* scaled(SDL_Texture* texture, const SDL_Rect& source, int width, int height, SDL_Color tint = {255, 255, 255, 255},
                        std::uint32_t format = 0);
    // On the software renderer: every texel of the texture is opaque (asked once a texture).
    bool isOpaque(SDL_Texture* texture);
    // On the software renderer: the pixels a texture of this cache holds (a sprite, a glyph
    // page or a scaled copy), as SDL holds them; null for any other texture.
    const SDL_Surface* getPixels(SDL_Texture* texture) const;
    // Ends a frame: scaled textures not drawn for a while are let go.
    void endFrame();
    // Scaled textures kept now.
    int getScaledCount() const;
    // Glyphs written into shared pages so far: the only texels of a kept texture that change.
    std::uint64_t getPageUpdates() const { return pageUpdates_; }

private:
    struct ScaledKey {
        SDL_Texture* texture;
        int x, y, w, h, width, height;
        std::uint32_t tint;
        std::uint32_t format;
        auto operator<=>(const ScaledKey&) const = default;
    };
    struct Scaled {
        SDL_Texture* texture = nullptr;
        std::uint64_t lastFrame = 0;
    };

    TTF_Font* font(bool isBold, int pixelSize);
    // Keeps the texture's pixels beside it on the software renderer (takes surface).
    void keepPixels(SDL_Texture* texture, SDL_Surface* surface);
    void dropScaled(std::map<ScaledKey, Scaled>::iterator it);
    // Copies a rendered glyph into an atlas page; false when it is too large for one.
    bool place(SDL_Surface* surface, Glyph& glyph);

    SDL_Renderer* renderer_;
    bool isTtfStarted_ = false;
    std::map<std::string, SDL_Texture*> sprites_;
    std::set<std::string> failedSprites_;
    std::map<std::pair<bool, int>, TTF_Font*> fonts_;
    std::map<std::tuple<char32_t, bool, int>, Glyph> glyphs_;
    std::vector<SDL_Texture*> pages_;
    // The software renderer's texture pixels as they were uploaded, the source of scaling.
    std::map<SDL_Texture*, SDL_Surface*> pixels_;
    std::map<ScaledKey, Scaled> scaled_;
    std::map<SDL_Texture*, bool> opaque_;
    std::size_t scaledBytes_ = 0;
    std::uint64_t frame_ = 0;
    std::uint64_t pageUpdates_ = 0;
    bool isSoftware_ = false;
    // Shelf packing: the free place on the current row of the last page.
    int penX_ = 0;
    int penY_ = 0;
    int rowHeight_ = 0;
};

} // namespace Engine
