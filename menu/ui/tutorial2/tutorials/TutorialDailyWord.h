#pragma once

#include "menu/ui/tutorial2/tutorials/ButtonTutorial.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial2::Tutorials {

// The lesson on the daily-word button, when it first comes in on level 3.
class TutorialDailyWord final : public ButtonTutorial {
public:
    TutorialDailyWord();
    const char* getName() const override { return "TutorialDailyWord"; }
};

} // namespace Korvalin::Lumetria::Game::UI::Tutorial2::Tutorials
