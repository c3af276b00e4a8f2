/*
 * Converts between date-times and two text forms, and turns days, hours and minutes into seconds.
 * The cross time stamp can be written and read back, while the month-first form is just written.
 * The two getters pass the current UTC time to the same formatters, so both routes give the same
 * layout.
 */
#include "data/utils/TimeUtils.h"

#include "common/io/IntegerParser.h"

#include <array>
#include <cstdio>
#include <cstdint>
#include <stdexcept>

namespace Korvalin::Lumetria::Game::Utils {
namespace {

constexpr const char* parserName = "Utils::TimeUtils::fromCrossTimeStampString()";

// The cast through an unsigned 32-bit value keeps the low 32 bits. Callers multiply in 64 bits
// first, so the product itself cannot overflow: 24856 days make 2147558400 seconds, which comes
// back as -2147408896.
int wrapToInt(std::int64_t value) { return static_cast<int>(static_cast<std::uint32_t>(value)); }

} // namespace

std::string TimeUtils::toCrossTimeStampString(const Types::DateTime& dateTime) {
    std::string text;
    text.reserve(20);
    // The order here must match the order in which fromCrossTimeStampString hands the numbers to
    // fromParts.
    const std::array<int, 6> numbers{dateTime.getYear(), dateTime.getMonth(),  dateTime.getDay(),
                                     dateTime.getHour(), dateTime.getMinute(), dateTime.getSecond()};
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) text += separator;
        text += std::to_string(numbers[i]);
    }
    return text;
}

std::string TimeUtils::getCrossTimeStampString() { return toCrossTimeStampString(Types::DateTime::utcNow()); }

Types::DateTime TimeUtils::fromCrossTimeStampString(std::string_view text) {
    std::array<int, 6> numbers{};
    std::size_t count = 0;
    std::size_t position = 0;
    // Stops at the sixth number, so later text is not even parsed. Only a blank splits pieces; a
    // tab stays inside its piece and goes to the parser with it.
    while (count < numbers.size() && position < text.size()) {
        if (text[position] == ' ') {
            ++position;
            continue;
        }
        std::size_t end = text.find(' ', position);
        if (end == std::string_view::npos) end = text.size();
        auto number = Common::IO::IntegerParser::parse(text.substr(position, end - position));
        if (!number) {
            throw std::invalid_argument(std::string(parserName) + ": piece " + std::to_string(count + 1) +
                                        " is not a 32-bit decimal integer");
        }
        numbers[count++] = *number;
        position = end;
    }
    if (count < numbers.size()) {
        throw std::invalid_argument(std::string(parserName) + ": the stamp has " + std::to_string(count) +
                                    " numbers, 6 are needed");
    }
    auto dateTime = Types::DateTime::fromParts(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]);
    if (!dateTime) {
        throw std::invalid_argument(std::string(parserName) + ": the numbers form no date and time of years 1 to 9999");
    }
    return *dateTime;
}

std::string TimeUtils::toUTCTimeStampString(const Types::DateTime& dateTime) {
    // Hours 0 and 12 both leave 0 and become 12, so 0 gives 12 AM, 12 gives 12 PM and 13 gives 1
    // PM.
    int hour12 = dateTime.getHour() % 12;
    if (hour12 == 0) hour12 = 12;
    char text[40];
    std::snprintf(text, sizeof text, "%d/%d/%04d %d:%02d:%02d %s", dateTime.getMonth(), dateTime.getDay(),
                  dateTime.getYear(), hour12, dateTime.getMinute(), dateTime.getSecond(),
                  dateTime.getHour() < 12 ? "AM" : "PM");
    return text;
}

std::string TimeUtils::getUTCTimeStampString() { return toUTCTimeStampString(Types::DateTime::utcNow()); }

int TimeUtils::daysToSeconds(int days) { return wrapToInt(std::int64_t{days} * 86400); }

int TimeUtils::hoursToSeconds(int hours) { return wrapToInt(std::int64_t{hours} * 3600); }

int TimeUtils::minutesToSeconds(int minutes) { return wrapToInt(std::int64_t{minutes} * 60); }

} // namespace Korvalin::Lumetria::Game::Utils
