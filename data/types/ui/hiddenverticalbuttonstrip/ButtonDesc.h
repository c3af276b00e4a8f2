#pragma once

#include "engine/core/Object.h"

#include <string>

namespace Korvalin::Lumetria::Game::Types::UI::HiddenVerticalButtonStrip {

// One button of a fold-out strip: its name (unique in the strip) and the template it is made from.
struct ButtonDesc {
    std::string name;
    Engine::Template uiButtonTemplate;
};

} // namespace Korvalin::Lumetria::Game::Types::UI::HiddenVerticalButtonStrip
