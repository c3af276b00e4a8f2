#include "app/HeadlessDemo.h"
#ifdef LUMETRIA_HAS_SDL
#include "app/Screenshot.h"
#include "app/WindowRun.h"
#endif
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Settings.h"

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// "--screenshot FILE" and "--frames N" also come as two words; the settings take --key=value.
std::vector<std::string> joinValues(const std::vector<std::string>& arguments) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& a = arguments[i];
        if ((a == "--screenshot" || a == "--frames") && i + 1 < arguments.size()) {
            out.push_back(a + "=" + arguments[++i]);
        } else {
            out.push_back(a);
        }
    }
    return out;
}

bool hasOption(const std::vector<std::string>& arguments, const std::string& prefix) {
    for (const auto& a : arguments) {
        if (a.rfind(prefix, 0) == 0) return true;
    }
    return false;
}

int parseFrames(const std::string& text) {
    try {
        std::size_t used = 0;
        long value = std::stol(text, &used);
        if (used == text.size() && value >= 1 && value <= 1000000) return static_cast<int>(value);
    } catch (const std::exception&) {
    }
    throw std::invalid_argument("--frames expects a whole number from 1 to 1000000, got \"" + text + "\"");
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> arguments = joinValues(std::vector<std::string>(argv + 1, argv + argc));
    Engine::Settings settings;
    std::string screenshot;
    std::string sceneName;
    int frames = 60;
    try {
        settings = Engine::Settings::fromEnvironment(arguments);
        if (auto it = settings.extra.find("screenshot"); it != settings.extra.end()) {
            screenshot = it->second;
            if (screenshot.empty()) throw std::invalid_argument("--screenshot expects a file name");
        }
        if (auto it = settings.extra.find("frames"); it != settings.extra.end()) frames = parseFrames(it->second);
        if (auto it = settings.extra.find("scene"); it != settings.extra.end()) {
            sceneName = it->second;
            if (sceneName.empty()) throw std::invalid_argument("--scene expects a scene name");
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lumetria: %s\n%s", e.what(), Engine::Settings::usage().c_str());
        std::fprintf(stderr, "                [--scene=NAME] [--headless [--frames N] [--screenshot FILE]]\n");
        return 2;
    }
    if (!screenshot.empty() && !settings.isHeadless) {
        std::fprintf(stderr, "lumetria: --screenshot draws headless; add --headless\n");
        return 2;
    }
    // A window is phone-shaped unless a screen size was asked for.
    bool hasScreen = hasOption(arguments, "--screen=") || std::getenv("LUMETRIA_SCREEN");
    if (!settings.isHeadless && !hasScreen) {
        settings.screenWidth = 540;
        settings.screenHeight = 960;
    }
    Engine::Settings::set(settings);
    if (settings.randomSeed) Engine::RandomSource::seed(*settings.randomSeed);
#ifdef LUMETRIA_HAS_SDL
    if (!screenshot.empty()) return Lumetria::App::runScreenshot(screenshot, frames, sceneName);
    if (settings.isHeadless) return Lumetria::App::runHeadless(sceneName, frames);
    return Lumetria::App::runWindow(sceneName);
#else
    if (settings.isHeadless && screenshot.empty()) return Lumetria::App::runHeadless(sceneName, frames);
    std::fprintf(stderr, "lumetria: built without the SDL backend: only the headless run works\n");
    return 2;
#endif
}
