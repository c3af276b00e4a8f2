/*
 * Shows the coin count, reports a tap on the shop and decides when the free-coins mark is up. The
 * mark needs a rewarded ad that is ready and enough time since the last free coins. init reads the
 * ad state, subscribes to its changes and makes the first check; after that onUpdate repeats the
 * check about once a second while the mark is hidden, and the timer rests while it is up.
 */
#include "shop/ShopControlPanel.h"

#include "data/Constants.h"
#include "data/internaldata/Manager.h"
#include "data/types/DateTime.h"
#include "data/utils/ScreenUtils.h"
#include "engine/core/WeakCallback.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/advertisement/Manager.h"
#include "shop/ExclamationMark.h"

#include <string>

namespace Korvalin::Lumetria::Game::UI::Shop {

using Managers::Advertisement::RewardedActionID;

ShopControlPanel::ShopControlPanel(Engine::UI::Text* uiTextCoins, Settings settings)
    : ShopControlPanel(Parts{uiTextCoins, nullptr, nullptr, nullptr}, std::move(settings)) {}

ShopControlPanel::ShopControlPanel(Parts parts, Settings settings)
    : EmergenceAndDisappearance(Effect{shopControlPanelName}, std::move(settings)), parts_(parts) {}

void ShopControlPanel::init() {
    EmergenceAndDisappearance::init();
    advertisementManager_ = Managers::Advertisement::Manager::getInstance();
    internalDataManager_ = Managers::InternalData::Manager::getInstance();
    if (advertisementManager_) {
        isAdvertisementReady_ = advertisementManager_->getIsShowRewardedReady(RewardedActionID::shop);
        advertisementManager_->addPreparationRewardedEvent(
            RewardedActionID::shop, Engine::weakCallback(*this, [this](RewardedActionID, bool isShowReady) {
                isAdvertisementReady_ = isShowReady;
                onTimerTick();
            }));
    }
    // Bound once: a second init must not make one tap open the shop twice.
    if (!isButtonsBound_) {
        isButtonsBound_ = true;
        for (Engine::UI::Button* button : {parts_.uiButtonAll, parts_.uiButtonShop}) {
            if (button) button->addClickListener(Engine::weakCallback(*this, [this] { onShopClicked(); }));
        }
    }
    if (parts_.uiTextCoins && parts_.uiTextCoins->getFontSize() > static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().y)) {
        parts_.uiTextCoins->setFontSize(static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().y));
    }
    onTimerTick();
}

void ShopControlPanel::onShopClicked() {
    // The handler checks the lock itself, so a click that still arrives after the buttons are
    // disabled does nothing.
    if (isButtonLocked_) return;
    if (shopClickEvent_) shopClickEvent_();
}

void ShopControlPanel::onUpdate(float deltaTime) {
    EmergenceAndDisappearance::onUpdate(deltaTime);
    if (!isTimerEnabled_) return;
    timerProgress_ += deltaTime;
    if (timerProgress_ < 1.0f) return;
    // Keeps the remainder: 0.98 + 0.05 gives a tick and leaves 0.03. It has to come before the
    // tick, which may reset the progress to zero through stopTimer; taken off afterwards it would
    // leave -1.
    timerProgress_ -= 1.0f;
    onTimerTick();
}

void ShopControlPanel::setCoinsCount(int coinsCount) {
    coinsCount_ = coinsCount;
    if (parts_.uiTextCoins) parts_.uiTextCoins->setText(std::to_string(coinsCount));
}

void ShopControlPanel::lockButton() {
    isButtonLocked_ = true;
    for (Engine::UI::Button* button : {parts_.uiButtonAll, parts_.uiButtonShop}) {
        if (button) button->setInteractable(false);
    }
}

// Does not check the time: if the last use was not yet recorded, the next tick can bring the mark
// back.
void ShopControlPanel::disableExclamationMark() {
    showExclamationMark(false);
    startTimer();
    callExclamationMarkEvent(false);
}

void ShopControlPanel::startTimer() {
    // Without this return, the call from each tick would throw away the remainder onUpdate keeps.
    if (isTimerEnabled_) return;
    isTimerEnabled_ = true;
    timerProgress_ = 0.0f;
}

void ShopControlPanel::stopTimer() {
    isTimerEnabled_ = false;
    timerProgress_ = 0.0f;
}

void ShopControlPanel::onTimerTick() {
    bool isEnabled = false;
    if (isAdvertisementReady_ && internalDataManager_) {
        const auto elapsed = Types::DateTime::utcNow().secondsSince(internalDataManager_->getShopCoinsForAdvertisingLastUsedTime());
        // Reaching the interval exactly counts as enough.
        isEnabled = elapsed >= Constants::shopCoinsForAdvertisingTimeInterval;
    }
    showExclamationMark(isEnabled);
    if (isEnabled) stopTimer();
    else startTimer();
    // Sent on each tick, changed or not, so a handler hears false again about every second while
    // the mark stays hidden.
    callExclamationMarkEvent(isEnabled);
}

void ShopControlPanel::showExclamationMark(bool isShown) {
    isExclamationMarkShown_ = isShown;
    if (!parts_.uiExclamationMark) return;
    if (isShown) parts_.uiExclamationMark->show();
    else parts_.uiExclamationMark->hide();
}

void ShopControlPanel::callExclamationMarkEvent(bool isEnabled) {
    if (exclamationMarkEvent_) exclamationMarkEvent_(isEnabled);
}

} // namespace Korvalin::Lumetria::Game::UI::Shop
