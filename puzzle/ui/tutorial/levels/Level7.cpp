/*
 * Does all its work in init: hides the controls not taught yet, sets the flag and ends at once.
 */
#include "puzzle/ui/tutorial/levels/Level7.h"

#include "data/internaldata/Manager.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels {

bool Level7::init() {
    if (!LevelBase::init()) return false;
    std::vector<Anim::Base*> hidden;
    bool isComplete = internalDataManager_->getIsTutorialDictionaryPassed()
                          ? takeControls({"zipperHintButton"}, hidden)
                          : takeControls({"zipperHintButton", "wordDescriptionDictionaryButton"}, hidden);
    // A missing control stops init before the flag is set, so the level is not counted as passed.
    if (!isComplete) return false;
    hideControls(hidden);
    internalDataManager_->setIsTutorialLevel7Passed(true);
    endTutorial();
    return true;
}

} // namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels
