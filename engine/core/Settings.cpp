#include "engine/core/Settings.h"

#include "engine/core/OptionParser.h"

#include <algorithm>
#include <cctype>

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
    Settings s = OptionParser("").parse(arguments).settings;
    if (s.resourcesPath.empty()) s.resourcesPath = std::string(LUMETRIA_SOURCE_DIR) + "/resources";
    return s;
}

const Settings& Settings::get() { return current(); }

void Settings::set(Settings settings) { current() = std::move(settings); }

} // namespace Engine
