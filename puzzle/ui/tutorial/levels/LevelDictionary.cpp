/*
 * Sets up the dictionary button lesson as data for ControlLevel with no controls to hide.
 */
#include "puzzle/ui/tutorial/levels/LevelDictionary.h"

#include "data/internaldata/Manager.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels {

LevelDictionary::LevelDictionary() : ControlLevel(Lesson{{}, {}, "wordDescriptionDictionaryButton", "tutorial.dictionary", true}) {}

bool LevelDictionary::checkAndSetFlag() {
    // Chosen only while the flag is unset.
    internalDataManager_->setIsTutorialDictionaryPassed(true);
    // False lets init carry on to the lesson instead of ending it at once.
    return false;
}

} // namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels
