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
    // Options a later layer reads itself (unknown --key=value pairs).
    std::map<std::string, std::string> extra;

    // "ru" for "ru-RU"; lower case.
    std::string languageCode() const;
    // "ru_RU" for "ru-RU", the form ICU takes.
    std::string icuLocale() const;

    // Environment first (LUMETRIA_CULTURE or LANG, LUMETRIA_SCREEN, LUMETRIA_DATA_DIR,
    // LUMETRIA_RESOURCES_DIR, LUMETRIA_SERVER_URL, LUMETRIA_LOG_SERVER_URL, LUMETRIA_SEED),
    // then arguments. Throws std::invalid_argument naming the bad option.
    static Settings fromEnvironment(const std::vector<std::string>& arguments);
    static std::string usage();

    static const Settings& get();
    static void set(Settings settings);
};

} // namespace Engine
