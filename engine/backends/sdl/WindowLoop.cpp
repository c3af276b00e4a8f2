/*
 * Drives the host's frames from SDL's clock and event queue. run repeats tick, which takes the
 * events and steps the host, then waits for the next frame or an event; after the loop ends it
 * lets the host finish its work at a fixed step.
 */
#include "engine/backends/sdl/WindowLoop.h"

#include "engine/backends/sdl/SdlWindow.h"
#include "engine/core/Host.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace Engine {

double WindowLoop::now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

float WindowLoop::frameDelta(double elapsedSeconds, float timeScale) {
    // Clamped before scaling, so a 0.5 s stall at scale 2 gives 1/3 * 2, about 0.67. A negative
    // time counts as 0.
    double elapsed = std::isfinite(elapsedSeconds) ? std::clamp(elapsedSeconds, 0.0, maxFrameDelta) : maxFrameDelta;
    float scale = std::isfinite(timeScale) && timeScale > 0.0f ? timeScale : 0.0f;
    return static_cast<float>(elapsed) * scale;
}

bool WindowLoop::tick(double at) {
    window_.pumpEvents();
    if (window_.isMinimized()) {
        // Forgetting the last frame makes the first one after restoring use firstFrameDelta.
        lastFrame_.reset();
        return false;
    }
    double elapsed = lastFrame_ ? at - *lastFrame_ : firstFrameDelta;
    lastFrame_ = at;
    host_.step(frameDelta(elapsed, timeScale_));
    return true;
}

void WindowLoop::pace(double started) {
    // Without vsync (a software renderer) keep to about 60 frames a second.
    double spent = now() - started;
    if (spent < firstFrameDelta) SDL_Delay(static_cast<Uint32>((firstFrameDelta - spent) * 1000.0));
}

bool WindowLoop::waitForNextFrame(double started) {
    double left = firstFrameDelta - (now() - started);
    int milliseconds = left > 0.0 ? static_cast<int>(left * 1000.0) : 0;
    // The null event leaves the waiting event in the queue for pumpEvents to take.
    return SDL_WaitEventTimeout(nullptr, milliseconds) == 1;
}

int WindowLoop::run() {
    while (!window_.isQuitRequested() && !host_.isShutDown()) {
        if (window_.isMinimized()) {
            // Sleep until the system has something for the window.
            SDL_WaitEventTimeout(nullptr, 250);
            // Still needed while minimised: it takes the events that restore or close the window.
            tick(now());
            continue;
        }
        double started = now();
        tick(started);
        waitForNextFrame(started);
    }
    // A closed window or SIGTERM: what is being saved gets its frames, at the usual pace.
    std::optional<double> started;
    host_.finishBeforeQuit(static_cast<float>(firstFrameDelta), [&] {
        // The first call has no earlier start to pace against, so it only records the time.
        if (started) pace(*started);
        started = now();
    });
    return 0;
}

} // namespace Engine
