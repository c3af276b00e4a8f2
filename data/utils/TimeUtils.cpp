#include "data/utils/TimeUtils.h"

#include <array>
#include <cctype>
#include <charconv>
#include <stdexcept>

namespace Korvalin::Lumetria::Game::Utils {

std::string TimeUtils::toCrossTimeStampString(const Types::DateTime& dateTime) {
    return std::to_string(dateTime.getYear()) + " " + std::to_string(dateTime.getMonth()) + " " +
           std::to_string(dateTime.getDay()) + " " + std::to_string(dateTime.getHour()) + " " +
           std::to_string(dateTime.getMinute()) + " " + std::to_string(dateTime.getSecond());
}

Types::DateTime TimeUtils::fromCrossTimeStampString(std::string_view text) {
    std::array<int, 6> numbers{};
    std::size_t count = 0;
    std::size_t position = 0;
    while (count < numbers.size() && position < text.size()) {
        if (text[position] == ' ') {
            ++position;
            continue;
        }
        std::size_t end = std::min(text.find(' ', position), text.size());
        std::string_view piece = text.substr(position, end - position);
        if (!piece.empty() && piece.front() == '+') piece.remove_prefix(1);
        int value = 0;
        auto [next, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        if (error != std::errc() || next != piece.data() + piece.size() || piece.empty()) {
            throw std::invalid_argument("Utils::TimeUtils::fromCrossTimeStampString(): a piece is not an integer");
        }
        numbers[count++] = value;
        position = end;
    }
    if (count < numbers.size()) {
        throw std::invalid_argument("Utils::TimeUtils::fromCrossTimeStampString(): fewer than six numbers");
    }
    auto dateTime = Types::DateTime::fromParts(numbers[0], numbers[1], numbers[2], numbers[3], numbers[4], numbers[5]);
    if (!dateTime) throw std::invalid_argument("Utils::TimeUtils::fromCrossTimeStampString(): no such moment");
    return *dateTime;
}

} // namespace Korvalin::Lumetria::Game::Utils
