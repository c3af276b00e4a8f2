#include "data/types/DateTime.h"

namespace Korvalin::Lumetria::Game::Types {

std::optional<DateTime> DateTime::fromParts(int year, int month, int day, int hour, int minute, int second) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > 31) return std::nullopt;
    std::chrono::year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                                     std::chrono::day{static_cast<unsigned>(day)}};
    if (!date.ok() || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) {
        return std::nullopt;
    }
    DateTime dateTime;
    dateTime.year_ = year;
    dateTime.month_ = month;
    dateTime.day_ = day;
    dateTime.hour_ = hour;
    dateTime.minute_ = minute;
    dateTime.second_ = second;
    return dateTime;
}

} // namespace Korvalin::Lumetria::Game::Types
