/*
 * A plain value pair whose equality, hash and text all come from width and height, so it can key
 * an unordered container.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>

namespace Korvalin::Common {

// The columns and rows of a crossword grid.
struct Size2I {
    std::int32_t width = 0;
    std::int32_t height = 0;

    constexpr Size2I() = default;
    constexpr Size2I(std::int32_t width_, std::int32_t height_) : width(width_), height(height_) {}

    constexpr bool operator==(const Size2I&) const = default;
    // Symmetric, so different sizes can collide: 7x5 and 5x7 both give 2, and every square gives
    // 0.
    constexpr std::int32_t getHashCode() const { return width ^ height; }
    // "7x5".
    std::string toString() const { return std::to_string(width) + "x" + std::to_string(height); }
};

inline std::ostream& operator<<(std::ostream& out, const Size2I& s) { return out << s.toString(); }

} // namespace Korvalin::Common

template <>
struct std::hash<Korvalin::Common::Size2I> {
    std::size_t operator()(const Korvalin::Common::Size2I& s) const noexcept {
        // A negative hash passes through uint32_t first so that it is not sign-extended where
        // size_t has 64 bits.
        return static_cast<std::size_t>(static_cast<std::uint32_t>(s.getHashCode()));
    }
};
