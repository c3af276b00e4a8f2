/*
 * Reads a float from text: trims it, deals with a plus sign, then lets from_chars parse without
 * regard to locale.
 */
#include "data/utils/ParseUtils.h"

#include <charconv>
#include <system_error>

namespace Korvalin::Lumetria::Game::Utils {
namespace {

// The range from tab to carriage return also takes in line feed, vertical tab and form feed.
bool isNumberWhiteSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

} // namespace

// The result is a view into the caller's text, which must outlive it.
std::string_view ParseUtils::trimNumberWhiteSpace(std::string_view text) {
    while (!text.empty() && isNumberWhiteSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isNumberWhiteSpace(text.back())) text.remove_suffix(1);
    return text;
}

std::optional<float> ParseUtils::tryParseFloat(std::string_view text) {
    text = trimNumberWhiteSpace(text);
    // from_chars takes "-" but not "+".
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        // With the plus gone, "+-5" would otherwise be read as -5.
        if (!text.empty() && text.front() == '-') return std::nullopt;
    }
    if (text.empty()) return std::nullopt;
    float value = 0.0f;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The parse must use up the text, so "1.5x" gives none, as does a number beyond a float's
    // range.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace Korvalin::Lumetria::Game::Utils
