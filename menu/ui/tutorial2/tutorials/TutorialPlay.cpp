/*
 * Teaches the Play button, with the window above the middle: 0.6 asks for y 100 in a layout 1000
 * high. A reported element or the scene's end hides it.
 */
#include "menu/ui/tutorial2/tutorials/TutorialPlay.h"

#include "data/internaldata/Manager.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial2::Tutorials {

TutorialPlay::TutorialPlay()
    : ButtonTutorial(Plan{"buttonPlay", "tutorial.play", 0.6f, &Managers::InternalData::Manager::setIsTutorialPlayPassed,
                          "isTutorialPlayPassed"}) {}

void TutorialPlay::onElementInteracted(Element& element) {
    (void)element;
    hideWindow();
    endTutorial();
}

void TutorialPlay::onSceneEnd() { hideWindow(); }

} // namespace Korvalin::Lumetria::Game::UI::Tutorial2::Tutorials
