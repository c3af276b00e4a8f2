#include "data/utils/StrUtils.h"

#include <array>
#include <charconv>
#include <system_error>

namespace Korvalin::Lumetria::Game::Utils {

namespace {

// The shortest fixed-point text that reads back as exactly this value, in this value's own
// precision: a float and a double of the same quotient can print differently.
template <typename T>
std::string shortestText(T value) {
    std::array<char, 64> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
    if (error != std::errc{}) return {};
    return std::string(buffer.data(), end);
}

// Keeps the integer digits and as many decimals as make three significant digits, padding
// with zeros where the shortest text has fewer.
std::string cutToThreeDigits(const std::string& text, std::string_view suffix) {
    std::size_t point = text.find('.');
    std::size_t d = point == std::string::npos ? text.size() : point;
    std::string result = text.substr(0, d);
    std::size_t decimals = d == 2 ? 1 : d == 1 ? 2 : 0;
    if (decimals > 0) {
        result += '.';
        for (std::size_t i = 0; i < decimals; ++i) {
            std::size_t at = d + 1 + i;
            result += at < text.size() ? text[at] : '0';
        }
    }
    result += suffix;
    return result;
}

} // namespace

std::string StrUtils::toString(bool value) { return value ? "true" : "false"; }

std::string StrUtils::toString(int value) {
    std::array<char, 16> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    (void)error; // 16 characters always hold an int
    return std::string(buffer.data(), end);
}

std::string StrUtils::removeHtmlTags(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    std::size_t p = 0;
    while (p < text.size()) {
        std::size_t open = text.find('<', p);
        if (open == std::string_view::npos) break;
        std::size_t close = text.find('>', open + 1);
        if (close == std::string_view::npos) break;
        result.append(text.substr(p, open - p));
        p = close + 1;
    }
    if (p < text.size()) result.append(text.substr(p));
    return result;
}

std::string StrUtils::experienceToString(int experienceCount) {
    if (experienceCount < 10000) return toString(experienceCount);
    if (experienceCount < 1000000)
        return cutToThreeDigits(shortestText(static_cast<float>(experienceCount) / 1000.0f), "k");
    return cutToThreeDigits(shortestText(static_cast<double>(experienceCount) / 1000000.0), "m");
}

} // namespace Korvalin::Lumetria::Game::Utils
