#include "engine/backends/sdl/SdlWindow.h"

#include "engine/backends/sdl/SdlUiRenderer.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"

#include <SDL.h>

namespace Engine {

std::unique_ptr<SdlWindow> SdlWindow::create(const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::error(std::string("Engine::SdlWindow: no video: ") + SDL_GetError());
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          options.width, options.height, SDL_WINDOW_SHOWN);
    if (!window) {
        Log::error(std::string("Engine::SdlWindow: cannot create the window: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    Uint32 flags = SDL_RENDERER_ACCELERATED;
    if (options.isVsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    // No GPU (a virtual display, the offscreen driver): draw in software.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        Log::error(std::string("Engine::SdlWindow: cannot create a renderer: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer, options.width, options.height));
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer, int width, int height)
    : window_(window), renderer_(renderer), uiRenderer_(std::make_unique<SdlUiRenderer>(renderer)), width_(width),
      height_(height) {
    pending_.reserve(32);
    delivered_.reserve(32);
    // A GPU redraws the part of the kept frame that changed for little; SDL's software
    // renderer scales a clipped sprite a shade differently, so it draws whole frames.
    SDL_RendererInfo info{};
    isRetained_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) == 0 &&
                  (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0;
    SDL_StartTextInput();
}

SdlWindow::~SdlWindow() {
    uiRenderer_.reset();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
}

void SdlWindow::handleEvent(const SDL_Event& event) {
    auto pointerAt = [](int x, int y) { return Vector2{static_cast<float>(x), static_cast<float>(y)}; };
    switch (event.type) {
        case SDL_QUIT: isClosed_ = true; break;
        case SDL_WINDOWEVENT:
            if (event.window.windowID != SDL_GetWindowID(window_)) break;
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: isMinimized_ = true; break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                case SDL_WINDOWEVENT_MAXIMIZED:
                    isMinimized_ = false;
                    isPresentDue_ = true;
                    isRedrawDue_ = true;
                    break;
                // What the system showed of the window may be gone.
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_RESIZED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    isPresentDue_ = true;
                    isRedrawDue_ = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (!hasFocus_) focusChanges_.push_back(true);
                    hasFocus_ = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (hasFocus_) focusChanges_.push_back(false);
                    hasFocus_ = false;
                    break;
                case SDL_WINDOWEVENT_CLOSE: isClosed_ = true; break;
                default: break;
            }
            break;
        // The kept frame may be lost with the textures.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            isPresentDue_ = true;
            isRedrawDue_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            pointer_ = pointerAt(event.button.x, event.button.y);
            isPointerDown_ = true;
            pending_.push_back({InputEvent::Kind::pointerDown, pointer_, {}});
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            pointer_ = pointerAt(event.button.x, event.button.y);
            isPointerDown_ = false;
            pending_.push_back({InputEvent::Kind::pointerUp, pointer_, {}});
            break;
        case SDL_MOUSEMOTION:
            pointer_ = pointerAt(event.motion.x, event.motion.y);
            // Moves between two input steps fold into one.
            if (!pending_.empty() && pending_.back().kind == InputEvent::Kind::pointerMove) pending_.back().position = pointer_;
            else pending_.push_back({InputEvent::Kind::pointerMove, pointer_, {}});
            break;
        case SDL_TEXTINPUT: pending_.push_back({InputEvent::Kind::text, pointer_, event.text.text}); break;
        case SDL_KEYDOWN:
            if (event.key.keysym.sym == SDLK_BACKSPACE) pending_.push_back({InputEvent::Kind::backspace, pointer_, {}});
            else if (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER)
                pending_.push_back({InputEvent::Kind::submit, pointer_, {}});
            break;
        default: break;
    }
}

void SdlWindow::pollInput(World& world) {
    for (bool focus : focusChanges_) world.notifyFocus(focus);
    focusChanges_.clear();
    delivered_.swap(pending_);
    pending_.clear();
    if (delivered_.empty()) return;
    isPresentDue_ = true;
    UI::EventSystem& events = UI::EventSystem::ensure();
    auto canvasPoint = [this](Vector2 p) { return Vector2{p.x, static_cast<float>(height_) - p.y}; };
    for (const InputEvent& input : delivered_) {
        switch (input.kind) {
            case InputEvent::Kind::pointerDown: events.pointerDown(canvasPoint(input.position)); break;
            case InputEvent::Kind::pointerUp: events.pointerUp(canvasPoint(input.position)); break;
            case InputEvent::Kind::pointerMove: events.pointerMove(canvasPoint(input.position)); break;
            case InputEvent::Kind::text: events.textInput(input.text); break;
            case InputEvent::Kind::backspace: events.backspace(); break;
            case InputEvent::Kind::submit: events.submit(); break;
        }
    }
}

void SdlWindow::render(World& world) {
    bool isChanged = uiRenderer_->prepare(world, width_, height_);
    if (!isChanged && !isPresentDue_) return;
    if (isRetained_) uiRenderer_->submitRetained(width_, height_, isRedrawDue_);
    else uiRenderer_->submit();
    isPresentDue_ = false;
    isRedrawDue_ = false;
    SDL_RenderPresent(renderer_);
    ++presentCount_;
}

bool SdlWindow::isQuitRequested() const { return isClosed_ || Application::isQuitRequested(); }

} // namespace Engine
