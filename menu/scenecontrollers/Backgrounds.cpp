#include "menu/scenecontrollers/Backgrounds.h"

#include "data/Constants.h"
#include "data/awaiters/TimeTaskAwaiter.h"
#include "data/backgrounds/Manager.h"
#include "data/enums/GiftType.h"
#include "data/internaldata/Manager.h"
#include "data/time/Manager.h"
#include "engine/core/Log.h"
#include "engine/core/WeakCallback.h"
#include "frame/base/HeldFlow.h"
#include "menu/ui/backgrounds/Container.h"
#include "services/firebaseanalytics/Manager.h"
#include "shop/ShopControlPanel.h"
#include "ui/UniversalButton.h"
#include "ui/anim/EmergenceAndDisappearance.h"
#include "ui/background/Controller.h"
#include "ui/gift/GiftScreen.h"

namespace Korvalin::Lumetria::Game::SceneControllers {

// Its panels stand unplaced and its background unset until the start has run.
void Backgrounds::onCreate() { holdDrawingUntilShown(); }

Engine::Async<void> Backgrounds::startController() {
    // The coin panel prepares its effect in its own init below; a second preparation would
    // take its hidden place for its shown one.
    for (auto* element : scene_.uiEADs) {
        if (element != scene_.uiShopControlPanel) element->init();
    }
    scene_.uiBackgroundController->init();
    scene_.uiBackButton->setClickedEvent(
        Engine::weakCallback(*this, [this](UI::UniversalButton&) { runHeldFlow(*this, onButtonBackClicked()); }));
    auto& panel = *scene_.uiShopControlPanel;
    panel.setShopClickEvent(Engine::weakCallback(*this, [this] { onShopClicked(); }));
    panel.setCoinsCount(managers_.internalDataManager->getCoinsCount());
    panel.init();
    panel.lockButton();
    scene_.uiContainer->init();
    scene_.uiGiftScreen->init();
    // While a change is due the player waits for it: the scene leaves by itself.
    if (managers_.backgroundsManager->getIsNeedChangeBackground()) {
        isChangingBackground_ = true;
        scene_.uiBackButton->setIsEnable(false);
        scene_.uiContainer->lockInput();
    }
    showScene();
    co_return;
}

void Backgrounds::onSceneShown() { runHeldFlow(*this, onSceneShownAsync()); }

Engine::Async<void> Backgrounds::onSceneShownAsync() {
    for (auto* element : scene_.uiEADs) element->showAnim();
    scene_.uiContainer->showAnim();
    co_await managers_.timeManager->addTask(sceneChangeDelay);
    auto& catalogue = *managers_.backgroundsManager;
    if (!catalogue.getIsNeedChangeBackground()) co_return;
    // Due only until the chest opens: a later visit from the menu only browses.
    catalogue.setIsNeedChangeBackground(false);
    scene_.uiContainer->doGift(*this, [this] { onChestJumpEnded(); });
}

void Backgrounds::onChestJumpEnded() {
    const auto& catalogue = *managers_.backgroundsManager;
    // The block the level just won belongs to the pack of the level before the highest.
    const int wonLevel = managers_.internalDataManager->getMaxLevelNumber() - 1;
    const int levels = catalogue.getPackLevelsCountPerBackground(catalogue.getPackIndexByLevelNumber(wonLevel));
    scene_.uiGiftScreen->pushClosedEvent(Engine::weakCallback(*this, [this] { onGiftWindowClosed(); }));
    // Shown only: the level paid both at its victory.
    scene_.uiGiftScreen->show(UI::Gift::GiftScreen::Type::background,
                              {Enums::GiftType::experience, Constants::experienceCountForBackgroundLevel * levels},
                              {Enums::GiftType::coins, Constants::coinsCountForBackgroundLevel * levels});
}

void Backgrounds::onGiftWindowClosed() {
    if (managers_.firebaseAnalyticsManager) managers_.firebaseAnalyticsManager->backgroundGiftReceived();
    scene_.uiShopControlPanel->setCoinsCount(managers_.internalDataManager->getCoinsCount());
    runHeldFlow(*this, changeBackground());
}

void Backgrounds::hideElements() {
    for (auto* element : scene_.uiEADs) element->hideAnim();
    scene_.uiContainer->hideAnim();
}

Engine::Async<void> Backgrounds::changeBackground() {
    hideElements();
    co_await managers_.timeManager->addTask(sceneChangeDelay);
    // Without a next picture the change runs with none; the catalogue still moves on.
    scene_.uiBackgroundController->changeBackground(
        managers_.backgroundsManager->getNextBackgroundSprite(),
        Engine::weakCallback(*this, [this] { runHeldFlow(*this, onChangeBackgroundEnded()); }));
}

Engine::Async<void> Backgrounds::onChangeBackgroundEnded() {
    managers_.backgroundsManager->onNextBackgroundApplied();
    if (isLeaving_) co_return;
    isLeaving_ = true;
    ++sceneChangesCount_;
    co_await loadSceneAsync("MainMenu");
}

Engine::Async<void> Backgrounds::onButtonBackClicked() {
    // One scene change a visit; while a gift is on its way the scene leaves by itself.
    if (isLeaving_ || isChangingBackground_) co_return;
    isLeaving_ = true;
    ++sceneChangesCount_;
    hideElements();
    co_await managers_.timeManager->addTask(sceneChangeDelay);
    co_await loadSceneAsync("MainMenu");
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
