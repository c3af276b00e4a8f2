#include "engine/backends/sdl/SdlWindow.h"

#include "engine/backends/sdl/SdlUiRenderer.h"

#include "engine/core/Application.h"
#include "engine/core/Host.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/EventSystem.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdint>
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

// The display the pointer is on, where the player is looking; the first one when unknown.
int displayUnderPointer() {
    int x = 0;
    int y = 0;
    SDL_GetGlobalMouseState(&x, &y);
    const SDL_Point pointer{x, y};
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&pointer, &bounds)) return i;
    }
    return 0;
}

void setIcon(SDL_Window* window, const std::string& path) {
    if (path.empty()) return;
    SDL_Surface* icon = IMG_Load(path.c_str());
    if (!icon) {
        Log::warning("Engine::SdlWindow: the window goes without its icon \"" + path + "\": " + IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

// An SDL surface the software renderer draws into and the window is handed from.
SDL_Surface* makePicture(int width, int height) {
    return SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
}

// How long after it opens a window waits for the window manager to tell its frame, in
// milliseconds: then it has none.
constexpr Uint64 frameWait = 2000;

} // namespace

SdlWindow::Box SdlWindow::place(int width, int height, Fit fit, int margin, const Frame& frame, const Box& area) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    const int roomWidth = std::max(area.width - 2 * margin - frame.left - frame.right, 1);
    const int roomHeight = std::max(area.height - 2 * margin - frame.top - frame.bottom, 1);
    if (fit == Fit::fill || (fit == Fit::shrink && (width > roomWidth || height > roomHeight))) {
        // The side that meets its edge first sets the scale; the other is rounded down, so that
        // it never passes its own edge.
        const std::int64_t w = width;
        const std::int64_t h = height;
        if (roomWidth * h <= roomHeight * w) {
            height = std::max(static_cast<int>(roomWidth * h / w), 1);
            width = roomWidth;
        } else {
            width = std::max(static_cast<int>(roomHeight * w / h), 1);
            height = roomHeight;
        }
    }
    const int outerWidth = width + frame.left + frame.right;
    const int outerHeight = height + frame.top + frame.bottom;
    return {area.x + (area.width - outerWidth) / 2 + frame.left, area.y + (area.height - outerHeight) / 2 + frame.top,
            width, height};
}

std::unique_ptr<SdlWindow> SdlWindow::create(const Options& options) {
    // Read by SDL when it makes a window; a class the user set in the environment is kept.
    if (!options.windowClass.empty()) {
        SDL_setenv("SDL_VIDEO_X11_WMCLASS", options.windowClass.c_str(), 0);
        SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", options.windowClass.c_str(), 0);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log::error(std::string("Engine::SdlWindow: no video: ") + SDL_GetError());
        return nullptr;
    }
    const int display = displayUnderPointer();
    SDL_Rect usable{};
    const bool isAreaKnown = SDL_GetDisplayUsableBounds(display, &usable) == 0 || SDL_GetDisplayBounds(display, &usable) == 0;
    Fitting fitting;
    fitting.width = options.width;
    fitting.height = options.height;
    fitting.fit = isAreaKnown ? options.fit : Fit::none;
    fitting.margin = options.margin;
    fitting.area = {usable.x, usable.y, usable.w, usable.h};
    fitting.isResizable = options.isResizable;
    fitting.minimumWidth = options.minimumWidth;
    fitting.minimumHeight = options.minimumHeight;
    bool isFrameFitted = false;
    auto open = [&options, &fitting, &isFrameFitted, display, isAreaKnown] {
        Box box = place(fitting.width, fitting.height, fitting.fit, fitting.margin, {}, fitting.area);
        if (!isAreaKnown) box.x = box.y = static_cast<int>(SDL_WINDOWPOS_CENTERED_MASK | static_cast<unsigned>(display));
        Uint32 flags = SDL_WINDOW_SHOWN;
        if (options.isResizable) flags |= SDL_WINDOW_RESIZABLE;
        SDL_Window* window = SDL_CreateWindow(options.title.c_str(), box.x, box.y, box.width, box.height, flags);
        if (!window) {
            Log::error(std::string("Engine::SdlWindow: cannot create the window: ") + SDL_GetError());
            return window;
        }
        limit(window, fitting, box);
        // The frame must fit too, when the window manager has told it already.
        isFrameFitted = fitting.fit != Fit::none && fitFrame(window, fitting);
        setIcon(window, options.iconPath);
        return window;
    };
    auto fail = [](SDL_Window* window) -> std::unique_ptr<SdlWindow> {
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    };
    auto sizeOf = [](SDL_Window* window) {
        Box box;
        SDL_GetWindowSize(window, &box.width, &box.height);
        return box;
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
    // Fitted again once the window manager tells its frame, which it may do a moment after the
    // window shows.
    auto made = [&fitting, &isFrameFitted](std::unique_ptr<SdlWindow> result) {
        if (fitting.fit != Fit::none && !isFrameFitted) {
            result->fitting_ = fitting;
            result->frameDeadline_ = SDL_GetTicks64() + frameWait;
        }
        return result;
    };
    if (!isSoftware) {
        const Box size = sizeOf(window);
        return made(std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer, nullptr, size.width, size.height)));
    }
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
    const Box size = sizeOf(window);
    SDL_Surface* picture = makePicture(size.width, size.height);
    renderer = picture ? SDL_CreateSoftwareRenderer(picture) : nullptr;
    if (!renderer) {
        Log::error(std::string("Engine::SdlWindow: cannot create a renderer: ") + SDL_GetError());
        if (picture) SDL_FreeSurface(picture);
        return fail(window);
    }
    return made(std::unique_ptr<SdlWindow>(new SdlWindow(window, renderer, picture, size.width, size.height)));
}

