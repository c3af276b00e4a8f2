#pragma once

#include <cstdint>

namespace Korvalin::Lumetria::Game::Enums::UI::Anim {

// How a slide-in ends: directly, with an overshoot, or with a short widening.
enum class EmergenceAndDisappearanceEndingShowEffect : std::uint8_t {
    none = 0,
    move = 1,
    scale = 2,
};

} // namespace Korvalin::Lumetria::Game::Enums::UI::Anim
