#pragma once

#include "engine/core/Math.h"
#include "engine/core/Platform.h"

#include <memory>
#include <string>

struct SDL_Surface;
struct SDL_Renderer;

namespace Engine {

class SdlUiRenderer;

// Headless drawing: the window's renderer on SDL's software renderer into a picture in
// memory, so a headless run can show what the window would. It draws in the frames it was
// asked to (drawing every frame in software would slow long runs down for nothing).
class OffscreenPlatform final : public Platform {
public:
    // None, with a logged error, when SDL cannot make the surface or the renderer.
    static std::unique_ptr<OffscreenPlatform> create(int width, int height);
    ~OffscreenPlatform() override;
    OffscreenPlatform(const OffscreenPlatform&) = delete;
    OffscreenPlatform& operator=(const OffscreenPlatform&) = delete;

    void pollInput(World&) override {}
    void render(World& world) override;
    bool isQuitRequested() const override;

    // The next frame's render step draws; every frame's does when isEveryFrame.
    void requestDraw() { isDrawRequested_ = true; }
    void setDrawsEveryFrame(bool isEveryFrame) { isDrawingEveryFrame_ = isEveryFrame; }
    bool hasDrawn() const { return hasDrawn_; }

    // False with a logged error when the file cannot be written.
    bool savePng(const std::string& path) const;
    // The colour at a pixel counted from the top-left corner, as the PNG has it.
    Color getPixel(int x, int y) const;
    // SDL render calls of the last draw.
    int getLastRenderCallCount() const;
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }

private:
    OffscreenPlatform(SDL_Surface* surface, SDL_Renderer* renderer, int width, int height);

    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SdlUiRenderer> uiRenderer_;
    int width_;
    int height_;
    bool isDrawRequested_ = false;
    bool isDrawingEveryFrame_ = false;
    bool hasDrawn_ = false;
};

} // namespace Engine
