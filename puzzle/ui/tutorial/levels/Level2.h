#pragma once

#include "puzzle/ui/tutorial/levels/ControlLevel.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels {

// The lesson on the shuffle button on level 2.
class Level2 final : public ControlLevel {
public:
    Level2();
    const char* getName() const override { return "Level2"; }

protected:
    bool checkAndSetFlag() override;
};

} // namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels
