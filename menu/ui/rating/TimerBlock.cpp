/*
 * Sizes the caption and the timer line from the block's height and writes the time given to it.
 * The layout is worked out in initShow, while setTimer changes the text alone.
 */
#include "menu/ui/rating/TimerBlock.h"

#include "data/localization/Manager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/ui/mainmenu/ButtonDailyWord.h"
#include "ui/Style.h"

namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating {

using Axis = Engine::UI::RectTransform::Axis;

void TimerBlock::initShow() {
    UniversalWindowBlock::initShow();
    const float b = blockHeight_;
    // Both lines share this height: in a block 300 high it is 99.99.
    const float h = b * textHeightPercent / 100.0f;
    if (uiTextDescription_) {
        uiTextDescription_->rectTransform()->setSizeWithCurrentAnchors(Axis::vertical, h);
        uiTextDescription_->setFontSize(Style::lineFillSize(h));
        const bool isText = localizationManager_ && localizationManager_->getIsInitialized();
        uiTextDescription_->setText(isText ? localizationManager_->getText("mainMenu.rating.timer") : std::string("mainMenu.rating.timer"));
    }
    if (uiTextTimer_) {
        auto& rect = *uiTextTimer_->rectTransform();
        // The offset is negative to go down past the caption and the gap: for a height of 300,
        // -99.99 - 80.01 = -180. The x set in the scene is kept.
        rect.setAnchoredPosition({rect.getAnchoredPosition().x, -h - b * textIndentPercent / 100.0f});
        rect.setSizeWithCurrentAnchors(Axis::vertical, h);
        uiTextTimer_->setFontSize(Style::lineFillSize(h));
    }
}

void TimerBlock::setTimer(int seconds) {
    if (uiTextTimer_) uiTextTimer_->setText(ButtonDailyWord::formatTime(seconds));
}

} // namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating
