#pragma once

#include <cstdint>

namespace Korvalin::Lumetria::Game::Enums::UI::Anim {

// How a slide-out starts: directly, with a step inwards, or with a short widening.
enum class EmergenceAndDisappearanceStartingHideEffect : std::uint8_t {
    none = 0,
    move = 1,
    scale = 2,
};

} // namespace Korvalin::Lumetria::Game::Enums::UI::Anim
