#pragma once

#include "engine/core/Math.h"

#include <cstdint>
#include <string>

namespace Korvalin::Lumetria::Game::Managers::Backgrounds {

// One background pack of the catalogue: its name (also the folder of its pictures), the id of
// its caption, its top and bottom colours, and the block of levels each of its five
// backgrounds stands for. A key missing from the pack's description leaves its field empty.
struct PackDescription {
    std::string name;
    std::string translationID;
    Engine::Color startingColor = Engine::Color::clear();
    Engine::Color endingColor = Engine::Color::clear();
    std::int32_t levelsCountPerBackground = 0;
    // Both inclusive; a pack of 0 levels per background ends one level before it starts.
    std::int32_t startingRangeLevelNumber = 0;
    std::int32_t endingRangeLevelNumber = 0;

    bool contains(std::int32_t levelNumber) const {
        return startingRangeLevelNumber <= levelNumber && levelNumber <= endingRangeLevelNumber;
    }
};

} // namespace Korvalin::Lumetria::Game::Managers::Backgrounds
