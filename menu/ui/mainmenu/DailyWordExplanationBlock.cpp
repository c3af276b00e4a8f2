/*
 * Lays out the explanation's text and its two chests, and passes the window's calls on to the
 * first one. That chest plays the progress and the prize and reports the gift; the second waits
 * hidden until swapFocus puts it in the first one's place.
 */
#include "menu/ui/mainmenu/DailyWordExplanationBlock.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "ui/Style.h"

namespace Korvalin::Lumetria::Game::UI::MainMenu {

void DailyWordExplanationBlock::postInit() {
    UniversalWindowBlock::postInit();
    // A sentence: set at the captions' size, shrunk to its block no further than their minimum.
    if (parts_.uiTextExplanation) {
        parts_.uiTextExplanation->setFontSizeMax(Style::captionTextSize);
        parts_.uiTextExplanation->setFontSizeMin(Style::minCaptionTextSize);
    }
    // A block 1000 wide gives 190.3; init then divides by the skeleton's factor of 0.6, so each
    // chest is drawn about 317 wide.
    const float chestWidth = blockWidth_ * giftWidthPercent / 100.0f;
    if (parts_.uiChest) parts_.uiChest->init(chestWidth);
    if (parts_.uiChest2) {
        parts_.uiChest2->init(chestWidth);
        parts_.uiChest2->getObject()->setActive(false);
    }
}

void DailyWordExplanationBlock::setGiftEvent(const Engine::Component& owner, DailyWordChest::GiftEvent handler) {
    // Only the first chest gets the handler, since it is the one doAnimCompleteProgress plays.
    if (parts_.uiChest) parts_.uiChest->setGiftEvent(owner, std::move(handler));
}

void DailyWordExplanationBlock::doAnimUpdateProgress() {
    if (parts_.uiChest) parts_.uiChest->doAnimUpdateProgress();
}

void DailyWordExplanationBlock::doAnimCompleteProgress() {
    if (parts_.uiChest) parts_.uiChest->doAnimCompleteProgress();
}

void DailyWordExplanationBlock::swapFocus() {
    if (parts_.uiChest) parts_.uiChest->getObject()->setActive(false);
    if (parts_.uiChest2) parts_.uiChest2->getObject()->setActive(true);
}

} // namespace Korvalin::Lumetria::Game::UI::MainMenu
