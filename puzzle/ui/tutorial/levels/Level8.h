#pragma once

#include "puzzle/ui/tutorial/levels/ControlLevel.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels {

// The lesson on the zipper on level 8.
class Level8 final : public ControlLevel {
public:
    Level8();
    const char* getName() const override { return "Level8"; }

protected:
    bool checkAndSetFlag() override;
};

} // namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels
