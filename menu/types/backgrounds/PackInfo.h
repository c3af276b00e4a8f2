#pragma once

#include "data/enums/backgrounds/PackStatus.h"
#include "engine/core/Math.h"

#include <string>

namespace Korvalin::Lumetria::Game::Types::Backgrounds {

// What one panel of the background packs screen shows: a pack of the catalogue where the
// player stands in it, or the coming-soon panel after the last pack.
struct PackInfo {
    // The pack's resource name, which finds its small pictures.
    std::string name;
    // The caption is the text "backgrounds." + translationID.
    std::string translationID;
    Engine::Color startingColor = Engine::Color::clear();
    Engine::Color endingColor = Engine::Color::clear();
    int levelsCountPerBackground = 0;
    int startingRangeLevelNumber = 0;
    Enums::Backgrounds::PackStatus status = Enums::Backgrounds::PackStatus::notAvailable;
    // The active pack's current background, 1 to 5; 0 for any other panel.
    int activeLevelNumber = 0;
    bool isComingSoon = false;
};

} // namespace Korvalin::Lumetria::Game::Types::Backgrounds
