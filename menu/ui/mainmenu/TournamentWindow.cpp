/*
 * Fills a tournament's standings table and pays the prize of an ended one. setData keeps the
 * players, and the rows are built from them when the show starts, which also finds the player's
 * place. If setIsLockScroll(true) was called before the show ends, the chest is wired then and
 * flies on the next update; its event leads to onGift, the gift screen and, at that screen's
 * close, grantAsync. grantAsync changes the model, hands the totals on for saving and unlocks the
 * window, so every way through onGift has to end there.
 */
#include "menu/ui/mainmenu/TournamentWindow.h"

#include "data/internaldata/Manager.h"
#include "data/localization/Manager.h"
#include "data/updatedata/Manager.h"
#include "engine/core/Log.h"
#include "engine/core/WeakCallback.h"
#include "frame/base/HeldFlow.h"
#include "menu/interfaces/mainmenu/ITournamentWindowEvent.h"
#include "server/connection/setdata/Function.h"
#include "services/amplitudeanalytics/Manager.h"
#include "ui/gift/GiftScreen.h"
#include "ui/mainmenu/TournamentChest.h"
#include "ui/universallabel/UniversalLabel.h"
#include "ui/universaltable/UniversalTable.h"
#include "ui/universaltimer/UniversalTimer.h"
#include "ui/universalwindow/UniversalWindow.h"

#include <algorithm>
#include <exception>

