#pragma once

#include "puzzle/ui/tutorial/levels/LevelBase.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels {

// Level 7 teaches nothing: it keeps the zipper (and the dictionary until its lesson) out of
// sight and counts itself passed.
class Level7 final : public LevelBase {
public:
    bool init() override;
    const char* getName() const override { return "Level7"; }
};

} // namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels
