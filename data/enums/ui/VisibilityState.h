#pragma once

#include <cstdint>

namespace Korvalin::Lumetria::Game::Enums::UI {

// Whether a screen element is currently shown or hidden.
enum class VisibilityState : std::uint8_t {
    shown = 0,
    hidden = 1,
};

} // namespace Korvalin::Lumetria::Game::Enums::UI