namespace Korvalin::Lumetria::Game::UI::MainMenu {

using Managers::Tournaments::TournamentType;
using Managers::UpdateData::UpdateDataType;

// Place 1 gives 500 experience, 200 coins and a zipper hint; place 3 gives 400, 100 and a light
// hint; place 10 gives 50 and 50 with no hint. Place 0, which means the player was not in the
// list, gives nothing.
std::vector<Types::GiftDesc> TournamentWindow::getPrizes(int place) {
    if (place < 1 || place > lastPrizePlace) return {};
    const int coins = place <= 2 ? 200 : place <= 6 ? 100 : 50;
    std::vector<Types::GiftDesc> prizes{{Enums::GiftType::experience, 550 - 50 * place}, {Enums::GiftType::coins, coins}};
    if (place == 1) prizes.emplace_back(Enums::GiftType::zipperHint, 1);
    if (place == 2) prizes.emplace_back(Enums::GiftType::hammerHint, 1);
    if (place == 3) prizes.emplace_back(Enums::GiftType::lightHint, 1);
    return prizes;
}

std::string TournamentWindow::getText(const char* id) const {
    auto* texts = localizationManager_ ? localizationManager_ : Managers::Localization::Manager::getInstance();
    return texts && texts->getIsInitialized() ? texts->getText(id) : std::string(id);
}

void TournamentWindow::setData(TournamentType tournamentType, bool isEnded, const std::vector<Types::MainMenu::TournamentPlayer>& players) {
    isEnded_ = isEnded;
    // Only stored here; the table gets its rows in onLogicShowStarted, so new data has to arrive
    // before the show.
    players_ = players;
    const std::shared_ptr<const Engine::Sprite>* titleIcon = nullptr;
    const std::shared_ptr<const Engine::Sprite>* counter = nullptr;
    const char* descriptionID = nullptr;
    switch (tournamentType) {
    case TournamentType::stars:
        titleIcon = &parts_.spriteTitleIconStars;
        counter = &parts_.spriteCounterStars;
        descriptionID = "tournament.textStars";
        break;
    case TournamentType::crosswordWordLetters:
        titleIcon = &parts_.spriteTitleIconCrosswordWordLetters;
        counter = &parts_.spriteCounterCrosswordWordLetters;
        descriptionID = "tournament.textCrosswordWordLetters";
        break;
    case TournamentType::additionalWords:
        titleIcon = &parts_.spriteTitleIconAdditionalWords;
        counter = &parts_.spriteCounterAdditionalWords;
        descriptionID = "tournament.textAdditionalWords";
        break;
    }
    // A type outside the three cases leaves title, description and table as they were, though the
    // players and the ended flag are already replaced.
    if (!titleIcon) return;
    getWindow().setTitleIcon(*titleIcon);
    if (parts_.uiDesc) parts_.uiDesc->setText(getText(descriptionID));
    // Rows kept from one filling to the next: a tournament has its fifty players every time.
    const int pool = std::max(rowPoolSize, static_cast<int>(players.size()));
    // The pool grows past its usual size when needed: 30 players still ask for 50 rows, 60 players
    // ask for 60.
    if (parts_.uiTable) parts_.uiTable->setData(isEnded, *counter, pool, true);
}

void TournamentWindow::setTime(int seconds) {
    if (parts_.uiTimer) parts_.uiTimer->setTime(seconds);
}

void TournamentWindow::setIsLockScroll(bool isLock) {
    // The same flag tells onLogicShowEnded that a prize is due and keeps onLogicHideEnded from
    // marking the result seen.
    isNeedGift_ = isLock;
    if (parts_.uiTable) parts_.uiTable->setIsLockScroll(isLock);
}

void TournamentWindow::onLogicShowStarted() {
    UniversalWindowLogic::onLogicShowStarted();
    if (!parts_.uiTable) return;
    auto& table = *parts_.uiTable;
    table.clear(false);
    table.beginAdd();
    // Reset at every show, so a list without the player cannot keep the place of an earlier
    // tournament.
    playerPlace_ = 0;
    int row = 0;
    for (const auto& player : players_) {
        ++row;
        table.add(player.isCurrentPlayer, player.place, player.name, player.counterScore);
        // The place for the prize is the row's position in the list, counted from 1, not
        // player.place; the order of players_ therefore decides the prize.
        if (player.isCurrentPlayer) playerPlace_ = row;
    }
    table.endAdd();
}

void TournamentWindow::onLogicShowEnded() {
    UniversalWindowLogic::onLogicShowEnded();
    if (parts_.uiTable) parts_.uiTable->focusToCurrentPlayer();
    if (!isNeedGift_) return;
    // Fetched only now, after the rows are built and the table is focused on the player.
    uiChest_ = parts_.uiTable ? parts_.uiTable->getTournamentChest() : nullptr;
    if (!uiChest_) {
        Engine::Log::error("UI::MainMenu::TournamentWindow: a prize is due but the player's row has no chest");
        return;
    }
    uiChest_->setGiftEvent(*this, [this] { onGift(); });
    isWaitingGift_ = true;
}

void TournamentWindow::onUpdate(float deltaTime) {
    UniversalWindowLogic::onUpdate(deltaTime);
    // The frame after the show: the table has placed the player's row by then.
    if (!isWaitingGift_) return;
    // Cleared before the flight starts, so it is started once per show.
    isWaitingGift_ = false;
    if (uiChest_) uiChest_->doAnimCompleteProgress(parts_.uiRectTransformChestParent);
}

void TournamentWindow::onGift() {
    // The chest's part is over; dropping the pointer keeps later code from reaching a row the
    // table may reuse.
    uiChest_ = nullptr;
    giftDescs_ = getPrizes(playerPlace_);
    if (!parts_.uiGiftScreen || giftDescs_.empty()) {
        Engine::Log::error("UI::MainMenu::TournamentWindow: the prize of place " + std::to_string(playerPlace_) + " cannot be shown");
        // Even with nothing to show the grant runs, because it is what lets the window close and
        // scroll again.
        runHeldFlow(*this, grantAsync());
        return;
    }
    // Registered before show, so the close cannot come ahead of its handler. The weak callback
    // does nothing once this window is gone.
    parts_.uiGiftScreen->pushClosedEvent(Engine::weakCallback(*this, [this] { runHeldFlow(*this, grantAsync()); }));
    parts_.uiGiftScreen->show(Gift::GiftScreen::Type::tournament, giftDescs_);
}

Engine::Async<void> TournamentWindow::grantAsync() {
    auto& model = *internalDataManager_;
    Managers::Connection::SetData::Function::Parameters totals;
    auto announce = [this](UpdateDataType type) {
        // Called after the model has changed, so listeners that read the model find the new count.
        if (updateDataManager_) updateDataManager_->call(type);
    };
    for (const auto& gift : giftDescs_) {
        switch (gift.type) {
        case Enums::GiftType::coins:
            // Saves the value the model returns after adding, not the prize's own count; analytics
            // below gets the count alone.
            totals.emplace_back("coins", std::to_string(model.addCoinsCount(gift.count)));
            announce(UpdateDataType::coins);
            if (amplitudeAnalyticsManager_) amplitudeAnalyticsManager_->coinsEarned(Enums::CoinsEarningReason::tournament, gift.count);
            break;
        case Enums::GiftType::lightHint:
            totals.emplace_back("lightHints", std::to_string(model.addHintLightCount(gift.count)));
            announce(UpdateDataType::lightHints);
            break;
        case Enums::GiftType::hammerHint:
            totals.emplace_back("hammerHints", std::to_string(model.addHintHammerCount(gift.count)));
            announce(UpdateDataType::hammerHints);
            break;
        case Enums::GiftType::zipperHint:
            totals.emplace_back("zipperHints", std::to_string(model.addHintZipperCount(gift.count)));
            announce(UpdateDataType::zipperHints);
            break;
        case Enums::GiftType::experience:
            totals.emplace_back("experience", std::to_string(model.addExperienceCount(gift.count)));
            announce(UpdateDataType::experience);
            break;
        // getPrizes never hands out letters, so there is nothing to add here.
        case Enums::GiftType::dailyWordLetter:
            break;
        }
    }
    // The new totals and the result seen as one unit: whole or not at all. A unit that cannot
    // be written is logged and waits for the next save; the window opens all the same.
    if (callback_) co_await callback_->endTournamentViewed(std::move(totals));
    else if (!totals.empty()) (void)co_await Managers::Connection::SetData::Function::callAsync(std::move(totals), 0.0f);
    // The window may have been destroyed during the wait, so no member may be touched before this
    // check.
    if (getIsGone()) co_return;
    setIsCantCloseWindow(false);
    // Also clears isNeedGift_, so the prize no longer counts as due.
    setIsLockScroll(false);
}

void TournamentWindow::onLogicHideEnded() {
    UniversalWindowLogic::onLogicHideEnded();
    // An ended tournament without a due prize is marked seen on closing, with no totals to save.
    // While a prize is still due this is skipped, so the result is not marked seen unpaid.
    if (isEnded_ && !isNeedGift_ && callback_) runHeldFlow(*this, callback_->endTournamentViewed({}));
}

} // namespace Korvalin::Lumetria::Game::UI::MainMenu
