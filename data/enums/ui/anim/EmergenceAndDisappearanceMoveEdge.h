#pragma once

#include <cstdint>

namespace Korvalin::Lumetria::Game::Enums::UI::Anim {

// The screen edge a sliding element comes from and goes back to.
enum class EmergenceAndDisappearanceMoveEdge : std::uint8_t {
    left = 0,
    right = 1,
};

} // namespace Korvalin::Lumetria::Game::Enums::UI::Anim
