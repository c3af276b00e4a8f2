#pragma once

#include <cstdint>

namespace Korvalin::Lumetria::Game::Enums::Game {

// The kind of a praise ribbon, handed back when it completes.
enum class ScreenReplicaType : std::uint8_t { exclamation = 0, additionalWords = 1 };

} // namespace Korvalin::Lumetria::Game::Enums::Game
