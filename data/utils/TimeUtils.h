#pragma once

#include "data/types/DateTime.h"

#include <string>
#include <string_view>

namespace Korvalin::Lumetria::Game::Utils {

// The cross time stamp: year month day hour minute second, single blanks, no leading zeros.
class TimeUtils {
public:
    static std::string toCrossTimeStampString(const Types::DateTime& dateTime);
    // Throws std::invalid_argument naming the fault, never quoting the text.
    static Types::DateTime fromCrossTimeStampString(std::string_view text);
};

} // namespace Korvalin::Lumetria::Game::Utils
