#include "app/HeadlessDemo.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "engine/core/Settings.h"

#include <cstdio>
#include <exception>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    Engine::Settings settings;
    try {
        settings = Engine::Settings::fromEnvironment(arguments);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "lumetria: %s\n%s", e.what(), Engine::Settings::usage().c_str());
        return 2;
    }
    Engine::Settings::set(settings);
    if (settings.randomSeed) Engine::RandomSource::seed(*settings.randomSeed);
    if (!settings.isHeadless) {
        std::fprintf(stderr, "lumetria: no window backend is built yet; run with --headless\n");
        return 2;
    }
    return Lumetria::App::runHeadlessDemo();
}
