/*
 * Builds the main menu's buttons, music and overlay windows, and takes the player from there to
 * the level, the background packs or a menu reloaded in another language. The buttons and views
 * come first and the overlays after them, and the views are wired once both exist. Each way out
 * passes through beginSceneChange(), which lets one through and hides the menu, then waits a short
 * delay and loads the next scene.
 */
#include "frame/scenes/scenecontrollers/MainMenu.h"

#include "data/internaldata/Manager.h"
#include "data/localization/Manager.h"
#include "data/time/Manager.h"
#include "data/awaiters/TimeTaskAwaiter.h"
#include "engine/audio/Clip.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/WeakCallback.h"
#include "menu/ui/battlepass/BattlePassBuilder.h"
#include "frame/base/HeldFlow.h"
#include "frame/base/LanguageChangeUtils.h"
#include "meta/dailyword/Manager.h"
#include "services/audio/Manager.h"
#include "ui/UniversalButton.h"
#include "ui/background/Controller.h"
#include "ui/gift/GiftScreen.h"
#include "ui/language/LanguageWindow.h"
#include "ui/settings/SettingsWindow.h"

#include <exception>
#include <optional>

namespace Korvalin::Lumetria::Game::SceneControllers {

std::string MainMenu::getPlayCaption(const std::string& levelText, int levelNumber, bool isLevelsPassed) {
    return isLevelsPassed ? levelText : levelText + " " + std::to_string(levelNumber);
}

void MainMenu::onElementsBuilt(const std::shared_ptr<Engine::Object>& canvas) {
    const auto& model = *managers_.internalDataManager;
    playButton_ = &addGroupButton(canvas, "buttonPlay",
                                  getPlayCaption(managers_.localizationManager->getText("mainMenu.level"),
                                                 model.getLevelNumber(), model.getIsLevelsPassed()),
                                  {0.5f, 0.3f}, {640, 170}, false);
    playButton_->setClickedEvent(
        Engine::weakCallback(*this, [this](UI::UniversalButton&) { runHeldFlow(*this, onButtonPlayClicked()); }));

    auto& giftButton = addGroupButton(canvas, "ButtonDeveloperGift", "mainMenu.gift", {0.25f, 0.07f}, {420, 120});
    giftButton.setClickedEvent(Engine::weakCallback(*this, [this](UI::UniversalButton&) {
        // giftScreen_ is read at the click, not when the button is built: onOverlaysBuilt() is
        // what assigns it.
        giftScreen_->pushClosedEvent([] { Engine::Log::info("MainMenu: the test prizes were picked up"); });
        giftScreen_->show(UI::Gift::GiftScreen::Type::chest, {Enums::GiftType::coins, 30}, {Enums::GiftType::experience, 150});
    }));
    // The background packs open from the fourth level on.
    if (model.getLevelNumber() > backgroundsFromLevel) {
        backgroundButton_ = &addGroupButton(canvas, "ButtonBackground", "mainMenu.background", {0.75f, 0.07f}, {420, 120});
        backgroundButton_->setClickedEvent(
            Engine::weakCallback(*this, [this](UI::UniversalButton&) { runHeldFlow(*this, onButtonBackgroundsClicked()); }));
    }

    buildViews(canvas);

    music_ = Engine::Audio::Clip::load("Music/MainMenu");
    // Stopped whether or not the clip loads, so another scene's music does not play on in the
    // menu. The clip is kept in music_ for as long as the controller holds it.
    managers_.audioManager->stopAllMusic();
    if (music_) managers_.audioManager->playMusic(music_, std::nullopt, std::nullopt, true);
}

void MainMenu::onOverlaysBuilt(const std::shared_ptr<Engine::Object>& canvas) {
    getSettingsWindow()->getLanguageWindow()->setChangedLanguageEvent(
        Engine::weakCallback(*this, [this] { runHeldFlow(*this, onLanguageChanged()); }));
    // Nothing opens the battle pass yet: it stands closed with its sample.
    battlePassScreen_ = UI::BattlePass::BattlePassBuilder::buildScreen(canvas);
    // Created before buildWindows(), which hands it to the daily-word and tournament windows.
    giftScreen_ = UI::Gift::GiftScreen::create(canvas).get();
    buildWindows(canvas);
    // Over every window: their prizes show on it.
    giftScreen_->getObject()->setSiblingIndex(canvas->getChildren().size() - 1);
    giftScreen_->init();
    // Comes last because it wires windows and buttons to each other and needs all their pointers
    // set.
    initViews();
}

// Callers ask before their first co_await, so the flag is already set while the delay runs: a
// second click on Play, or a click on the backgrounds button in that time, gets false and ends at
// once. The flag is not reset, so a flow that got true has to end in a scene load.
bool MainMenu::beginSceneChange() {
    if (isLeaving_) return false;
    isLeaving_ = true;
    hideGroup();
    hideViews();
    return true;
}

Engine::Async<void> MainMenu::onButtonPlayClicked() {
    if (!beginSceneChange()) co_return;
    co_await managers_.timeManager->addTask(sceneChangeDelay);
    // The music plays through the delay and stops just before the level loads.
    managers_.audioManager->stopAllMusic();
    co_await loadSceneAsync("Game");
}

Engine::Async<void> MainMenu::onLanguageChanged() {
    if (!beginSceneChange()) co_return;
    co_await managers_.timeManager->addTask(sceneChangeDelay);
    try {
        // A failure is caught because the menu is already hidden here: an exception leaving this
        // flow would skip the reload and strand the player on an empty menu.
        co_await managers_.dailyWordManager->loadAsync();
    } catch (const std::exception& error) {
        Engine::Log::error(std::string("SceneControllers.MainMenu: the daily words did not load: ") + error.what());
    }
    // Has to finish before the reload, as the new menu reads its level, stars and tournament from
    // the model while it is being built.
    co_await Utils::LanguageChangeUtils::takeNewLanguageProgressAsync("SceneControllers.MainMenu");
    co_await loadSceneAsync("MainMenu");
}

Engine::Async<void> MainMenu::onButtonBackgroundsClicked() {
    if (!beginSceneChange()) co_return;
    // The menu's music goes on into the packs.
    co_await managers_.timeManager->addTask(sceneChangeDelay);
    co_await loadSceneAsync("Backgrounds");
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
