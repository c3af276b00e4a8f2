/*
 * Sets up the light hint lesson as data for ControlLevel; the hammer, zipper and dictionary
 * buttons stay hidden, and the flag is set before the lesson shows.
 */
#include "puzzle/ui/tutorial/levels/Level4.h"

#include "data/internaldata/Manager.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels {

Level4::Level4() : ControlLevel(Lesson{{"hammerHintButton", "zipperHintButton", "wordDescriptionDictionaryButton"}, {}, "lightHintButton", "tutorial.level4", true}) {}

bool Level4::checkAndSetFlag() {
    if (internalDataManager_->getIsTutorialLevel4Passed()) return true;
    internalDataManager_->setIsTutorialLevel4Passed(true);
    return false;
}

} // namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels
