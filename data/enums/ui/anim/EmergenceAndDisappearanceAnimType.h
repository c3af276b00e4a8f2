#pragma once

#include <cstdint>

namespace Korvalin::Lumetria::Game::Enums::UI::Anim {

// How an element comes and goes: a slide from a screen edge, a pop by scale and alpha, or its own show and hide clips.
enum class EmergenceAndDisappearanceAnimType : std::uint8_t {
    move = 0,
    scale = 1,
    none = 2,
};

} // namespace Korvalin::Lumetria::Game::Enums::UI::Anim
