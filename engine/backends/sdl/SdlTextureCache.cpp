/*
 * Turns sprites and font glyphs into SDL textures on first use and keeps them for later draws.
 * Glyphs are packed into shared pages where they fit. On a software renderer the pixels behind the
 * textures are kept as well, and scaled uses them to make copies already resized and tinted.
 * endFrame advances the frame count that decides when such a copy is made and when it is dropped.
 * The cache must be destroyed before its renderer, because destroying an SDL renderer destroys its
 * textures too.
 */
#include "engine/backends/sdl/SdlTextureCache.h"

#include "engine/core/Log.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/text/FontLibrary.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>

namespace Engine {
namespace {

// A glyph and its gutter must fit in this, so the largest one packed is 1023 texels a side. Each
// page takes 1024 * 1024 * 4 bytes, 4 MiB.
constexpr int pageSize = 1024;
// Empty texels between glyphs, so filtering never reaches a neighbour.
constexpr int gutter = 1;
// Scaled copies kept at most, and the frames one stays unused before it goes: long enough
// for the sizes of a looping animation (a pulsing letter, a lesson's hand) to come round again.
constexpr std::size_t scaledBudget = 64u * 1024u * 1024u;
// endFrame checks only every 30th frame, so a copy goes between 901 and 930 frames after its last
// use.
constexpr std::uint64_t scaledUnusedFrames = 900;

} // namespace

// Without the font rasteriser sprites still work: font then gives null and no glyph gets a
// texture. isSoftware_ decides whether pixels are kept, and with them whether scaled copies can
// exist.
SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info{};
    isSoftware_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    if (TTF_Init() == 0) isTtfStarted_ = true;
    else Log::error(std::string("Engine::SdlTextureCache: no font rasteriser: ") + TTF_GetError());
}

SdlTextureCache::~SdlTextureCache() {
    for (auto& [key, scaled] : scaled_) {
        if (scaled.texture) SDL_DestroyTexture(scaled.texture);
    }
    for (auto& [texture, surface] : pixels_) SDL_FreeSurface(surface);
    for (auto& [key, texture] : sprites_) SDL_DestroyTexture(texture);
    for (auto& [key, glyph] : glyphs_) {
        // A glyph in the atlas only points at its page, which is destroyed once below; only glyphs
        // with a texture of their own are destroyed here.
        if (glyph.texture && !glyph.isInAtlas) SDL_DestroyTexture(glyph.texture);
    }
    for (SDL_Texture* page : pages_) SDL_DestroyTexture(page);
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    // Comes after the fonts are closed, as they need the library still running.
    if (isTtfStarted_) TTF_Quit();
}

// Cached by path alone: a second sprite with the same path gets the first one's texture.
SDL_Texture* SdlTextureCache::sprite(const Sprite& sprite) {
    const std::string& key = sprite.getPath();
    if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
    // A failure is remembered, so a broken sprite is decoded and logged once and not at every
    // draw. Empty bytes are not recorded as a failure, so a later call may still succeed.
    if (failedSprites_.count(key) || sprite.getBytes().empty()) return nullptr;
    const std::string& bytes = sprite.getBytes();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* decoded = stream ? IMG_Load_RW(stream, 1) : nullptr;
    // Drawn in software, a picture without alpha is given an opaque one: tinted, SDL copies
    // pixels of three channels through its slowest blitter, four of them through the blend's.
    if (decoded && isSoftware_ && decoded->format->Amask == 0) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
        if (converted) {
            SDL_FreeSurface(decoded);
            decoded = converted;
        }
    }
    SDL_Texture* texture = decoded ? SDL_CreateTextureFromSurface(renderer_, decoded) : nullptr;
    if (!texture) {
        Log::error("Engine::SdlTextureCache: cannot decode the sprite \"" + key + "\": " +
                   (decoded ? SDL_GetError() : IMG_GetError()));
        if (decoded) SDL_FreeSurface(decoded);
        failedSprites_.insert(key);
        return nullptr;
    }
    // The surface belongs to keepPixels from here on, which may free it, so decoded must not be
    // used again.
    keepPixels(texture, decoded);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Sprites are drawn at the reference width's size and scaled to the screen's: smooth, not blocky.
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    sprites_.emplace(key, texture);
    return texture;
}

