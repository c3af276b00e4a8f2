/*
 * Fills the rating table with generated rows once the window has been shown and again after each
 * tab tap. The callbacks set in onLogicInit store the choice in a flag and call refill, which
 * reads both flags and rebuilds the whole list, so a flag must be set before refill runs. The hide
 * clears the table again.
 */
#include "menu/ui/rating/RatingWindow.h"

#include "data/Constants.h"
#include "data/localization/Manager.h"
#include "engine/core/RandomSource.h"
#include "engine/resources/Sprite.h"
#include "menu/ui/rating/PeriodBlock.h"
#include "menu/ui/rating/ScaleBlock.h"
#include "menu/ui/rating/TimerBlock.h"
#include "ui/universaltable/UniversalTable.h"

#include <algorithm>
#include <string>

namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating {

void RatingWindow::onLogicInit() {
    UniversalWindowLogic::onLogicInit();
    if (parts_.uiScaleBlock) parts_.uiScaleBlock->setScaleChanged([this](bool isRight) { onScaleChanged(isRight); });
    if (parts_.uiPeriodBlock) parts_.uiPeriodBlock->setPeriodChanged([this](bool isRight) { onPeriodChanged(isRight); });
}

std::string RatingWindow::getText(const char* id) const {
    // Until the localization manager is ready the id itself is returned, so a row still has a
    // name.
    return localizationManager_ && localizationManager_->getIsInitialized() ? localizationManager_->getText(id) : std::string(id);
}

void RatingWindow::setTimer(int seconds) {
    if (parts_.uiTimerBlock) parts_.uiTimerBlock->setTimer(seconds);
}

void RatingWindow::onLogicShowStarted() {
    // Only the period is reset: the scale chosen last time stays for the next show.
    UniversalWindowLogic::onLogicShowStarted();
    // The tabs come back on this week at every show; the choice follows them.
    isRightPeriodButton_ = false;
}

void RatingWindow::onLogicShowEnded() {
    UniversalWindowLogic::onLogicShowEnded();
    refill();
}

void RatingWindow::onLogicHideEnded() {
    UniversalWindowLogic::onLogicHideEnded();
    if (parts_.uiTable) parts_.uiTable->clear(true);
}

void RatingWindow::onScaleChanged(bool isRightButton) {
    isRightScaleButton_ = isRightButton;
    refill();
}

void RatingWindow::onPeriodChanged(bool isRightButton) {
    isRightPeriodButton_ = isRightButton;
    refill();
}

void RatingWindow::refill() {
    if (!parts_.uiTable) return;
    auto& table = *parts_.uiTable;
    table.clear(false);
    // The larger of the two counts, so the size passed on is the same for either scale.
    const int pool = std::max(Constants::ratingMaxRegionPlayersCount, Constants::ratingMaxWorldPlayersCount);
    // The last argument is true for one pair of choices: region together with this week.
    table.setData(false, parts_.spriteCounterExperience, pool, isRightScaleButton_ && !isRightPeriodButton_);
    const int count = isRightScaleButton_ ? Constants::ratingMaxRegionPlayersCount : Constants::ratingMaxWorldPlayersCount;
    const int you = Engine::RandomSource::range(0, count);
    // In the player's language, as the tournament's standings name them.
    const std::string youName = getText(currentPlayerNameID);
    const std::string playerName = getText(playerNameID) + " ";
    table.beginAdd();
    std::string name;
    // Places count up while scores count down: with a count of 100 the first row has place 1 and
    // score 100, the last has place 100 and score 1. The player's row uses up its number too, so
    // at i = 4 there is no other player numbered 5.
    for (int i = 0; i < count; ++i) {
        const bool isYou = i == you;
        if (!isYou) {
            name = playerName;
            name += std::to_string(i + 1);
        }
        table.add(isYou, i + 1, isYou ? youName : name, count - i);
    }
    table.endAdd();
    table.focusToBegin();
}

} // namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating
