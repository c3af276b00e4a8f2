/*
 * Sets up the hammer lesson as data for ControlLevel; the dictionary button is hidden only until
 * its own lesson is passed, the zipper regardless of that.
 */
#include "puzzle/ui/tutorial/levels/Level6.h"

#include "data/internaldata/Manager.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels {

Level6::Level6() : ControlLevel(Lesson{{"zipperHintButton"}, {"wordDescriptionDictionaryButton"}, "hammerHintButton", "tutorial.level6", true}) {}

bool Level6::checkAndSetFlag() {
    if (internalDataManager_->getIsTutorialLevel6Passed()) return true;
    internalDataManager_->setIsTutorialLevel6Passed(true);
    return false;
}

} // namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels
