/*
 * Keeps one of two period tabs chosen. Every show puts the left one back without calling
 * periodChanged_, so the owner has to start on the week by itself; later taps swap the tabs first
 * and then report.
 */
#include "menu/ui/rating/PeriodBlock.h"

#include "data/localization/Manager.h"
#include "menu/ui/rating/PeriodButton.h"

namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating {
namespace {

std::string textOf(const Managers::Localization::Manager* texts, const char* id) {
    return texts && texts->getIsInitialized() ? texts->getText(id) : std::string(id);
}

} // namespace

void PeriodBlock::initShow() {
    UniversalWindowBlock::initShow();
    // A share of the block's height: a height of 200 gives 74.7.
    const float textMaxHeight = blockHeight_ * buttonTextMaxHeightPercent / 100.0f;
    // initShow runs at each show, but the tab handlers need setting only once.
    if (!isWired_) {
        isWired_ = true;
        if (uiLeftTab_) uiLeftTab_->setClickEvent([this] { onTabClicked(false); });
        if (uiRightTab_) uiRightTab_->setClickEvent([this] { onTabClicked(true); });
    }
    if (uiLeftTab_) {
        uiLeftTab_->init(textMaxHeight);
        uiLeftTab_->setText(textOf(localizationManager_, "mainMenu.rating.period.week"));
        uiLeftTab_->active();
    }
    if (uiRightTab_) {
        uiRightTab_->init(textMaxHeight);
        uiRightTab_->setText(textOf(localizationManager_, "mainMenu.rating.period.all"));
        uiRightTab_->inactive();
    }
    // Has to follow both setText calls, since the sizes are matched for the captions just set.
    if (uiLeftTab_ && uiRightTab_) PeriodButton::matchCaptionSizes(*uiLeftTab_, *uiRightTab_);
}

void PeriodBlock::onTabClicked(bool isRight) {
    PeriodButton* clicked = isRight ? uiRightTab_ : uiLeftTab_;
    PeriodButton* other = isRight ? uiLeftTab_ : uiRightTab_;
    // The chosen tab takes no taps; a tap that still reaches it changes nothing.
    if (!clicked || clicked->getIsActive()) return;
    clicked->active();
    if (other) other->inactive();
    if (!periodChanged_) return;
    // The copy lets the handler replace periodChanged_ while it runs.
    PeriodChanged running = periodChanged_;
    running(isRight);
}

} // namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating
