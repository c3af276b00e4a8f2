/*
 * Derives language forms from the culture, and sends reads and writes to the current host's
 * settings or to one static fallback.
 */
#include "engine/core/Settings.h"

#include "engine/core/Host.h"

#include <algorithm>
#include <cctype>

namespace Engine {
std::string Settings::languageCode() const {
    // Without a dash, find returns npos and substr keeps the whole text: "ru" stays "ru".
    std::string code = culture.substr(0, culture.find('-'));
    // The unsigned char parameter matters: tolower is undefined for negative values.
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
    return code;
}

std::string Settings::icuLocale() const {
    std::string locale = culture;
    std::replace(locale.begin(), locale.end(), '-', '_');
    return locale;
}

Settings& Settings::standalone() {
    static Settings settings;
    return settings;
}

const Settings& Settings::get() {
    if (Host* host = Host::current()) return host->settings();
    return standalone();
}

void Settings::set(Settings settings) {
    if (Host* host = Host::current()) {
        host->settings() = std::move(settings);
    } else {
        standalone() = std::move(settings);
    }
}

} // namespace Engine
