/*
 * Sets up the zipper lesson as data for ControlLevel; only the dictionary button may be hidden,
 * and only while its lesson is not passed.
 */
#include "puzzle/ui/tutorial/levels/Level8.h"

#include "data/internaldata/Manager.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels {

Level8::Level8() : ControlLevel(Lesson{{}, {"wordDescriptionDictionaryButton"}, "zipperHintButton", "tutorial.level8", true}) {}

bool Level8::checkAndSetFlag() {
    if (internalDataManager_->getIsTutorialLevel8Passed()) return true;
    internalDataManager_->setIsTutorialLevel8Passed(true);
    return false;
}

} // namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels
