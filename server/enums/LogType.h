#pragma once

#include <cstdint>

namespace Korvalin::Lumetria::Game::Enums {

// What a report to the log server is about: a failed server call; exception is defined and
// nothing sends it.
enum class LogType : std::uint8_t { network = 0, exception = 1 };

} // namespace Korvalin::Lumetria::Game::Enums
