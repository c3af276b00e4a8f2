#include "engine/backends/sdl/SdlWindow.h"

#include "engine/backends/sdl/SdlUiRenderer.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"

#include <SDL.h>

#include <string>

namespace Engine {
namespace {

// Whether an OpenGL renderer's GL is a processor's rasteriser (Mesa's llvmpipe, softpipe or
// swrast) rather than a GPU's.
bool isRasterisedInSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
    const std::string name = info.name;
    if (name != "opengl" && name != "opengles2") return false;
    constexpr unsigned int glRenderer = 0x1F01;
    using GetString = const unsigned char* (*)(unsigned int);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* text = getString ? getString(glRenderer) : nullptr;
    if (!text) return false;
    const std::string rasteriser = reinterpret_cast<const char*>(text);
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
        if (rasteriser.find(software) != std::string::npos) return true;
    }
    return false;
}

} // namespace

std::unique_ptr<SdlWindow> SdlWindow::create(const Options& options) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::error(std::string("Engine::SdlWindow: no video: ") + SDL_GetError());
        return nullptr;
    }
    auto open = [&options] {
        SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                              options.width, options.height, SDL_WINDOW_SHOWN);
        if (!window) Log::error(std::string("Engine::SdlWindow: cannot create the window: ") + SDL_GetError());
        return window;
    };
    auto fail = [](SDL_Window* window) -> std::unique_ptr<SdlWindow> {
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    };
    SDL_Window* window = open();
    if (!window) return fail(nullptr);
    Uint32 flags = SDL_RENDERER_ACCELERATED;
    if (options.isVsync) flags |= SDL_RENDERER_PRESENTVSYNC;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags);
    bool isSoftware = !renderer;
    if (renderer) {
        SDL_RendererInfo info{};
        isSoftware = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        // OpenGL rasterised on the processor (a virtual display) would copy the whole kept
        // frame at every present, unless a driver was asked for by name.
        isSoftware = isSoftware || (!SDL_GetHint(SDL_HINT_RENDER_DRIVER) && isRasterisedInSoftware(renderer));
    }
    if (!isSoftware) return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer, nullptr, options.width, options.height));
    if (renderer) {
        // A window that had an OpenGL context is not drawn through its surface: open a new one.
        SDL_DestroyRenderer(renderer);
        SDL_DestroyWindow(window);
        window = open();
        if (!window) return fail(nullptr);
    }
    // No GPU: SDL's software renderer draws into a picture of ours, in the format it blends a
    // tinted sprite into fastest, and the window is handed only what changed. The window's
    // surface is then the system's own, not a texture that OpenGL would copy whole.
    SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888);
    renderer = picture ? SDL_CreateSoftwareRenderer(picture) : nullptr;
    if (!renderer) {
        Log::error(std::string("Engine::SdlWindow: cannot create a renderer: ") + SDL_GetError());
        if (picture) SDL_FreeSurface(picture);
        return fail(window);
    }
    return std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer, picture, options.width, options.height));
}

SdlWindow::SdlWindow(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* picture, int width, int height)
    : window_(window), renderer_(renderer), picture_(picture), uiRenderer_(std::make_unique<SdlUiRenderer>(renderer)),
      width_(width), height_(height) {
    pending_.reserve(32);
    delivered_.reserve(32);
    // A GPU keeps the frame on screen in a texture of ours, when it can draw into one.
    SDL_RendererInfo info{};
    if (picture_) {
        keeping_ = Keeping::picture;
        uiRenderer_->setInPlaceSurface(picture_);
        uiRenderer_->setTargetSurface(picture_);
        // Handed to the window as it is, not blended over what it showed.
        SDL_SetSurfaceBlendMode(picture_, SDL_BLENDMODE_NONE);
    } else if (SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_TARGETTEXTURE) != 0) {
        keeping_ = Keeping::texture;
    }
    SDL_StartTextInput();
}

SdlWindow::~SdlWindow() {
    uiRenderer_.reset();
    SDL_DestroyRenderer(renderer_);
    if (picture_) SDL_FreeSurface(picture_);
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
    switch (keeping_) {
        case Keeping::none: uiRenderer_->submit(); break;
        case Keeping::texture: uiRenderer_->submitRetained(width_, height_, isRedrawDue_); break;
        case Keeping::picture: presentPicture(); return;
    }
    isPresentDue_ = false;
    isRedrawDue_ = false;
    SDL_RenderPresent(renderer_);
    ++presentCount_;
}

void SdlWindow::presentPicture() {
    uiRenderer_->submitInPlace(width_, height_, isRedrawDue_);
    SDL_RenderFlush(renderer_);
    SDL_Rect box = uiRenderer_->getLastRedrawn();
    // Asked to present with nothing changed: the system may have lost what it showed.
    if (box.w <= 0 || box.h <= 0 || isRedrawDue_) box = {0, 0, width_, height_};
    // The window's surface is made anew after a resize, and may then hold nothing of ours.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface != shownSurface_) box = {0, 0, width_, height_};
    shownSurface_ = surface;
    isPresentDue_ = false;
    isRedrawDue_ = false;
    if (!surface) return;
    SDL_Rect at = box;
    if (SDL_BlitSurface(picture_, &box, surface, &at) != 0 || SDL_UpdateWindowSurfaceRects(window_, &box, 1) != 0) {
        Log::error(std::string("Engine::SdlWindow: cannot show the frame: ") + SDL_GetError());
        shownSurface_ = nullptr;
        return;
    }
    ++presentCount_;
}

bool SdlWindow::isQuitRequested() const { return isClosed_ || Application::isQuitRequested(); }

} // namespace Engine
