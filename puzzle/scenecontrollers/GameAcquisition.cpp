#include "puzzle/scenecontrollers/Game.h"

#include "data/localization/Manager.h"
#include "engine/core/Log.h"
#include "engine/core/WeakCallback.h"
#include "frame/base/HeldFlow.h"
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsWindow.h"
#include "services/advertisement/Manager.h"
#include "shop/ShopScreen.h"

namespace Korvalin::Lumetria::Game::SceneControllers {

using UI::Game::AcquisitionAdditionalWordsWindow;

void Game::initAcquisitionAdditionalWordsWindow() {
    if (auto* window = board_->getAcquisitionAdditionalWordsWindow()) window->setCallbackInterface(this);
}

bool Game::showAcquisitionAdditionalWordsWindow() {
    if (foundAdditionalWords_.size() >= additionalWords_.size()) return false;
    auto* window = board_->getAcquisitionAdditionalWordsWindow();
    if (!window) {
        // The words are not lost to the player: the victory counts the found ones as ever.
        Engine::Log::error("SceneControllers.Game: the scene has no offer of the unfound hidden words");
        return false;
    }
    window->setAllWords(level_->getAdditionalWords());
    window->setFoundWords(acquisitionFoundWords_);
    window->prepareWords();
    window->setReasonOfShowing(AcquisitionAdditionalWordsWindow::ReasonOfShowing::first);
    window->showAnim();
    return true;
}

void Game::requiestCoins(int count) {
    // The price is the offer's to check again when it comes back.
    (void)count;
    openShopForAcquisition();
}

// The offer comes after the victory, so the play's shop route (which the victory shuts)
// is not the one: the scene is hidden already and the shop opens over it at once.
void Game::openShopForAcquisition() {
    auto* shopScreen = board_->getShopScreen();
    if (!shopScreen || isShopOpened_ || isSceneChangeStarted_) {
        // The offer hid to ask for coins: without the shop it comes straight back.
        Engine::Log::error("SceneControllers.Game: the shop cannot open for the offer; the offer comes back");
        onAcquisitionShopReturned();
        return;
    }
    isShopOpened_ = true;
    shopScreen->addFullProducts();
    shopOpeningReason_ = ShopOpeningReason::acquisitionAdditionalWords;
    shopScreen->show(false);
}

void Game::onAcquisitionShopReturned() {
    shopOpeningReason_ = ShopOpeningReason::none;
    auto* window = board_->getAcquisitionAdditionalWordsWindow();
    if (!window) return;
    window->setReasonOfShowing(AcquisitionAdditionalWordsWindow::ReasonOfShowing::afterShop);
    window->showAnim();
}

void Game::advertising() {
    managers_.advertisementManager->showRewarded(
        Managers::Advertisement::RewardedActionID::acquisitionAdditionalWords,
        Engine::weakCallback(*this, [this](Managers::Advertisement::RewardedActionID, Managers::Advertisement::ShowResult result) {
            onAcquisitionAdvertisingEnded(result);
        }));
}

void Game::onAcquisitionAdvertisingEnded(Managers::Advertisement::ShowResult result) {
    using Managers::Advertisement::ShowResult;
    if (result != ShowResult::ok) {
        const std::string& text =
            getInterfaceText(result == ShowResult::skipped ? "advertising.skipped" : "advertising.unavailable");
        if (!text.empty()) board_->showBanner(text);
    }
    auto* window = board_->getAcquisitionAdditionalWordsWindow();
    if (!window) return;
    window->setReasonOfShowing(result == ShowResult::ok ? AcquisitionAdditionalWordsWindow::ReasonOfShowing::afterAdvertisingSuccess
                                                        : AcquisitionAdditionalWordsWindow::ReasonOfShowing::afterAdvertisingError);
    window->showAnim();
}

void Game::exit(bool isAllWordsOpened) {
    // Next, the countdown's end and the frame's close all lead here: one scene change.
    if (acquisitionExitsCount_ > 0) return;
    ++acquisitionExitsCount_;
    auto& data = model();
    // The experience and the tournament lines of the victory give way to what the offer paid.
    data.clearVictoryPrizes();
    data.addVictoryPrizes(Enums::Victory::PrizeType::coins, earnedCoinsCountOnLevel_);
    const auto words = isAllWordsOpened ? additionalWords_.size() : foundAdditionalWords_.size();
    data.addVictoryPrizes(Enums::Victory::PrizeType::additionalWords, static_cast<int>(words));
    runHeldFlow(*this, loadSceneAsync("Victory"));
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
