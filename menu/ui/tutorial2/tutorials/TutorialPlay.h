#pragma once

#include "menu/ui/tutorial2/tutorials/ButtonTutorial.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial2::Tutorials {

// The lesson on Play for a new player's first levels. Play itself is not reported: pressing
// it ends the menu, and with it the lesson; any button the menu reports ends it too.
class TutorialPlay final : public ButtonTutorial {
public:
    TutorialPlay();
    const char* getName() const override { return "TutorialPlay"; }

    void onElementInteracted(Element& element) override;
    void onSceneEnd() override;
};

} // namespace Korvalin::Lumetria::Game::UI::Tutorial2::Tutorials