SDL_Texture* SdlTextureCache::sprite(const std::string& resourcePath) {
    // Looked up before loading, so a known path never reaches the resource database.
    if (auto it = sprites_.find(resourcePath); it != sprites_.end()) return it->second;
    if (failedSprites_.count(resourcePath)) return nullptr;
    auto loaded = ResourceDatabase::tryLoad<Sprite>(resourcePath);
    if (!loaded.asset) {
        Log::error("Engine::SdlTextureCache: no sprite \"" + resourcePath + "\"" +
                   (loaded.failure ? ": " + loaded.failure->message : std::string()));
        failedSprites_.insert(resourcePath);
        return nullptr;
    }
    return sprite(*loaded.asset);
}

TTF_Font* SdlTextureCache::font(bool isBold, int pixelSize) {
    auto key = std::make_pair(isBold, pixelSize);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* font = nullptr;
    if (isTtfStarted_) {
        const std::string& path = FontLibrary::get().font(isBold ? FontStyle::bold : FontStyle::regular).getPath();
        font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), pixelSize);
        if (!font) Log::error("Engine::SdlTextureCache: cannot open the font \"" + path + "\": " + TTF_GetError());
        // The layout measured unhinted outlines; light hinting keeps the glyphs where it put them.
        else TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    }
    // Null is stored too, so a font that cannot be opened is tried and reported once for each
    // style and size.
    fonts_.emplace(key, font);
    return font;
}

