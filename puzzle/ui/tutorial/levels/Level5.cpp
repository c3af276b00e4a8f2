/*
 * Sets up the dictionary button lesson as data for ControlLevel and ties it to two passed flags.
 */
#include "puzzle/ui/tutorial/levels/Level5.h"

#include "data/internaldata/Manager.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels {

Level5::Level5() : ControlLevel(Lesson{{"hammerHintButton", "zipperHintButton"}, {}, "wordDescriptionDictionaryButton", "tutorial.dictionary", true}) {}

bool Level5::checkAndSetFlag() {
    auto& model = *internalDataManager_;
    // Either flag skips the lesson; setting both below keeps the dictionary from being taught
    // twice.
    if (model.getIsTutorialLevel5Passed() || model.getIsTutorialDictionaryPassed()) return true;
    model.setIsTutorialLevel5Passed(true);
    model.setIsTutorialDictionaryPassed(true);
    return false;
}

} // namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels
