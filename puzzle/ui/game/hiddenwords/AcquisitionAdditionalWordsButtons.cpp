/*
 * Runs the buttons of the additional-words offer and passes their taps to a listener. postInit()
 * wires the four buttons and picks which are visible, initShow() fills in price, icons and
 * captions, and setFinalState() reduces the block to its last button. The button pointers are
 * checked again in the later steps, because postInit() only logs a missing one and returns. No
 * coins are taken and no advertisement is started here; both are left to the listener.
 */
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsButtons.h"

#include "data/localization/Manager.h"
#include "engine/core/Log.h"
#include "engine/core/WeakCallback.h"
#include "engine/ui/Text.h"
#include "puzzle/interfaces/game/IAcquisitionAdditionalWordsButtonsEvent.h"
#include "services/advertisement/Manager.h"
#include "ui/UniversalButton.h"

#include <exception>
#include <string>

namespace Korvalin::Lumetria::Game::UI::Game {

using Managers::Advertisement::RewardedActionID;

const std::string& AcquisitionAdditionalWordsButtons::getInterfaceText(const char* id) const {
    // The method returns a reference, so the empty fallback has to outlive the call.
    static const std::string none;
    if (!localizationManager_) return none;
    try {
        return localizationManager_->getText(id);
    } catch (const std::exception& error) {
        // A text that can't be fetched is logged and leaves its caption empty instead of stopping
        // the window from showing.
        Engine::Log::error(std::string("UI::Game::AcquisitionAdditionalWordsButtons: ") + error.what());
        return none;
    }
}

void AcquisitionAdditionalWordsButtons::postInit() {
    for (UniversalButton* button : {parts_.uiButtonBuy, parts_.uiButtonAdvertising, parts_.uiButtonBuyOnCenter, parts_.uiButtonNext}) {
        if (!button) {
            Engine::Log::error("UI::Game::AcquisitionAdditionalWordsButtons: the block lacks one of its four buttons");
            return;
        }
        button->init();
    }
    // Both buy buttons share one handler, so they report the same cost whichever of them is
    // visible.
    auto buy = Engine::weakCallback(*this, [this](UniversalButton&) { onButtonBuyClicked(); });
    parts_.uiButtonBuy->setClickedEvent(buy);
    parts_.uiButtonBuyOnCenter->setClickedEvent(buy);
    parts_.uiButtonAdvertising->setClickedEvent(
        Engine::weakCallback(*this, [this](UniversalButton&) { onButtonAdvertisingClicked(); }));
    parts_.uiButtonNext->setClickedEvent(Engine::weakCallback(*this, [this](UniversalButton&) { onButtonNextClicked(); }));
    // The advertisement route stays off the screen; the buy button takes the middle.
    parts_.uiButtonBuy->hide(true);
    parts_.uiButtonAdvertising->hide(true);
    parts_.uiButtonBuyOnCenter->show(true);
    if (parts_.uiTextOr) parts_.uiTextOr->setFontSizeMax(blockHeight_);
}

void AcquisitionAdditionalWordsButtons::initShow() {
    if (!parts_.uiButtonBuy || !parts_.uiButtonAdvertising || !parts_.uiButtonBuyOnCenter || !parts_.uiButtonNext) return;
    // The caption and the amount reported on a tap both come from cost_, so the player is asked
    // for the price on the button, 100 with the present constant.
    cost_ = costCoins;
    const std::string costText = std::to_string(cost_);
    parts_.uiButtonBuy->setCaptionAndIcon(costText, parts_.uiSpriteCoins);
    parts_.uiButtonBuyOnCenter->setCaptionAndIcon(costText, parts_.uiSpriteCoins);
    parts_.uiButtonAdvertising->setOnlyIcon(parts_.uiSpriteAdvertising, advertisingIconWidthPercent);
    if (advertisementManager_) {
        // The button starts out matching the present readiness, and the callback enables it if an
        // advertisement becomes ready later. The callback ignores reports of not being ready.
        parts_.uiButtonAdvertising->setIsEnable(advertisementManager_->getIsShowRewardedReady(RewardedActionID::acquisitionAdditionalWords));
        advertisementManager_->addPreparationRewardedEvent(
            RewardedActionID::acquisitionAdditionalWords, Engine::weakCallback(*this, [this](RewardedActionID, bool isShowReady) {
                if (isShowReady) parts_.uiButtonAdvertising->enable();
            }));
    } else {
        // With no advertisement manager nothing could ever be shown, so the button is switched
        // off.
        parts_.uiButtonAdvertising->disable();
    }
    parts_.uiButtonNext->setCaption(getInterfaceText("acquisitionAdditionalWords.buttons.next"));
    if (parts_.uiTextOr) parts_.uiTextOr->setText(getInterfaceText("acquisitionAdditionalWords.buttons.or"));
}

void AcquisitionAdditionalWordsButtons::setFinalState() {
    if (!parts_.uiButtonBuy || !parts_.uiButtonAdvertising || !parts_.uiButtonBuyOnCenter || !parts_.uiButtonNext) return;
    // Gone at once: a tap on a shrinking buy button must not reach it.
    parts_.uiButtonBuy->hide(true);
    parts_.uiButtonAdvertising->hide(true);
    parts_.uiButtonBuyOnCenter->hide(true);
    parts_.uiButtonNext->show(true);
    parts_.uiButtonNext->setCaption(getInterfaceText("acquisitionAdditionalWords.buttons.next"));
    if (parts_.uiTextOr) parts_.uiTextOr->object()->setActive(false);
}

void AcquisitionAdditionalWordsButtons::onButtonBuyClicked() {
    if (acquisitionAdditionalWordsButtonsEvent_) acquisitionAdditionalWordsButtonsEvent_->onButtonBuyClicked(cost_);
}

// Disabled before the listener is told, so a second tap can't ask for another advertisement. A
// later readiness report enables it again.
void AcquisitionAdditionalWordsButtons::onButtonAdvertisingClicked() {
    parts_.uiButtonAdvertising->disable();
    if (acquisitionAdditionalWordsButtonsEvent_) acquisitionAdditionalWordsButtonsEvent_->onButtonAdvertisingClicked();
}

void AcquisitionAdditionalWordsButtons::onButtonNextClicked() {
    if (acquisitionAdditionalWordsButtonsEvent_) acquisitionAdditionalWordsButtonsEvent_->onButtonNextClicked();
}

} // namespace Korvalin::Lumetria::Game::UI::Game
