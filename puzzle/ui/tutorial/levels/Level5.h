#pragma once

#include "puzzle/ui/tutorial/levels/ControlLevel.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels {

// The lesson on the word-meaning dictionary on level 5; it also counts as the dictionary lesson.
class Level5 final : public ControlLevel {
public:
    Level5();
    const char* getName() const override { return "Level5"; }

protected:
    bool checkAndSetFlag() override;
};

} // namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels
