#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// What the device tells the game: its culture, its screen, where data lives, and the few
// deployment addresses that are settings rather than code. Filled from the environment and
// then the command line (the command line wins).
struct Settings {
    std::string culture = "en-US";
    int screenWidth = 1080;
    int screenHeight = 1920;
    std::string persistentDataPath;
    std::string resourcesPath;
    std::string gameServerUrl;
    std::string logServerUrl;
    bool isHeadless = false;
    std::optional<std::uint32_t> randomSeed;
    // Values of the options the application and the game add to the OptionParser, by name;
    // a flag's value is "true" or "false".
    std::map<std::string, std::string> extra;

    // "ru" for "ru-RU"; lower case.
    std::string languageCode() const;
    // "ru_RU" for "ru-RU", the form ICU takes.
    std::string icuLocale() const;

    // The engine's options only (see OptionParser), from the process environment and then
    // arguments; the resources folder stays empty unless one of them names it.
    // Throws std::invalid_argument naming the bad option or variable.
    static Settings fromEnvironment(const std::vector<std::string>& arguments);

    // The current host's settings (Host::settings()). Outside any host, the standalone
    // settings: what code run without a host (tools, tests) sees, and what a host made without
    // settings of its own starts from. Main thread only: nothing reads them off it, a
    // background job takes what it needs when it is queued.
    static const Settings& get();
    // Replaces the current host's settings, or the standalone ones when no host runs.
    static void set(Settings settings);
    // The standalone settings; until set, the environment's (or the defaults when a variable
    // is malformed: the application reports that when it parses them itself).
    static Settings& standalone();
};

} // namespace Engine
