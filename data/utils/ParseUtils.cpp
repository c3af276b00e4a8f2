#include "data/utils/ParseUtils.h"

#include <charconv>
#include <cstdint>
#include <system_error>

namespace Korvalin::Lumetria::Game::Utils {
namespace {

bool isNumberWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

} // namespace

std::string_view ParseUtils::trimNumberWhiteSpace(std::string_view text) {
    while (!text.empty() && isNumberWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isNumberWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<int> ParseUtils::tryParseInt(std::string_view text) {
    text = trimNumberWhiteSpace(text);
    bool isNegative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        isNegative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    // Accumulated in 64 bits so that leading zeros and the range check need no special case.
    std::int64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > std::int64_t{2147483648}) return std::nullopt;
    }
    if (isNegative) value = -value;
    if (value > std::int64_t{2147483647}) return std::nullopt;
    return static_cast<int>(value);
}

std::optional<float> ParseUtils::tryParseFloat(std::string_view text) {
    text = trimNumberWhiteSpace(text);
    // from_chars takes "-" but not "+".
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    float value = 0.0f;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace Korvalin::Lumetria::Game::Utils