bool SdlWindow::fitFrame(SDL_Window* window, const Fitting& fitting) {
    Frame frame;
    if (SDL_GetWindowBordersSize(window, &frame.top, &frame.left, &frame.bottom, &frame.right) != 0 ||
        frame.top + frame.left + frame.bottom + frame.right <= 0) {
        return false;
    }
    const Box box = place(fitting.width, fitting.height, fitting.fit, fitting.margin, frame, fitting.area);
    limit(window, fitting, box);
    SDL_SetWindowSize(window, box.width, box.height);
    SDL_SetWindowPosition(window, box.x, box.y);
    return true;
}

void SdlWindow::limit(SDL_Window* window, const Fitting& fitting, const Box& box) {
    if (!fitting.isResizable) return;
    // Never more than the window it opens as: on a small screen that is the least.
    SDL_SetWindowMinimumSize(window, std::clamp(fitting.minimumWidth, 1, box.width),
                             std::clamp(fitting.minimumHeight, 1, box.height));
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
        usePicture();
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

void SdlWindow::usePicture() {
    uiRenderer_->setInPlaceSurface(picture_);
    uiRenderer_->setTargetSurface(picture_);
    // Handed to the window as it is, not blended over what it showed.
    SDL_SetSurfaceBlendMode(picture_, SDL_BLENDMODE_NONE);
}

void SdlWindow::applySize() {
    isResizeDue_ = false;
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    if (width <= 0 || height <= 0 || (width == width_ && height == height_)) return;
    if (picture_) {
        // The software renderer draws into the one picture it was made for.
        SDL_Surface* picture = makePicture(width, height);
        SDL_Renderer* renderer = picture ? SDL_CreateSoftwareRenderer(picture) : nullptr;
        if (!renderer) {
            Log::error(std::string("Engine::SdlWindow: the frame keeps its size, as no picture of the window's new one "
                                   "could be made: ") + SDL_GetError());
            if (picture) SDL_FreeSurface(picture);
            return;
        }
        // Its textures belong to the old renderer.
        uiRenderer_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(picture_);
        renderer_ = renderer;
        picture_ = picture;
        uiRenderer_ = std::make_unique<SdlUiRenderer>(renderer_);
        usePicture();
        shownSurface_ = nullptr;
    }
    width_ = width;
    height_ = height;
    // The layout and the input's transform follow the screen of the host's settings.
    if (Host* host = Host::current()) {
        host->settings().screenWidth = width;
        host->settings().screenHeight = height;
    }
    isPresentDue_ = true;
    isRedrawDue_ = true;
}

void SdlWindow::pumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) handleEvent(event);
    if (frameDeadline_ != 0 && (fitFrame(window_, fitting_) || SDL_GetTicks64() > frameDeadline_)) frameDeadline_ = 0;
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
                case SDL_WINDOWEVENT_RESIZED:
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    isResizeDue_ = true;
                    isPresentDue_ = true;
                    isRedrawDue_ = true;
                    break;
                // What the system showed of the window may be gone.
                case SDL_WINDOWEVENT_EXPOSED:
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
    // Before the input, which the new size's transform places.
    if (isResizeDue_) applySize();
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
    // Frames that take no input (those a quit lets finish) still draw at the window's size.
    if (isResizeDue_) applySize();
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
