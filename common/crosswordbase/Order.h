#pragma once

#include <cstdint>

namespace Korvalin::Common::CrosswordBase {

// Whether a word's letters run forwards or backwards along its axis. Every non-zero value
// read from a file counts as reverse.
enum class Order : std::uint8_t { direct = 0, reverse = 1 };

} // namespace Korvalin::Common::CrosswordBase
