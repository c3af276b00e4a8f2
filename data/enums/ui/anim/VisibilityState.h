#pragma once

#include <cstdint>

namespace Korvalin::Lumetria::Game::Enums::UI::Anim {

// The animated visibility of an element: at rest, or on its way in or out.
enum class VisibilityState : std::uint8_t {
    shown = 0,
    hidden = 1,
    showing = 2,
    hiding = 3,
};

} // namespace Korvalin::Lumetria::Game::Enums::UI::Anim
