/*
 * Keeps the choice of scale in isRightActive_ and lights the two buttons from it. postInit sets up
 * whichever buttons exist; a tap then stores the side, redraws both buttons and reports to the
 * callback, in that order.
 */
#include "menu/ui/rating/ScaleBlock.h"

#include "data/localization/Manager.h"
#include "menu/ui/rating/ScaleButton.h"

namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating {
namespace {

std::string textOf(const Managers::Localization::Manager* texts, const char* id) {
    return texts && texts->getIsInitialized() ? texts->getText(id) : std::string(id);
}

} // namespace

void ScaleBlock::postInit() {
    UniversalWindowBlock::postInit();
    // A block 200 high allows captions of 200 * 37.35 / 100 = 74.7.
    const float textMaxHeight = blockHeight_ * buttonTextMaxHeightPercent / 100.0f;
    if (uiLeftButton_) {
        uiLeftButton_->init(textMaxHeight);
        uiLeftButton_->setClickedEvent([this] { onButtonClicked(false); });
        uiLeftButton_->setText(textOf(localizationManager_, "mainMenu.rating.scale.world"));
    }
    if (uiRightButton_) {
        uiRightButton_->init(textMaxHeight);
        uiRightButton_->setClickedEvent([this] { onButtonClicked(true); });
        uiRightButton_->setText(textOf(localizationManager_, "mainMenu.rating.scale.region"));
    }
    if (uiLeftButton_ && uiRightButton_) ScaleButton::matchCaptionSizes(*uiLeftButton_, *uiRightButton_);
    updateLook();
}

void ScaleBlock::onButtonClicked(bool isRight) {
    isRightActive_ = isRight;
    updateLook();
    if (!scaleChanged_) return;
    // The copy keeps the function alive while it runs, even if the handler calls setScaleChanged
    // and replaces the stored one.
    ScaleChanged running = scaleChanged_;
    running(isRightActive_);
}

void ScaleBlock::updateLook() {
    if (uiLeftButton_) uiLeftButton_->setActive(!isRightActive_);
    if (uiRightButton_) uiRightButton_->setActive(isRightActive_);
}

} // namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating
