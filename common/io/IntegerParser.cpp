/*
 * Narrows the text from both ends, takes one sign, then gathers digits in 64 bits; any misfit
 * gives nullopt, not an exception.
 */
#include "common/io/IntegerParser.h"

namespace Korvalin::Common::IO {
namespace {

bool isSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

} // namespace

std::optional<std::int32_t> IntegerParser::parse(std::string_view text) {
    std::size_t i = 0;
    std::size_t end = text.size();
    while (i < end && isSpace(text[i])) ++i;
    while (end > i && isSpace(text[end - 1])) --end;
    bool isNegative = false;
    if (i < end && (text[i] == '+' || text[i] == '-')) {
        isNegative = text[i] == '-';
        ++i;
    }
    // Empty text, only white space, or a lone sign.
    if (i == end) return std::nullopt;
    std::int64_t value = 0;
    for (; i < end; ++i) {
        char c = text[i];
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        // Allows 2147483648 for now, since it is valid after a minus sign; the test per digit also
        // keeps value from overflowing.
        if (value > 2147483648LL) return std::nullopt;
    }
    if (isNegative) value = -value;
    if (value > 2147483647LL) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace Korvalin::Common::IO
