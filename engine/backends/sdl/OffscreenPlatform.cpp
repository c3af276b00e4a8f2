/*
 * Draws the UI with SDL's software renderer into a surface in memory, which can then be read pixel
 * by pixel or written as a PNG. A draw request is remembered until the next render, which uses it
 * up; savePng and getPixel read whatever the last draw left in the surface.
 */
#include "engine/backends/sdl/OffscreenPlatform.h"

#include "engine/backends/sdl/SdlUiRenderer.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_image.h>

namespace Engine {

std::unique_ptr<OffscreenPlatform> OffscreenPlatform::create(int width, int height) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        Log::error(std::string("Engine::OffscreenPlatform: no surface: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        Log::error(std::string("Engine::OffscreenPlatform: no software renderer: ") + SDL_GetError());
        // The renderer does not own the surface, so it is freed here by hand; from the constructor
        // on, the object owns both.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<OffscreenPlatform>(new OffscreenPlatform(surface, renderer, width, height));
}

OffscreenPlatform::OffscreenPlatform(SDL_Surface* surface, SDL_Renderer* renderer, int width, int height)
    : surface_(surface), renderer_(renderer), uiRenderer_(std::make_unique<SdlUiRenderer>(renderer)), width_(width),
      height_(height) {
    uiRenderer_->setTargetSurface(surface_);
}

OffscreenPlatform::~OffscreenPlatform() {
    // The UI renderer works through renderer_, and renderer_ draws into surface_, so they go in
    // that order.
    uiRenderer_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
}

void OffscreenPlatform::render(World& world) {
    if (!isDrawRequested_ && !isDrawingEveryFrame_) return;
    // Cleared before drawing, so a request made during the draw counts for the next frame.
    isDrawRequested_ = false;
    uiRenderer_->draw(world, width_, height_);
    SDL_RenderPresent(renderer_);
    hasDrawn_ = true;
}

int OffscreenPlatform::getLastRenderCallCount() const { return uiRenderer_->getLastRenderCallCount(); }

bool OffscreenPlatform::isQuitRequested() const { return Application::isQuitRequested(); }

bool OffscreenPlatform::savePng(const std::string& path) const {
    if (IMG_SavePNG(surface_, path.c_str()) != 0) {
        Log::error("Engine::OffscreenPlatform: cannot write \"" + path + "\": " + IMG_GetError());
        return false;
    }
    return true;
}

Color OffscreenPlatform::getPixel(int x, int y) const {
    // Outside the picture the answer is the clear colour, not an error.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::clear();
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
    Uint32 pixel = 0;
    // Rows are pitch bytes apart and pixels 4 bytes: with a pitch of 400, pixel (2, 3) starts at
    // byte 3 * 400 + 2 * 4 = 1208.
    SDL_memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
    Uint8 r = 0, g = 0, b = 0, a = 0;
    SDL_GetRGBA(pixel, surface_->format, &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

} // namespace Engine
