/*
 * Readies the lesson's window only once findScene has succeeded, and passes the end on to the
 * controller if one is set.
 */
#include "menu/ui/tutorial2/tutorials/TutorialBase.h"

#include "menu/interfaces/tutorial2/ITutorialToController.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial2::Tutorials {

bool TutorialBase::init() {
    if (!findScene()) return false;
    uiWindow_->init();
    return true;
}

void TutorialBase::endTutorial() {
    if (controllerInterface_) controllerInterface_->end();
}

} // namespace Korvalin::Lumetria::Game::UI::Tutorial2::Tutorials
