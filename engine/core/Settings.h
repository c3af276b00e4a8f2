#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Engine {

// What the device tells the game: its culture, its screen, where data lives, and the values of
// the options the application and the game add for themselves. Filled from the environment and
// then the command line (the command line wins) by an OptionParser.
struct Settings {
    std::string culture = "en-US";
    // The culture was asked for by name (an option or its variable) rather than read from the
    // system's locale: the program is to use it over anything it kept from an earlier run.
    bool isCultureChosen = false;
    int screenWidth = 1080;
    int screenHeight = 1920;
    // The canvases' layout, in layout units: its width, and the least height it keeps. A taller
    // screen lays it out taller at that width; a wider one scales it to the height and leaves
    // bands beside it. The program sets its own; zero lays canvases out in screen pixels.
    float layoutWidth = 0.0f;
    float layoutMinHeight = 0.0f;
    std::string persistentDataPath;
    std::string resourcesPath;
    bool isHeadless = false;
    std::optional<std::uint32_t> randomSeed;
    // Values of the options the application and the game add to the OptionParser, by name;
    // a flag's value is "true" or "false".
    std::map<std::string, std::string> extra;

    // "ru" for "ru-RU"; lower case.
    std::string languageCode() const;
    // "ru_RU" for "ru-RU", the form ICU takes.
    std::string icuLocale() const;

    // The current host's settings (Host::settings()). Outside any host, the standalone
    // settings: what code run without a host (tools, tests) sees, and what a host made without
    // settings of its own starts from. Main thread only: nothing reads them off it, a
    // background job takes what it needs when it is queued.
    static const Settings& get();
    // Replaces the current host's settings, or the standalone ones when no host runs.
    static void set(Settings settings);
    // The standalone settings; the defaults until set (the engine does not know which
    // program's environment to read: its tools and tests set them from their OptionParser).
    static Settings& standalone();
};

} // namespace Engine
