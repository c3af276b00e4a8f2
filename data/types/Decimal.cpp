/*
 * Holds decimal amounts as a 64-bit integer plus a count of decimals, so no step goes through
 * floating point. parse gathers the digits on both sides of the separator into one integer and
 * takes the scale from the length of the fraction; toString puts the separator back at that place.
 * Comparison widens to 128 bits to bring both values to one scale.
 */
#include "data/types/Decimal.h"

#include "data/utils/ParseUtils.h"

namespace Korvalin::Lumetria::Game::Types {
namespace {

__extension__ typedef __int128 Int128;

Int128 powerOfTen(int exponent) {
    Int128 value = 1;
    for (int i = 0; i < exponent; ++i) value *= 10;
    return value;
}

} // namespace

std::optional<Decimal> Decimal::fromUnscaled(std::int64_t unscaled, int scale) {
    if (scale < 0 || scale > maxScale) return std::nullopt;
    Decimal result;
    result.unscaled_ = unscaled;
    result.scale_ = scale;
    return result;
}

std::optional<Decimal> Decimal::parse(std::string_view text, std::string_view separator) {
    text = Utils::ParseUtils::trimNumberWhiteSpace(text);
    bool isNegative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        isNegative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::string_view whole = text;
    std::string_view fraction;
    bool hasSeparator = false;
    if (!separator.empty()) {
        if (auto at = text.find(separator); at != std::string_view::npos) {
            whole = text.substr(0, at);
            fraction = text.substr(at + separator.size());
            hasSeparator = true;
        }
    }
    if (whole.empty() && fraction.empty()) return std::nullopt;
    // A separator needs digits after it, but not before: "5." is refused, while ".5" becomes 5 at
    // scale 1.
    if (hasSeparator && fraction.empty()) return std::nullopt;
    // Eighteen digits stay below the int64 limit of about 9.2e18, so the loop cannot overflow, and
    // the scale cannot exceed maxScale. Leading zeros count towards the limit.
    if (whole.size() + fraction.size() > 18) return std::nullopt;
    std::int64_t value = 0;
    for (std::string_view digits : {whole, fraction}) {
        for (char c : digits) {
            if (c < '0' || c > '9') return std::nullopt;
            value = value * 10 + (c - '0');
        }
    }
    return fromUnscaled(isNegative ? -value : value, static_cast<int>(fraction.size()));
}

std::string Decimal::toString(std::string_view separator) const {
    // Magnitude in unsigned form so that the smallest int64 prints too.
    std::uint64_t magnitude = unscaled_ < 0 ? 0 - static_cast<std::uint64_t>(unscaled_) : static_cast<std::uint64_t>(unscaled_);
    std::string digits = std::to_string(magnitude);
    // Pads so that at least one digit stands before the separator: 5 at scale 2 gets two zeros,
    // becomes "005" and prints as "0.05".
    if (static_cast<int>(digits.size()) <= scale_) digits.insert(0, static_cast<std::size_t>(scale_) + 1 - digits.size(), '0');
    std::string text = unscaled_ < 0 ? "-" : "";
    if (scale_ == 0) return text + digits;
    std::size_t wholeDigits = digits.size() - static_cast<std::size_t>(scale_);
    text += digits.substr(0, wholeDigits);
    text += separator;
    text += digits.substr(wholeDigits);
    return text;
}

int Decimal::compare(const Decimal& a, const Decimal& b) {
    // Both brought to the larger scale; 18 + 18 digits fit in 128 bits.
    int scale = a.scale_ > b.scale_ ? a.scale_ : b.scale_;
    // Even a full int64 times 10^18, about 9.2e36, stays below the signed 128-bit limit of about
    // 1.7e38.
    Int128 left = static_cast<Int128>(a.unscaled_) * powerOfTen(scale - a.scale_);
    Int128 right = static_cast<Int128>(b.unscaled_) * powerOfTen(scale - b.scale_);
    return left < right ? -1 : (left > right ? 1 : 0);
}

} // namespace Korvalin::Lumetria::Game::Types
