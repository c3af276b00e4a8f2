#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace Korvalin::Common {

// A crossword cell: x is the column counted from the left, y the row counted from the bottom.
struct Point2I {
    std::int32_t x = 0;
    std::int32_t y = 0;

    constexpr Point2I() = default;
    constexpr Point2I(std::int32_t x_, std::int32_t y_) : x(x_), y(y_) {}

    constexpr bool operator==(const Point2I&) const = default;
    constexpr std::int32_t getHashCode() const { return x ^ y; }
    // "(3,-1)".
    std::string toString() const { return "(" + std::to_string(x) + "," + std::to_string(y) + ")"; }
};

inline std::ostream& operator<<(std::ostream& out, const Point2I& p) { return out << p.toString(); }

} // namespace Korvalin::Common

template <>
struct std::hash<Korvalin::Common::Point2I> {
    std::size_t operator()(const Korvalin::Common::Point2I& p) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(p.getHashCode()));
    }
};
