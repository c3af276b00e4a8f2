#include "app/WindowRun.h"

#include "app/GameScenes.h"
#include "app/StartUpWatch.h"

#include "data/Constants.h"
#include "engine/audio/Device.h"
#ifdef LUMETRIA_HAS_CURL
#include "engine/backends/curl/CurlHttpClient.h"
#include "engine/net/HttpService.h"
#endif
#include "engine/backends/sdl/DesktopServices.h"
#include "engine/backends/sdl/SdlAudioBackend.h"
#include "engine/backends/sdl/SdlClipboard.h"
#include "engine/backends/sdl/SdlWindow.h"
#include "engine/backends/sdl/WindowLoop.h"
#include "engine/core/Application.h"
#include "engine/core/Host.h"
#include "engine/core/Settings.h"
#include "engine/ui/Clipboard.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace Lumetria::App {
namespace {

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// SDL falls back to a driver that shows nothing, so a run without a display would go on
// unseen: an explicit driver choice is the user's, otherwise an X or Wayland display is needed.
bool hasDisplay() {
    if (const char* driver = std::getenv("SDL_VIDEODRIVER"); driver && *driver) {
        return std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
    }
    return isSet("DISPLAY") || isSet("WAYLAND_DISPLAY");
}

bool showsNothing(const char* driver) {
    return !driver || std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0;
}

constexpr const char* noDisplay = "lumetria: no display: run with --headless\n";

// Room left around the window on the display, for the desktop's own look of it.
constexpr int windowMargin = 24;
// The least window the player can make it, where the layout is still read: a sixth of the
// reference screen.
constexpr int minimumWidth = 180;
constexpr int minimumHeight = 320;

Engine::SdlWindow::Options windowOptions(const Engine::Settings& settings, bool isSizeAsked) {
    namespace Game = Korvalin::Lumetria::Game;
    Engine::SdlWindow::Options options;
    if (isSizeAsked) {
        options.width = settings.screenWidth;
        options.height = settings.screenHeight;
        options.fit = Engine::SdlWindow::Fit::shrink;
    } else {
        options.width = Game::Constants::referenceScreenSize.x;
        options.height = Game::Constants::referenceScreenSize.y;
        options.fit = Engine::SdlWindow::Fit::fill;
    }
    options.margin = windowMargin;
    options.isResizable = true;
    options.minimumWidth = minimumWidth;
    options.minimumHeight = minimumHeight;
    options.title = "Lumetria";
    // The name of the desktop entry, so that a dock shows the window as the entry's.
    options.windowClass = "com.korvalin.lumetria";
    // The desktop icon's picture (app/desktop holds it as the title icon in the style's colours).
    options.iconPath = settings.resourcesPath + "/Sprites/UI/TitleIcon.png";
    return options;
}

} // namespace

bool checkDisplay() {
    if (hasDisplay()) return true;
    std::fputs(noDisplay, stderr);
    return false;
}

int runWindow(const Engine::Settings& settings, const std::string& sceneName, bool isSizeAsked) {
    const Engine::SdlWindow::Options options = windowOptions(settings, isSizeAsked);
    auto created = Engine::SdlWindow::create(options);
    if (!created) {
        std::fprintf(stderr, "lumetria: no window could be opened; run with --headless\n");
        return 1;
    }
    if (showsNothing(SDL_GetCurrentVideoDriver())) {
        created.reset();
        SDL_Quit();
        std::fputs(noDisplay, stderr);
        return 1;
    }
    Engine::SdlWindow* window = created.get();
    if (isSizeAsked && (window->getWidth() != options.width || window->getHeight() != options.height)) {
        std::fprintf(stderr, "lumetria: a %dx%d window does not fit on the screen; it opens scaled down to fit\n",
                     options.width, options.height);
    }
    // The screen is the window as it opened.
    Engine::Settings screen = settings;
    screen.screenWidth = window->getWidth();
    screen.screenHeight = window->getHeight();
    Engine::SdlClipboard clipboard;
    int code = 0;
    {
        Engine::Host host(std::move(created), std::move(screen));
        // The clipboard and the system services go with the host.
        Engine::UI::Clipboard::setBackend(&clipboard);
        Engine::Application::setServices(std::make_shared<Engine::DesktopServices>());
        // Without a sound device the game plays on silently. The device goes with the host.
        if (auto audio = Engine::Audio::SdlAudioBackend::create()) Engine::Audio::Device::get().setBackend(std::move(audio));
#ifdef LUMETRIA_HAS_CURL
        Engine::HttpService http(host, std::make_unique<Engine::CurlHttpClient>());
#endif
        StartUpWatch startUp(host);
        if (startGame(host, sceneName, startUp.watch(printActivations(host)))) {
            Engine::WindowLoop loop(host, *window);
            code = loop.run();
            if (startUp.isFailed()) code = startUp.report();
        } else {
            code = 2;
        }
    }
    // What SDL started on the side (its D-Bus connection) goes only with SDL itself.
    SDL_Quit();
    return code;
}

} // namespace Lumetria::App
