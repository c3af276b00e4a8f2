#pragma once

#include <string>
#include <string_view>

namespace Korvalin::Lumetria::Game::Utils {

// Texts of saves, server forms and labels. Numbers are always written the en-US way (no group
// separators, "." as the decimal point), whatever the device's culture.
class StrUtils {
public:
    StrUtils() = delete;

    static std::string toString(bool value);
    static std::string toString(int value);

    // The text with every "<...>" tag removed; a "<" with no later ">" and all after it stay.
    static std::string removeHtmlTags(std::string_view text);

    // Short label of an experience count: the number itself below 10000, else three
    // significant digits (cut, not rounded) with "k" for thousands or "m" for millions, four
    // digits and "m" from a thousand million: 12345 -> "12.3k", 12000 -> "12.0k",
    // 1500000 -> "1.50m", 2147483647 -> "2147m".
    static std::string experienceToString(int experienceCount);
};

} // namespace Korvalin::Lumetria::Game::Utils
