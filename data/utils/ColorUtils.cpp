/*
 * Turns a "#" colour text into channels from 0 to 1. tryParse checks the form and reads the
 * digits, and parse wraps it for callers that want a colour in any case.
 */
#include "data/utils/ColorUtils.h"

#include <array>

namespace Korvalin::Lumetria::Game::Utils {

namespace {

// The value 0 to 15 of a digit, or -1 as the mark by which tryParse rejects the text.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<Engine::Color> ColorUtils::tryParse(std::string_view text) {
    if (text.empty() || text.front() != '#') return std::nullopt;
    std::string_view digits = text.substr(1);
    bool isShort = digits.size() == 3 || digits.size() == 4;
    if (!isShort && digits.size() != 6 && digits.size() != 8) return std::nullopt;

    std::size_t width = isShort ? 1 : 2;
    std::size_t channels = digits.size() / width;
    // Alpha starts at 1, so a text with three channels leaves it opaque.
    std::array<float, 4> values{0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < channels; ++i) {
        int byte = 0;
        for (std::size_t j = 0; j < width; ++j) {
            int digit = hexDigit(digits[i * width + j]);
            if (digit < 0) return std::nullopt;
            // Each further digit moves the earlier one up by sixteen: "80" gives 8, then 8 * 16 +
            // 0 = 128.
            byte = byte * 16 + digit;
        }
        // 17 is 16 + 1, which repeats the digit: 8 becomes 136, the value of "88".
        if (isShort) byte *= 17; // "F" stands for "FF"
        values[i] = static_cast<float>(byte) / 255.0f;
    }
    return Engine::Color{values[0], values[1], values[2], values[3]};
}

Engine::Color ColorUtils::parse(std::string_view text) { return tryParse(text).value_or(Engine::Color::black()); }

} // namespace Korvalin::Lumetria::Game::Utils
