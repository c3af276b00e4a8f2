#include "engine/backends/sdl/SdlTextureCache.h"

#include "engine/core/Log.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/text/FontLibrary.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>

namespace Engine {

SdlTextureCache::SdlTextureCache(SDL_Renderer* renderer) : renderer_(renderer) {
    if (TTF_Init() == 0) isTtfStarted_ = true;
    else Log::error(std::string("Engine::SdlTextureCache: no font rasteriser: ") + TTF_GetError());
}

SdlTextureCache::~SdlTextureCache() {
    for (auto& [key, texture] : sprites_) SDL_DestroyTexture(texture);
    for (auto& [key, glyph] : glyphs_) {
        if (glyph.texture) SDL_DestroyTexture(glyph.texture);
    }
    for (auto& [key, font] : fonts_) {
        if (font) TTF_CloseFont(font);
    }
    if (isTtfStarted_) TTF_Quit();
}

SDL_Texture* SdlTextureCache::sprite(const Sprite& sprite) {
    const std::string& key = sprite.getPath();
    if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
    if (failedSprites_.count(key) || sprite.getBytes().empty()) return nullptr;
    const std::string& bytes = sprite.getBytes();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Texture* texture = stream ? IMG_LoadTexture_RW(renderer_, stream, 1) : nullptr;
    if (!texture) {
        Log::error("Engine::SdlTextureCache: cannot decode the sprite \"" + key + "\": " + IMG_GetError());
        failedSprites_.insert(key);
        return nullptr;
    }
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    sprites_.emplace(key, texture);
    return texture;
}

SDL_Texture* SdlTextureCache::sprite(const std::string& resourcePath) {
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
    fonts_.emplace(key, font);
    return font;
}

const SdlTextureCache::Glyph* SdlTextureCache::glyph(char32_t codepoint, bool isBold, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 1024);
    auto key = std::make_tuple(codepoint, isBold, pixelSize);
    if (auto it = glyphs_.find(key); it != glyphs_.end()) return it->second.texture ? &it->second : nullptr;
    Glyph glyph;
    TTF_Font* f = font(isBold, pixelSize);
    if (f && codepoint > U' ') {
        SDL_Surface* surface = TTF_RenderGlyph32_Blended(f, static_cast<Uint32>(codepoint), SDL_Color{255, 255, 255, 255});
        if (surface) {
            glyph.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            glyph.width = surface->w;
            glyph.height = surface->h;
            SDL_FreeSurface(surface);
            int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
            if (TTF_GlyphMetrics32(f, static_cast<Uint32>(codepoint), &minX, &maxX, &minY, &maxY, &advance) == 0) {
                glyph.left = std::min(minX, 0);
            }
            glyph.ascent = TTF_FontAscent(f);
            if (glyph.texture) SDL_SetTextureBlendMode(glyph.texture, SDL_BLENDMODE_BLEND);
        }
    }
    auto [it, inserted] = glyphs_.emplace(key, glyph);
    return it->second.texture ? &it->second : nullptr;
}

int SdlTextureCache::advance(char32_t codepoint, bool isBold, int pixelSize) {
    TTF_Font* f = font(isBold, std::clamp(pixelSize, 1, 1024));
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    if (!f || TTF_GlyphMetrics32(f, static_cast<Uint32>(codepoint), &minX, &maxX, &minY, &maxY, &advance) != 0) return 0;
    return advance;
}

} // namespace Engine
