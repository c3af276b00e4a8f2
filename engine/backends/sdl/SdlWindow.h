#pragma once

#include "engine/core/Math.h"
#include "engine/core/Platform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
union SDL_Event;

namespace Engine {

class SdlUiRenderer;

// The game's window on SDL2: of the size the application asks for, or fitted to the display it
// opens on (see Fit), titled, classed and with the icon the application gives; the player may
// resize it when the application lets them, the screen size of the host's settings following.
// The mouse is the one pointer, typed text for the focused input field,
// window focus as the application's focus, and whether the window is minimised (then the loop
// runs no frames). Events are collected by pumpEvents and handed to the UI's event system in
// the host's input step (window y runs down, the canvas's up). Each frame the UI layer is built,
// and drawn and presented only when it differs from the frame on screen, or after input or a
// window change (shown, exposed, resized) that may need it: an idle window costs no drawing. The
// frame on screen is kept (in a texture on a GPU, in a picture of its own in software) and only
// the part that changed is drawn again; in software over a saved copy of the layers that stayed
// still under it.
class SdlWindow final : public Platform {
public:
    // How the size asked for meets the display the window opens on.
    enum class Fit : unsigned char {
        // As asked for, wherever it lands.
        none,
        // Scaled down, its shape kept, when it does not fit the display's usable area.
        shrink,
        // The largest window of the shape asked for that fits the display's usable area.
        fill,
    };
    struct Options {
        // The size in pixels; with Fit::fill, only its shape counts.
        int width = 640;
        int height = 480;
        Fit fit = Fit::none;
        // Pixels kept free between the window's frame and each edge of the usable area.
        int margin = 0;
        bool isResizable = false;
        // The least size the player can resize it to.
        int minimumWidth = 0;
        int minimumHeight = 0;
        std::string title;
        // The class the desktop groups the window by (X11's WM_CLASS, Wayland's app id): the
        // name of the application's desktop entry. Empty: SDL's own (the program's name).
        std::string windowClass;
        // A picture file (PNG) for the window's icon; none when empty. One that does not load
        // is logged and the window goes without.
        std::string iconPath;
        bool isVsync = true;
    };
    // A window's place on the screen: its inside, in screen pixels.
    struct Box {
        int x = 0;
        int y = 0;
        int width = 0;
        int height = 0;
    };
    // The decorations the window manager puts around a window, in pixels.
    struct Frame {
        int left = 0;
        int top = 0;
        int right = 0;
        int bottom = 0;
    };

    // Where a window of the size asked for goes in area (a display's usable part) with its frame
    // around it: its size fitted as fit says within the area less margin on each side, its
    // shape kept, and the whole frame centred there. A size that fits is kept with Fit::shrink.
    static Box place(int width, int height, Fit fit, int margin, const Frame& frame, const Box& area);
    // What the pointer and keyboard did since the last input step, in window pixels.
    struct InputEvent {
        enum class Kind : unsigned char { pointerDown, pointerUp, pointerMove, text, backspace, submit };
        Kind kind;
        Vector2 position;
        std::string text;
    };

    // None, with a logged error, when SDL has no video (SDL_VIDEODRIVER picks the driver).
    static std::unique_ptr<SdlWindow> create(const Options& options);
    ~SdlWindow() override;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Takes the system's events: window state at once, input into the queue.
    void pumpEvents();
    // Handles one event as pumpEvents would (tests feed events this way too).
    void handleEvent(const SDL_Event& event);

    void pollInput(World& world) override;
    void render(World& world) override;
    bool isQuitRequested() const override;

    bool isMinimized() const { return isMinimized_; }
    // Frames presented so far.
    std::uint64_t getPresentCount() const { return presentCount_; }
    bool hasFocus() const { return hasFocus_; }
    // The size of the window's inside now, in pixels.
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    Vector2 getPointerPosition() const { return pointer_; }
    bool isPointerDown() const { return isPointerDown_; }
    // The input of the last input step, for the UI's dispatch.
    const std::vector<InputEvent>& getInput() const { return delivered_; }

    SDL_Window* getWindow() const { return window_; }
    SDL_Renderer* getRenderer() const { return renderer_; }

private:
    // What a window is fitted with: the size asked for, how, and the display's usable area.
    struct Fitting {
        int width = 0;
        int height = 0;
        Fit fit = Fit::none;
        int margin = 0;
        Box area;
        bool isResizable = false;
        int minimumWidth = 0;
        int minimumHeight = 0;
    };

    SdlWindow(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* picture, int width, int height);
    // Places the window as fitting says with the window manager's frame around it; false while
    // the window manager has told no frame.
    static bool fitFrame(SDL_Window* window, const Fitting& fitting);
    // The least size a resizable window takes, never more than box.
    static void limit(SDL_Window* window, const Fitting& fitting, const Box& box);
    // Has the UI drawn into the picture.
    void usePicture();
    // Takes the window's new size: the host's screen follows, and in software the picture is
    // made anew at that size, with a renderer of its own.
    void applySize();
    // Draws what changed into the picture and hands the window only that box of it.
    void presentPicture();

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    // What the software renderer draws into; none on a GPU.
    SDL_Surface* picture_;
    // The window's surface last drawn into.
    SDL_Surface* shownSurface_ = nullptr;
    std::unique_ptr<SdlUiRenderer> uiRenderer_;
    int width_;
    int height_;
    std::vector<InputEvent> pending_;
    std::vector<InputEvent> delivered_;
    std::vector<bool> focusChanges_;
    Vector2 pointer_;
    std::uint64_t presentCount_ = 0;
    bool isPresentDue_ = true;
    // The kept frame must be drawn whole (shown, exposed, resized, targets lost).
    bool isRedrawDue_ = true;
    // Where the frame on screen is kept, so that only what changed is drawn again.
    enum class Keeping : unsigned char { none, texture, picture };
    Keeping keeping_ = Keeping::none;
    // Until this time (SDL's milliseconds), the window is fitted again once the window manager
    // tells its frame; 0 when not waiting.
    Fitting fitting_;
    std::uint64_t frameDeadline_ = 0;
    // The system changed the window's size; applied at the next input step.
    bool isResizeDue_ = false;
    bool isPointerDown_ = false;
    bool isMinimized_ = false;
    bool hasFocus_ = true;
    bool isClosed_ = false;
};

} // namespace Engine
