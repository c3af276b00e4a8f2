#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Korvalin::Lumetria::Game::Types {

// An exact decimal amount (a shop price): an integer count of units of 10^-scale. It keeps the
// decimals it was made with, so 1.50 stays 1.50 in its text, while 1.50 and 1.5 compare equal.
class Decimal {
public:
    static constexpr int maxScale = 18;

    Decimal() = default;
    // A whole amount, scale 0.
    explicit Decimal(std::int64_t wholeUnits) : unscaled_(wholeUnits) {}

    // unscaled x 10^-scale; none for a scale outside 0 to 18.
    static std::optional<Decimal> fromUnscaled(std::int64_t unscaled, int scale);
    // [sign] digits [separator digits], white space around allowed; no grouping, no exponent.
    // None for anything else or for more than 18 digits.
    static std::optional<Decimal> parse(std::string_view text, std::string_view separator = ".");

    std::int64_t getUnscaled() const { return unscaled_; }
    int getScale() const { return scale_; }

    // Its stored decimals, no grouping: "120", "1.50", or "1,50" with separator ",".
    std::string toString(std::string_view separator = ".") const;

    friend bool operator==(const Decimal& a, const Decimal& b) { return compare(a, b) == 0; }
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b) { return compare(a, b) <=> 0; }

private:
    static int compare(const Decimal& a, const Decimal& b);

    std::int64_t unscaled_ = 0;
    int scale_ = 0;
};

} // namespace Korvalin::Lumetria::Game::Types
