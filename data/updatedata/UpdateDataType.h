/*
 * Defines the tags that Manager::call hands to its listeners; a tag says what to redraw and
 * carries no value itself.
 */
#pragma once

#include <cstdint>

namespace Korvalin::Lumetria::Game::Managers::UpdateData {

// Which shown player value changed.
enum class UpdateDataType : std::uint8_t {
    isSounds = 0,
    isMusic = 1,
    experience = 2,
    coins = 3,
    stars = 4,
    lightHints = 5,
    hammerHints = 6,
    zipperHints = 7,
    crosswordWordDescsHints = 8,
    additionalWordDescsHints = 9,
    level = 10,
};

} // namespace Korvalin::Lumetria::Game::Managers::UpdateData
