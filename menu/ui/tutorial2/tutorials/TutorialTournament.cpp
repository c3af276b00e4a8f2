/*
 * Teaches the tournament button through a plan for ButtonTutorial; the plan's setter and flag name
 * must stand for the same flag.
 */
#include "menu/ui/tutorial2/tutorials/TutorialTournament.h"

#include "data/internaldata/Manager.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial2::Tutorials {

TutorialTournament::TutorialTournament()
    : ButtonTutorial(Plan{"tournamentButton", "tutorial.tournament", 0.25f, &Managers::InternalData::Manager::setIsTutorialTournamentPassed, "isTutorialTournamentPassed"}) {}

} // namespace Korvalin::Lumetria::Game::UI::Tutorial2::Tutorials
