/*
 * Handles the main menu's taps and its reload after a language change. Leaving the scene follows
 * one path: claim the change, hide the menu group, wait sceneChangeDelay, then load the next
 * scene. isSceneChangeStarted_ is the shared mark of a change under way, and no function here
 * lowers it again. The settings and rating windows open over the menu, so their handlers check the
 * input but claim nothing.
 */
#include "menu/scenecontrollers/MainMenu.h"

#include "data/awaiters/TimeTaskAwaiter.h"
#include "data/internaldata/Manager.h"
#include "data/time/Manager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "frame/base/LanguageChangeUtils.h"
#include "menu/ui/mainmenu/ButtonBackground.h"
#include "menu/ui/mainmenu/DailyWordWindow.h"
#include "menu/ui/rating/RatingWindow.h"
#include "menu/ui/tutorial2/Controller.h"
#include "meta/dailyword/Manager.h"
#include "meta/dailyword/Rules.h"
#include "services/audio/Manager.h"
#include "services/utils/NotificationUtils.h"
#include "ui/settings/SettingsWindow.h"

#include <exception>
#include <utility>

namespace Korvalin::Lumetria::Game::SceneControllers {

// Checks and claims in one go, with no suspension in between. Coroutines call it before their
// first co_await, so the flag is already up when they first give way to other code.
bool MainMenu::beginSceneChange() {
    if (!checkIsInputAllowed()) {
        Engine::Log::info("SceneControllers.MainMenu: a change is under way; the tap is ignored");
        return false;
    }
    isSceneChangeStarted_ = true;
    return true;
}

Engine::Async<void> MainMenu::onButtonPlayClicked() {
    if (!beginSceneChange()) co_return;
    // The tutorial controller is told of the scene's end only if it was initialized, and before
    // the menu group is hidden.
    if (isTutorialInitialized_) refs_.uiTutorialController->onSceneEnd();
    hideMenuGroup();
    co_await managers_.timeManager->addTask(sceneChangeDelay);
    // Stopped after the delay, so the music plays on while the menu hides.
    managers_.audioManager->stopAllMusic();
    co_await loadSceneAsync("Game");
}

Engine::Async<void> MainMenu::onButtonBackgroundsClicked() {
    if (!beginSceneChange()) co_return;
    hideMenuGroup();
    interactWithElementOf(*refs_.uiButtonBackground);
    co_await managers_.timeManager->addTask(sceneChangeDelay);
    // The menu's music plays on into the backgrounds.
    co_await loadSceneAsync("Backgrounds");
}

void MainMenu::onButtonSettingsClicked() {
    if (!checkIsInputAllowed()) return;
    refs_.uiSettingsWindow->showAnim();
}

void MainMenu::onButtonRatingClicked() {
    if (!checkIsInputAllowed() || !isRatingAvailable_) return;
    refs_.uiRatingWindow->showAnim();
}

// The ids are taken by value because they are read after a co_await: the coroutine's own copies
// survive the suspension, while references could outlive the caller's strings.
Engine::Async<void> MainMenu::onLocalizationUpdated(std::string oldLanguageID, std::string newLanguageID) {
    // The model speaks the new language already: the menu reloads whatever else is under way.
    isSceneChangeStarted_ = true;
    if (isTutorialInitialized_) refs_.uiTutorialController->onSceneEnd();
    hideMenuGroup();
    co_await managers_.timeManager->addTask(sceneChangeDelay);
    // The events are removed under the old id and added under the new one, so the two ids must not
    // be swapped.
    removeTournamentTickEvents(oldLanguageID);
    addTournamentTickEvents(newLanguageID);
    // A failed load is logged and swallowed, so the steps below and the reload of the menu still
    // run.
    try {
        co_await managers_.dailyWordManager->loadAsync();
    } catch (const std::exception& error) {
        Engine::Log::error(std::string("SceneControllers.MainMenu: the daily words did not load: ") + error.what());
    }
    // Without the server's player data the device's saves of the new language stand in: the old
    // language's level must not be saved under the new one's names.
    co_await Utils::LanguageChangeUtils::takeNewLanguageProgressAsync("SceneControllers.MainMenu");
    setPlayCaption();
    if (Managers::DailyWord::Rules::checkIsAvailable()) {
        // Caught for the same reason: an exception leaving here would skip the notifications and
        // the reload, with the menu group already hidden.
        try {
            co_await refs_.uiDailyWordWindow->doLogic();
        } catch (const std::exception& error) {
            Engine::Log::error(std::string("SceneControllers.MainMenu: the new language's daily word was not saved: ") + error.what());
        }
    }
    Utils::NotificationUtils::doCrosswordWordsLastWordLeft(nullptr);
    Utils::NotificationUtils::doCrosswordWordsOpenedHalfWords(nullptr);
    co_await loadSceneAsync("MainMenu");
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