const SdlTextureCache::Glyph* SdlTextureCache::glyph(char32_t codepoint, bool isBold, int pixelSize) {
    // Clamped before the key is built, so sizes beyond the range share the entry of the nearest
    // allowed one.
    pixelSize = std::clamp(pixelSize, 1, 1024);
    auto key = std::make_tuple(codepoint, isBold, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second.texture ? &it->second : nullptr;
    Glyph glyph;
    TTF_Font* f = font(isBold, pixelSize);
    // The space and the control characters below it get an entry without a texture, which makes
    // this function return null for them without rendering again.
    if (f && codepoint > U' ') {
        // Rendered in white, so that a colour multiplied in at drawing comes out unchanged.
        SDL_Surface* surface = TTF_RenderGlyph32_Blended(f, static_cast<Uint32>(codepoint), SDL_Color{255, 255, 255, 255});
        if (surface) {
            // A glyph too large for a page, or one whose page or upload failed, gets its own
            // texture and keeps the whole-texture case apart through isInAtlas.
            if (!place(surface, glyph)) glyph.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            glyph.width = surface->w;
            glyph.height = surface->h;
            SDL_FreeSurface(surface);
            int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
            if (TTF_GlyphMetrics32(f, static_cast<Uint32>(codepoint), &minX, &maxX, &minY, &maxY, &advance) == 0) {
                // Only an overhang to the left of the pen shifts the picture: a minX of -2 gives
                // -2, a minX of 3 gives 0.
                glyph.left = std::min(minX, 0);
            }
            glyph.ascent = TTF_FontAscent(f);
            if (glyph.texture && !glyph.isInAtlas) SDL_SetTextureBlendMode(glyph.texture, SDL_BLENDMODE_BLEND);
        }
    }
    auto [it, inserted] = glyphs_.emplace(key, glyph);
    return it->second.texture ? &it->second : nullptr;
}

// Fills the last page in rows from left to right, each row as high as its tallest glyph. A 20 by
// 30 glyph on a fresh page lands at (1, 1); the pen moves to x 21 and the row height becomes 31,
// so the next glyph starts at x 22 with one empty texel between them. False leaves the glyph
// untouched.
bool SdlTextureCache::place(SDL_Surface* surface, Glyph& glyph) {
    int w = surface->w;
    int h = surface->h;
    if (w <= 0 || h <= 0 || w + gutter > pageSize || h + gutter > pageSize) return false;
    // The row is closed before the page is checked, since the new row may be the one that no
    // longer fits below.
    if (penX_ + w + gutter > pageSize) {
        penX_ = 0;
        penY_ += rowHeight_;
        rowHeight_ = 0;
    }
    // Earlier pages are not searched again, so the room left at their ends stays empty.
    if (pages_.empty() || penY_ + h + gutter > pageSize) {
        SDL_Texture* page =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pageSize, pageSize);
        if (!page) return false;
        // A new texture's texels are undefined on some renderers: start the page transparent.
        std::vector<Uint32> clear(static_cast<std::size_t>(pageSize) * pageSize, 0u);
        SDL_UpdateTexture(page, nullptr, clear.data(), pageSize * static_cast<int>(sizeof(Uint32)));
        SDL_SetTextureBlendMode(page, SDL_BLENDMODE_BLEND);
        pages_.push_back(page);
        // In software a glyph is drawn from a copy scaled once, which needs the page's pixels.
        if (isSoftware_) {
            // SDL clears a new surface to zero, so it starts equal to the transparent page.
            SDL_Surface* kept = SDL_CreateRGBSurfaceWithFormat(0, pageSize, pageSize, 32, SDL_PIXELFORMAT_ARGB8888);
            if (kept) pixels_[page] = kept;
        }
        penX_ = 0;
        penY_ = 0;
        rowHeight_ = 0;
    }
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!pixels) return false;
    SDL_Rect at{penX_ + gutter, penY_ + gutter, w, h};
    int updated = SDL_UpdateTexture(pages_.back(), &at, pixels->pixels, pixels->pitch);
    ++pageUpdates_;
    // The kept pixels change only when the upload worked, so both stay the same picture. Rows are
    // copied one at a time because the two surfaces have different pitches.
    if (auto kept = pixels_.find(pages_.back()); kept != pixels_.end() && updated == 0) {
        for (int row = 0; row < h; ++row) {
            std::memcpy(static_cast<Uint8*>(kept->second->pixels) + static_cast<std::ptrdiff_t>(at.y + row) * kept->second->pitch +
                            static_cast<std::ptrdiff_t>(at.x) * 4,
                        static_cast<const Uint8*>(pixels->pixels) + static_cast<std::ptrdiff_t>(row) * pixels->pitch,
                        static_cast<std::size_t>(w) * 4u);
        }
    }
    SDL_FreeSurface(pixels);
    // The pen has not moved yet, so the next glyph takes this spot.
    if (updated != 0) return false;
    auto size = static_cast<float>(pageSize);
    glyph.texture = pages_.back();
    glyph.isInAtlas = true;
    // Texture coordinates are fractions of the page: the 20 wide glyph at x 1 runs from 1 / 1024
    // to 21 / 1024.
    glyph.u0 = static_cast<float>(at.x) / size;
    glyph.v0 = static_cast<float>(at.y) / size;
    glyph.u1 = static_cast<float>(at.x + w) / size;
    glyph.v1 = static_cast<float>(at.y + h) / size;
    penX_ += w + gutter;
    rowHeight_ = std::max(rowHeight_, h + gutter);
    return true;
}

// Takes ownership of the surface on every path: it is stored under the texture, replaced by a
// converted one, or freed. Without a stored entry, scaled gives null and isOpaque false for the
// texture.
void SdlTextureCache::keepPixels(SDL_Texture* texture, SDL_Surface* surface) {
    Uint32 format = 0;
    if (!isSoftware_ || SDL_QueryTexture(texture, &format, nullptr, nullptr, nullptr) != 0) {
        SDL_FreeSurface(surface);
        return;
    }
    // The texture holds the pixels converted to its format, as SDL converted them.
    if (surface->format->format != format) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, format, 0);
        SDL_FreeSurface(surface);
        if (!converted) return;
        surface = converted;
    }
    pixels_[texture] = surface;
}

