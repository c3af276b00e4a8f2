#pragma once

#include "data/types/DateTime.h"

#include <string>
#include <string_view>

namespace Korvalin::Lumetria::Game::Utils {

// Dates and times as the save files and the game server write them: the cross time stamp,
// six decimal numbers (year month day hour minute second) separated by single blanks, in UTC.
class TimeUtils {
public:
    static constexpr std::string_view separator = " ";

    // "2021 8 8 0 0 0" for 8 August 2021, 0:00:00: no leading zeros, no zone conversion.
    static std::string toCrossTimeStampString(const Types::DateTime& dateTime);
    // The stamp of the current UTC time.
    static std::string getCrossTimeStampString();
    // Runs of blanks count as one separator, pieces after the sixth are ignored, each piece
    // is an integer with optional sign and white space. Throws std::invalid_argument naming
    // the fault when there are fewer than six pieces, a piece is no 32-bit integer, or the
    // numbers form no moment of years 1 to 9999. The message never quotes the text.
    static Types::DateTime fromCrossTimeStampString(std::string_view text);
    // The current UTC time as en-US writes it: "8/8/2021 1:05:09 PM".
    static std::string getUTCTimeStampString();
    static std::string toUTCTimeStampString(const Types::DateTime& dateTime);

    // 32-bit arithmetic, wrapping like the game's counters; the game passes small counts.
    static int daysToSeconds(int days);
    static int hoursToSeconds(int hours);
    static int minutesToSeconds(int minutes);
};

} // namespace Korvalin::Lumetria::Game::Utils
