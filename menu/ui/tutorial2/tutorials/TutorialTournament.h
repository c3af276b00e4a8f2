#pragma once

#include "menu/ui/tutorial2/tutorials/ButtonTutorial.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial2::Tutorials {

// The lesson on the tournament button, when the player's first tournament is made.
class TutorialTournament final : public ButtonTutorial {
public:
    TutorialTournament();
    const char* getName() const override { return "TutorialTournament"; }
};

} // namespace Korvalin::Lumetria::Game::UI::Tutorial2::Tutorials
