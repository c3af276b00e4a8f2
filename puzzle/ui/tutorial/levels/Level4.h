#pragma once

#include "puzzle/ui/tutorial/levels/ControlLevel.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels {

// The lesson on the light hint on level 4.
class Level4 final : public ControlLevel {
public:
    Level4();
    const char* getName() const override { return "Level4"; }

protected:
    bool checkAndSetFlag() override;
};

} // namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels
