#pragma once

#include "puzzle/ui/tutorial/levels/ControlLevel.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels {

// The lesson on the dictionary for a player who passed the first eight levels without it.
class LevelDictionary final : public ControlLevel {
public:
    LevelDictionary();
    const char* getName() const override { return "LevelDictionary"; }

protected:
    bool checkAndSetFlag() override;
};

} // namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels
