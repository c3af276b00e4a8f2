#pragma once

#include "menu/ui/tutorial2/tutorials/ButtonTutorial.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial2::Tutorials {

// The lesson on the backgrounds button, when it first comes in on level 4.
class TutorialBackgrounds final : public ButtonTutorial {
public:
    TutorialBackgrounds();
    const char* getName() const override { return "TutorialBackgrounds"; }
};

} // namespace Korvalin::Lumetria::Game::UI::Tutorial2::Tutorials
