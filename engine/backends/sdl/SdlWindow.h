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

// The game's window on SDL2: a phone-shaped window (540x960 unless set) titled as the
// application says, the mouse as the one pointer, typed text for the focused input field,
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
    struct Options {
        int width = 540;
        int height = 960;
        std::string title;
        bool isVsync = true;
    };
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
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    Vector2 getPointerPosition() const { return pointer_; }
    bool isPointerDown() const { return isPointerDown_; }
    // The input of the last input step, for the UI's dispatch.
    const std::vector<InputEvent>& getInput() const { return delivered_; }

    SDL_Window* getWindow() const { return window_; }
    SDL_Renderer* getRenderer() const { return renderer_; }

private:
    SdlWindow(SDL_Window* window, SDL_Renderer* renderer, SDL_Surface* picture, int width, int height);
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
    bool isPointerDown_ = false;
    bool isMinimized_ = false;
    bool hasFocus_ = true;
    bool isClosed_ = false;
};

} // namespace Engine
