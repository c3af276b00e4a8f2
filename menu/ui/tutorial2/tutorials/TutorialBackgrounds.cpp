/*
 * Teaches the backgrounds button with nothing but a plan: ButtonTutorial supplies the steps, and a
 * share of 0.25 puts the window low.
 */
#include "menu/ui/tutorial2/tutorials/TutorialBackgrounds.h"

#include "data/internaldata/Manager.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial2::Tutorials {

TutorialBackgrounds::TutorialBackgrounds()
    : ButtonTutorial(Plan{"backgroundsButton", "tutorial.backgrounds", 0.25f, &Managers::InternalData::Manager::setIsTutorialBackgroundsPassed, "isTutorialBackgroundsPassed"}) {}

} // namespace Korvalin::Lumetria::Game::UI::Tutorial2::Tutorials
