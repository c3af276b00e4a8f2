#pragma once

#include <string>

namespace Korvalin::Lumetria::Game::Types::UI::Anim {

// One named animation of an element: code plays it by name; clip names the clip and the
// state that plays it; a time of 0 plays the clip for its own length.
struct AnimDesc {
    std::string name;
    std::string clip;
    float time = 0.0f;
};

} // namespace Korvalin::Lumetria::Game::Types::UI::Anim