// Scans until the first texel that is not fully opaque and remembers the answer. Unknown pixels
// count as not opaque, without being remembered. A glyph page can be remembered too, because its
// top row is gutter and stays transparent whatever is added later.
bool SdlTextureCache::isOpaque(SDL_Texture* texture) {
    if (auto known = opaque_.find(texture); known != opaque_.end()) return known->second;
    auto pixels = pixels_.find(texture);
    if (pixels == pixels_.end()) return false;
    const SDL_Surface* surface = pixels->second;
    bool isAll = surface->format->BytesPerPixel == 4 && surface->format->Amask != 0;
    for (int y = 0; isAll && y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(surface->pixels) +
                                                                 static_cast<std::ptrdiff_t>(y) * surface->pitch);
        for (int x = 0; isAll && x < surface->w; ++x) isAll = (row[x] & surface->format->Amask) == surface->format->Amask;
    }
    opaque_.emplace(texture, isAll);
    return isAll;
}

SDL_Texture* SdlTextureCache::scaled(SDL_Texture* texture, const SDL_Rect& source, int width, int height, SDL_Color tint,
                                     std::uint32_t format) {
    auto pixels = pixels_.find(texture);
    if (pixels == pixels_.end() || width <= 0 || height <= 0 || width > 0xFFFF || height > 0xFFFF) return nullptr;
    // Packed a byte each: red 255, green 128, blue 0 and alpha 255 give 0xFF8000FF.
    const std::uint32_t tintKey = static_cast<std::uint32_t>(tint.r) << 24 | static_cast<std::uint32_t>(tint.g) << 16 |
                                  static_cast<std::uint32_t>(tint.b) << 8 | tint.a;
    ScaledKey key{texture, source.x, source.y, source.w, source.h, width, height, tintKey, format};
    // The entry is made even when no copy is, because it records the frame of the request. Asked
    // first in frame 10, the answer is null, as it is for more requests in that frame; asked again
    // in frame 11, the copy is made.
    auto [it, isNew] = scaled_.try_emplace(key);
    Scaled& entry = it->second;
    const std::uint64_t lastFrame = entry.lastFrame;
    entry.lastFrame = frame_;
    if (entry.texture) return entry.texture;
    // A size seen once may be a step of an animation: scale it when it comes again.
    if (isNew || lastFrame == frame_) return nullptr;
    const std::size_t bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u;
    // Nothing is evicted to make room; a full budget gives null until endFrame drops old copies. A
    // 256 by 256 copy counts 262144 bytes, so 256 of them fill it.
    if (scaledBytes_ + bytes > scaledBudget) return nullptr;
    SDL_Surface* from = pixels->second;
    if (from->format->BytesPerPixel != 4) return nullptr;
    SDL_Surface* to = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, from->format->format);
    if (!to) return nullptr;
    SDL_Rect part = source;
    SDL_Texture* made = nullptr;
    // Scaled as SDL would at each draw: smoothly, or to the nearest texel.
    SDL_ScaleMode mode = SDL_ScaleModeLinear;
    SDL_GetTextureScaleMode(texture, &mode);
    int stretched = 0;
    if (part.w == width && part.h == height) {
        SDL_Surface* copy = from;
        SDL_BlendMode was = SDL_BLENDMODE_NONE;
        SDL_GetSurfaceBlendMode(copy, &was);
        // With blending off the blit copies colour and alpha as they are instead of mixing them
        // into the empty target. The mode is put back afterwards because the source surface stays
        // in use.
        SDL_SetSurfaceBlendMode(copy, SDL_BLENDMODE_NONE);
        SDL_Rect at{0, 0, width, height};
        stretched = SDL_BlitSurface(copy, &part, to, &at);
        SDL_SetSurfaceBlendMode(copy, was);
    } else {
        stretched = mode == SDL_ScaleModeNearest ? SDL_SoftStretch(from, &part, to, nullptr)
                                                 : SDL_SoftStretchLinear(from, &part, to, nullptr);
    }
    // A format of 0 keeps the source's own.
    if (stretched == 0 && format != 0 && format != to->format->format) {
        SDL_Surface* converted = SDL_ConvertSurfaceFormat(to, format, 0);
        SDL_FreeSurface(to);
        to = converted;
        if (!to) return nullptr;
    }
    // The three values combine to 255 only when each is 255, and such a tint would change nothing.
    // The tint's alpha is part of the key but is not multiplied into the pixels.
    if (stretched == 0 && (tint.r & tint.g & tint.b) != 255) {
        // As SDL's tinted copy multiplies each colour: by the tint, divided by 255, rounded down.
        const SDL_PixelFormat& f = *to->format;
        for (int y = 0; y < height; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(to->pixels) + static_cast<std::ptrdiff_t>(y) * to->pitch);
            for (int x = 0; x < width; ++x) {
                const std::uint32_t p = row[x];
                auto times = [p](Uint32 mask, Uint8 shift, Uint8 m) {
                    // A channel of 200 under a tint of 128 becomes 200 * 128 / 255 = 100; the
                    // result is shifted back to its place in the pixel.
                    return ((((p & mask) >> shift) * m / 255u) << shift) & mask;
                };
                row[x] = times(f.Rmask, f.Rshift, tint.r) | times(f.Gmask, f.Gshift, tint.g) | times(f.Bmask, f.Bshift, tint.b) |
                         (p & f.Amask);
            }
        }
    }
    if (stretched == 0) made = SDL_CreateTextureFromSurface(renderer_, to);
    // The entry stays without a texture, so a request in a later frame tries again.
    if (!made) {
        SDL_FreeSurface(to);
        return nullptr;
    }
    keepPixels(made, to);
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    SDL_GetTextureBlendMode(texture, &blend);
    SDL_SetTextureBlendMode(made, blend);
    entry.texture = made;
    // dropScaled takes the same amount off again, worked out from the key's width and height, so
    // the two formulas must agree.
    scaledBytes_ += bytes;
    return made;
}

