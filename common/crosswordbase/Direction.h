#pragma once

#include <cstdint>

namespace Korvalin::Common::CrosswordBase {

// The axis a crossword word runs along. Files may hold other values; they are kept as read,
// and the grid draws every non-zero value as vertical.
enum class Direction : std::uint8_t { horizontal = 0, vertical = 1 };

} // namespace Korvalin::Common::CrosswordBase
