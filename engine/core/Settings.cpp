#include "engine/core/Settings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <stdexcept>

namespace Engine {
namespace {

Settings& current() {
    // Until the application sets them, the environment's settings; a malformed variable
    // must not end the process here, the application reports it when it parses them itself.
    static Settings settings = [] {
        try {
            return Settings::fromEnvironment({});
        } catch (const std::exception&) {
            Settings s;
            s.resourcesPath = std::string(LUMETRIA_SOURCE_DIR) + "/resources";
            return s;
        }
    }();
    return settings;
}

std::string env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// "ru_RU.UTF-8" -> "ru-RU"; "C" and "POSIX" say nothing about the culture.
std::string cultureFromLang(const std::string& lang) {
    std::string base = lang.substr(0, lang.find_first_of(".@"));
    if (base.empty() || base == "C" || base == "POSIX") return {};
    std::replace(base.begin(), base.end(), '_', '-');
    return base;
}

bool isValidCulture(const std::string& culture) {
    if (culture.size() < 2) return false;
    return std::all_of(culture.begin(), culture.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '-'; }) &&
           std::isalpha(static_cast<unsigned char>(culture[0])) && std::isalpha(static_cast<unsigned char>(culture[1]));
}

void setScreen(Settings& s, const std::string& text) {
    auto x = text.find('x');
    try {
        if (x == std::string::npos) throw std::invalid_argument("");
        std::size_t used = 0;
        int w = std::stoi(text.substr(0, x), &used);
        if (used != x) throw std::invalid_argument("");
        std::string rest = text.substr(x + 1);
        int h = std::stoi(rest, &used);
        if (used != rest.size() || w <= 0 || h <= 0) throw std::invalid_argument("");
        s.screenWidth = w;
        s.screenHeight = h;
    } catch (const std::exception&) {
        throw std::invalid_argument("--screen expects WIDTHxHEIGHT in pixels, got \"" + text + "\"");
    }
}

void setCulture(Settings& s, const std::string& text) {
    if (!isValidCulture(text)) throw std::invalid_argument("--culture expects a culture such as ru-RU, got \"" + text + "\"");
    s.culture = text;
}

void setSeed(Settings& s, const std::string& text) {
    try {
        std::size_t used = 0;
        unsigned long value = std::stoul(text, &used);
        if (used != text.size() || value > 0xFFFFFFFFul) throw std::invalid_argument("");
        s.randomSeed = static_cast<std::uint32_t>(value);
    } catch (const std::exception&) {
        throw std::invalid_argument("--seed expects a non-negative integer, got \"" + text + "\"");
    }
}

} // namespace

std::string Settings::languageCode() const {
    std::string code = culture.substr(0, culture.find('-'));
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    return code;
}

std::string Settings::icuLocale() const {
    std::string locale = culture;
    std::replace(locale.begin(), locale.end(), '-', '_');
    return locale;
}

Settings Settings::fromEnvironment(const std::vector<std::string>& arguments) {
    Settings s;
    s.resourcesPath = std::string(LUMETRIA_SOURCE_DIR) + "/resources";
    std::string culture = env("LUMETRIA_CULTURE");
    if (culture.empty()) culture = cultureFromLang(env("LC_ALL"));
    if (culture.empty()) culture = cultureFromLang(env("LANG"));
    if (!culture.empty() && isValidCulture(culture)) s.culture = culture;

    if (std::string v = env("XDG_DATA_HOME"); !v.empty()) s.persistentDataPath = v + "/lumetria";
    else if (std::string home = env("HOME"); !home.empty()) s.persistentDataPath = home + "/.local/share/lumetria";
    else s.persistentDataPath = "./lumetria-data";

    if (std::string v = env("LUMETRIA_SCREEN"); !v.empty()) setScreen(s, v);
    if (std::string v = env("LUMETRIA_DATA_DIR"); !v.empty()) s.persistentDataPath = v;
    if (std::string v = env("LUMETRIA_RESOURCES_DIR"); !v.empty()) s.resourcesPath = v;
    if (std::string v = env("LUMETRIA_SERVER_URL"); !v.empty()) s.gameServerUrl = v;
    if (std::string v = env("LUMETRIA_LOG_SERVER_URL"); !v.empty()) s.logServerUrl = v;
    if (std::string v = env("LUMETRIA_SEED"); !v.empty()) setSeed(s, v);

    for (const std::string& argument : arguments) {
        if (argument == "--headless") {
            s.isHeadless = true;
            continue;
        }
        if (argument.rfind("--", 0) != 0) throw std::invalid_argument("unexpected argument \"" + argument + "\"");
        auto eq = argument.find('=');
        if (eq == std::string::npos) throw std::invalid_argument("option \"" + argument + "\" needs a value (--name=value)");
        std::string key = argument.substr(2, eq - 2);
        std::string value = argument.substr(eq + 1);
        if (key == "culture") setCulture(s, value);
        else if (key == "screen") setScreen(s, value);
        else if (key == "data-dir") s.persistentDataPath = value;
        else if (key == "resources-dir") s.resourcesPath = value;
        else if (key == "server") s.gameServerUrl = value;
        else if (key == "log-server") s.logServerUrl = value;
        else if (key == "seed") setSeed(s, value);
        else s.extra[key] = value;
    }
    return s;
}

std::string Settings::usage() {
    return "usage: lumetria [--headless] [--culture=ru-RU] [--screen=1080x1920] [--data-dir=PATH]\n"
           "                [--resources-dir=PATH] [--server=URL] [--log-server=URL] [--seed=N]\n";
}

const Settings& Settings::get() { return current(); }

void Settings::set(Settings settings) { current() = std::move(settings); }

} // namespace Engine
