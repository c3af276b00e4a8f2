/*
 * Sets up the shuffle button lesson as data for ControlLevel, keeping the hint, dictionary and
 * additional words buttons hidden, and stores its own passed flag as soon as it is tested.
 */
#include "puzzle/ui/tutorial/levels/Level2.h"

#include "data/internaldata/Manager.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels {

Level2::Level2() : ControlLevel(Lesson{{"lightHintButton", "hammerHintButton", "zipperHintButton", "wordDescriptionDictionaryButton", "additionalWordsButton"}, {}, "shuffleButton", "tutorial.level2", true}) {}

bool Level2::checkAndSetFlag() {
    if (internalDataManager_->getIsTutorialLevel2Passed()) return true;
    internalDataManager_->setIsTutorialLevel2Passed(true);
    return false;
}

} // namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels
