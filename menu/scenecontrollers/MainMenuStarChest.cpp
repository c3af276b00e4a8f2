/*
 * Pays the star chest and keeps its progress bar in step with the stars in the model. A difference
 * between the current and the previous star count means stars not yet shown. At the scene's start
 * such stars are left for the later animation, while a full chest without new stars is paid
 * straight away. The animated path fills the bar, pays the prize if the chest is full, and lets
 * the chest's gift event open the gift screen.
 */
#include "menu/scenecontrollers/MainMenu.h"

#include "data/Constants.h"
#include "data/awaiters/ProgressBarAwaiter.h"
#include "data/internaldata/Manager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/WeakCallback.h"
#include "frame/base/HeldFlow.h"
#include "menu/ui/mainmenu/Chest.h"
#include "menu/ui/mainmenu/ChestProgressBar.h"
#include "server/connection/setdata/Function.h"
#include "server/connection/statistics/FunAddCoins.h"
#include "services/amplitudeanalytics/Manager.h"
#include "services/firebaseanalytics/Manager.h"
#include "services/utils/NotificationUtils.h"
#include "engine/ui/RectTransform.h"
#include "ui/gift/GiftScreen.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

namespace Korvalin::Lumetria::Game::SceneControllers {

namespace {

constexpr int maxStars = Constants::chestProgressBarMaxStarsCount;
constexpr int prizeExperience = Constants::chestProgressBarExperienceCountForCompleted;
constexpr int prizeCoins = Constants::chestProgressBarCoinsCountForCompleted;

} // namespace

// Sets up the bar and takes one of three ways. With new stars it shows the old count and leaves
// the rest to updateChestProgressBar; with none and fewer than maxStars it shows the count as it
// is; with none and maxStars or more it pays, then saves the new totals.
Engine::Async<void> MainMenu::initChestProgressBar() {
    auto& bar = *refs_.uiChestProgressBar;
    bar.init();
    if (auto* chest = bar.getUIChest()) {
        chest->setUpdateEvent(*this, [this] { onStarChestUpdateEnded(); });
        chest->setGiftEvent(*this, [this] { onStarChestGiftEnded(); });
    }
    bar.setProgressLimit(maxStars);
    auto& data = model();
    if (data.getStarsCount() != data.getPrevStarsCount()) {
        // The new stars fill the bar once the scene shows.
        bar.setCurrentProgress(data.getPrevStarsCount());
        co_return;
    }
    if (data.getStarsCount() < maxStars) {
        bar.setCurrentProgress(data.getStarsCount());
        co_return;
    }
    // A chest left full is paid at once, without its show.
    if (managers_.firebaseAnalyticsManager) managers_.firebaseAnalyticsManager->starChestCoinsReceived();
    auto values = payStarChest();
    // Read again after the payment, which has taken maxStars off the count.
    bar.setCurrentProgress(data.getStarsCount());
    setExperienceText();
    // Holds the menu's object through the awaits below, since managers_ is read after them.
    const auto keep = getObject();
    try {
        (void)co_await Managers::Connection::SetData::Function::callAsync(std::move(values), 0.0f);
    } catch (const std::exception& error) {
        Engine::Log::error(std::string("SceneControllers.MainMenu: the star chest's prize was not saved: ") + error.what());
    }
    Utils::NotificationUtils::doChestReminder();
    if (managers_.amplitudeAnalyticsManager) managers_.amplitudeAnalyticsManager->coinsEarned(Enums::CoinsEarningReason::chest, prizeCoins);
    (void)co_await Managers::Connection::Statistics::FunAddCoins::callAsync(
        Network::Http::Server::Statistics::FunAddCoins::AddType::mainMenu, prizeCoins, 0.0f);
}

// Starts the animation at most once, and only for stars not yet shown. The flag is set as
// updateChestProgressBar begins, before its first await, so a call during the animation is turned
// away too.
void MainMenu::updateChestProgressBarIfDue() {
    if (isUpdateChestProgressBarCompleted_ || model().getStarsCount() == model().getPrevStarsCount()) return;
    runHeldFlow(*this, updateChestProgressBar());
}

// Changes the model at once and returns the new totals for the caller to save. The previous star
// count is set to what remains, so the paid stars no longer count as new: with maxStars + 3 stars,
// both counts end at 3.
std::vector<std::pair<std::string, std::string>> MainMenu::payStarChest() {
    auto& data = model();
    const int experience = data.addExperienceCount(prizeExperience);
    const int coins = data.addCoinsCount(prizeCoins);
    const int stars = data.subStarsCount(maxStars);
    data.setPrevStarsCount(stars);
    // One unit: the prize and the stars it took land together or not at all.
    return {{"experience", std::to_string(experience)}, {"coins", std::to_string(coins)}, {"stars", std::to_string(stars)}};
}

// Animates the new stars and, when they fill the chest, pays and saves the prize. The lock screen
// goes up before the first await only if a prize is due; onStarChestGiftEnded takes it down again.
Engine::Async<void> MainMenu::updateChestProgressBar() {
    const auto keep = getObject();
    isUpdateChestProgressBarCompleted_ = true;
    const int current = model().getStarsCount();
    auto& bar = *refs_.uiChestProgressBar;
    if (current >= maxStars) refs_.uiRectTransformLockScreen->getObject()->setActive(true);
    // The bar fills no further than its limit. With maxStars + 2 stars it runs to maxStars here,
    // and after the payment it moves to the 2 left over.
    co_await Awaiters::MainMenuChestProgressBarExtensions::getAwaiter(bar.setAnimCurrentProgressAwait(std::min(current, maxStars)));
    // Leaving here has paid nothing and left the previous count as it was, so the stars still
    // count as new in the model.
    if (getObject()->isDestroyed()) co_return;
    auto* chest = bar.getUIChest();
    if (current < maxStars) {
        if (chest) chest->doAnimUpdateProgress();
        model().setPrevStarsCount(current);
        co_return;
    }
    // Paid while the chest opens; the gift screen at its jump's end only shows the prize.
    if (chest) chest->doAnimCompleteProgress();
    if (managers_.firebaseAnalyticsManager) managers_.firebaseAnalyticsManager->starChestCoinsReceived();
    auto values = payStarChest();
    bar.setAnimCurrentProgress(model().getStarsCount());
    try {
        const bool isSaved = (co_await Managers::Connection::SetData::Function::callAsync(std::move(values), 0.0f)).checkSuccess();
        if (!isSaved) Engine::Log::error("Error!");
    } catch (const std::exception& error) {
        // The model keeps the prize; the next save of the files writes it.
        Engine::Log::error(std::string("SceneControllers.MainMenu: the star chest's prize was not saved: ") + error.what());
    }
    // Reached after a failed save as well, because the coins are in the model by then.
    if (managers_.amplitudeAnalyticsManager) managers_.amplitudeAnalyticsManager->coinsEarned(Enums::CoinsEarningReason::chest, prizeCoins);
    (void)co_await Managers::Connection::Statistics::FunAddCoins::callAsync(
        Network::Http::Server::Statistics::FunAddCoins::AddType::mainMenu, prizeCoins, 0.0f);
}

void MainMenu::onStarChestUpdateEnded() {}

// Follows the chest's gift animation. The closed handler is pushed before the screen shows, so it
// is in place whenever the player closes it. The amounts passed are the constants that
// payStarChest has added.
void MainMenu::onStarChestGiftEnded() {
    refs_.uiRectTransformLockScreen->getObject()->setActive(false);
    refs_.uiGiftScreen->pushClosedEvent(Engine::weakCallback(*this, [this] { onStarChestGiftWindowClosed(); }));
    refs_.uiGiftScreen->show(UI::Gift::GiftScreen::Type::chest, {Enums::GiftType::experience, prizeExperience},
                             {Enums::GiftType::coins, prizeCoins});
}

void MainMenu::onStarChestGiftWindowClosed() {
    if (managers_.firebaseAnalyticsManager) managers_.firebaseAnalyticsManager->starChestGiftReceived();
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