void SdlTextureCache::dropScaled(std::map<ScaledKey, Scaled>::iterator it) {
    if (it->second.texture) {
        // opaque_ and pixels_ are keyed by the texture's address, which SDL may hand out again; an
        // entry left behind would describe the wrong picture.
        opaque_.erase(it->second.texture);
        if (auto pixels = pixels_.find(it->second.texture); pixels != pixels_.end()) {
            SDL_FreeSurface(pixels->second);
            pixels_.erase(pixels);
        }
        SDL_DestroyTexture(it->second.texture);
        scaledBytes_ -= static_cast<std::size_t>(it->first.width) * static_cast<std::size_t>(it->first.height) * 4u;
    }
    scaled_.erase(it);
}

// Expected once a frame: while frame_ stands still, scaled treats each repeat as part of the same
// frame and makes no copies.
void SdlTextureCache::endFrame() {
    ++frame_;
    if (frame_ % 30 != 0) return;
    for (auto it = scaled_.begin(); it != scaled_.end();) {
        // Taken before dropScaled erases the entry, which would invalidate it.
        auto next = std::next(it);
        if (frame_ - it->second.lastFrame > scaledUnusedFrames) dropScaled(it);
        it = next;
    }
}

// The surface still belongs to the cache, and dropping a scaled copy frees it. Null means that no
// pixels are kept for the texture.
const SDL_Surface* SdlTextureCache::getPixels(SDL_Texture* texture) const {
    auto it = pixels_.find(texture);
    return it == pixels_.end() ? nullptr : it->second;
}

// Entries that only record a request have no texture and are not counted.
int SdlTextureCache::getScaledCount() const {
    return static_cast<int>(std::count_if(scaled_.begin(), scaled_.end(), [](const auto& e) { return e.second.texture; }));
}

int SdlTextureCache::advance(char32_t codepoint, bool isBold, int pixelSize) {
    // Clamped as in glyph, so the advance comes from the same font as the picture.
    TTF_Font* f = font(isBold, std::clamp(pixelSize, 1, 1024));
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (!f || TTF_GlyphMetrics32(f, static_cast<Uint32>(codepoint), &minX, &maxX, &minY, &maxY, &advance) != 0) return 0;
    return advance;
}

} // namespace Engine
