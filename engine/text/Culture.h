#pragma once

#include <string>
#include <string_view>

namespace Engine {

// The culture-dependent text services, from ICU: case conversion, collation and the decimal
// separator. Without a locale argument they use the device culture (Settings::icuLocale()),
// read at each call so a changed setting takes effect at once.
class Culture {
public:
    static std::string getLocale();

    static std::string toUpper(std::string_view text);
    static std::string toUpper(std::string_view text, const std::string& locale);
    static std::string toLower(std::string_view text);
    static std::string toLower(std::string_view text, const std::string& locale);

    // Collation order of the culture, case-sensitive (tertiary strength): -1, 0 or 1. Identical
    // texts give 0; texts that differ only in ignorable characters may also give 0.
    static int compare(std::string_view a, std::string_view b);
    static int compare(std::string_view a, std::string_view b, const std::string& locale);

    // "." for en_US, "," for ru_RU.
    static std::string getDecimalSeparator();
    static std::string getDecimalSeparator(const std::string& locale);
};

} // namespace Engine
