/*
 * Teaches the daily-word button through a plan for ButtonTutorial; the share 0.25 asks for y -250
 * in a layout 1000 high.
 */
#include "menu/ui/tutorial2/tutorials/TutorialDailyWord.h"

#include "data/internaldata/Manager.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial2::Tutorials {

TutorialDailyWord::TutorialDailyWord()
    : ButtonTutorial(Plan{"dailyWordButton", "tutorial.dailyWord", 0.25f, &Managers::InternalData::Manager::setIsTutorialDailyWordPassed, "isTutorialDailyWordPassed"}) {}

} // namespace Korvalin::Lumetria::Game::UI::Tutorial2::Tutorials
