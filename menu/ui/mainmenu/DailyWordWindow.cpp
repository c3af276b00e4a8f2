/*
 * Runs the daily-word window: the start of a word, its countdown, the reveal of new letters, the
 * prize and the change to the next word. On init, doLogic starts the rules' clock and builds the
 * cells. updateProgress later reveals the new letters and, for a complete word, plays the chest,
 * whose gift event leads to onGift, the gift screen and onGiftClosed. The button then means "next"
 * and doNewWord shows the word that the prize already took. The flows suspend often, so they check
 * getIsGone after waiting and before touching members. isNeedShowGift_ and isButtonAsNext_ hold
 * the countdown still in between.
 */
#include "menu/ui/mainmenu/DailyWordWindow.h"

#include "data/awaiters/TimeTaskAwaiter.h"
#include "data/internaldata/Manager.h"
#include "data/localization/Manager.h"
#include "data/time/Manager.h"
#include "data/types/DateTime.h"
#include "engine/core/Log.h"
#include "engine/core/WeakCallback.h"
#include "frame/base/HeldFlow.h"
#include "menu/ui/mainmenu/ButtonDailyWord.h"
#include "menu/ui/mainmenu/DailyWordDescriptionBlock.h"
#include "menu/ui/mainmenu/DailyWordExplanationBlock.h"
#include "menu/ui/mainmenu/DailyWordLettersBlock.h"
#include "meta/dailyword/Rules.h"
#include "server/connection/statistics/FunCollectDailyWord.h"
#include "server/utils/DailyWordUtils.h"
#include "services/firebaseanalytics/Manager.h"
#include "services/utils/NotificationUtils.h"
#include "ui/UniversalButton.h"
#include "ui/gift/GiftScreen.h"
#include "ui/universallabel/UniversalLabel.h"

#include <cstdio>

namespace Korvalin::Lumetria::Game::UI::MainMenu {

using Rules = Managers::DailyWord::Rules;
using Status = Enums::MainMenu::DailyWordProgressStatus;

std::string DailyWordWindow::formatTimerText(const std::string& leadIn, int seconds) {
    std::string text;
    formatTimerText(leadIn, seconds, text);
    return text;
}

void DailyWordWindow::formatTimerText(const std::string& leadIn, int seconds, std::string& text) {
    char time[48];
    // 3661 seconds read "01:01:01"; hours are not wrapped at 24.
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", seconds / 3600, seconds % 3600 / 60, seconds % 60);
    text.assign(leadIn);
    text += ' ';
    text += time;
}

std::string DailyWordWindow::getText(const char* id) const {
    // Until localization is ready the text ID itself is shown.
    return localizationManager_ && localizationManager_->getIsInitialized() ? localizationManager_->getText(id) : std::string(id);
}

bool DailyWordWindow::getIsAvailable() const { return Managers::InternalData::Manager::getIsCreated() && Rules::checkIsAvailable(); }

void DailyWordWindow::onLogicInit() {
    UniversalWindowLogic::onLogicInit();
    runHeldFlow(*this, initAsync());
}

Engine::Async<void> DailyWordWindow::initAsync() {
    isAvailable_ = getIsAvailable();
    if (isAvailable_) {
        if (availableEvent_) {
            // A copy is run, so a handler that replaces or clears availableEvent_ does not destroy
            // the function being executed. The other events below are run the same way.
            AvailableEvent running = availableEvent_;
            running();
        }
        co_await doLogic();
        if (getIsGone()) co_return;
    }
    if (parts_.uiWordExplanationBlock) parts_.uiWordExplanationBlock->setGiftEvent(*this, [this] { runHeldFlow(*this, onGift()); });
    // The flag keeps the button from being wired again if this flow runs once more; the gift
    // handler is simply replaced.
    if (parts_.uiButton && !isButtonWired_) {
        isButtonWired_ = true;
        parts_.uiButton->setClickedEvent(Engine::weakCallback(*this, [this](UniversalButton&) { onButtonClicked(); }));
    }
}

Engine::Async<void> DailyWordWindow::doLogic() {
    // Whoever awaits it, the window stays while its flow is suspended.
    const auto keep = getObject();
    if (parts_.uiLettersBlock) parts_.uiLettersBlock->removeLettersAndClearLetterLists();
    const Rules::Clock clock = co_await Rules::doStartAsync();
    if (getIsGone()) co_return;
    timerSeconds_ = clock.countdown;
    setTimerValue(timerSeconds_);
    auto& model = *internalDataManager_;
    if (parts_.uiLettersBlock) {
        // createLetters appends, and the lists may have been filled while the flow was suspended,
        // so they are emptied again here.
        parts_.uiLettersBlock->clearLetterLists();
        parts_.uiLettersBlock->createLetters(model.getDailyWord(), Utils::DailyWordUtils::getOpenedLetterIndices(),
                                             Utils::DailyWordUtils::getJustOpenedLetterIndices());
    }
    if (parts_.uiDescriptionBlock) parts_.uiDescriptionBlock->setDescription(model.getDailyWord());
    if (parts_.uiLettersBlock) parts_.uiLettersBlock->initLetters();
    // With no time left there is nothing to announce for this word, so the notifications are
    // skipped.
    if (timerSeconds_ > 0) {
        Utils::NotificationUtils::doDailyWordNew();
        Utils::NotificationUtils::doDailyWordOpenedHalfLetters();
        Utils::NotificationUtils::doDailyWordBeforeTimeEnds();
    }
    if (timerEvent_) {
        TimerEvent running = timerEvent_;
        running(clock.elapsed);
    }
}

void DailyWordWindow::setTimerValue(int seconds) {
    // The label and the menu button keep their last text while a gift is due or the button offers
    // the next word.
    if (!isAvailable_ || isNeedShowGift_ || isButtonAsNext_) return;
    // Read once: a language change builds the menu anew.
    if (timerLeadIn_.empty()) timerLeadIn_ = getText("mainMenu.dailyWord.next");
    // Written over the last second's text: a turning second takes no memory.
    formatTimerText(timerLeadIn_, seconds, timerText_);
    if (parts_.uiLabelTimer) parts_.uiLabelTimer->setText(timerText_);
    if (uiButtonDailyWord_) uiButtonDailyWord_->setTime(seconds);
}

Status DailyWordWindow::checkProgress() {
    if (!getIsAvailable() || !Rules::checkHasWord()) return Status::same;
    // Reveals the waiting letters as well as returning the status; without an available window or
    // a word it does neither and answers same.
    if (parts_.uiLettersBlock) parts_.uiLettersBlock->showJustOpenedLetters();
    return Rules::checkProgress();
}

Engine::Async<void> DailyWordWindow::updateProgress() {
    const auto keep = getObject();
    if (!getIsAvailable() || !Rules::checkHasWord()) co_return;
    if (parts_.uiLettersBlock) parts_.uiLettersBlock->showJustOpenedLetters();
    if (Rules::checkIsEveryLetterOpen()) {
        // Set before the first wait, so that a countdown tick during it cannot write over the
        // hidden label.
        isNeedShowGift_ = true;
        if (parts_.uiLabelTimer) parts_.uiLabelTimer->hideText();
        (void)co_await Managers::Connection::Statistics::FunCollectDailyWord::callAsync(0.0f);
        if (getIsGone()) co_return;
        co_await timeManager_->addTask(waitTime);
        if (getIsGone()) co_return;
        // The chest's gift event, wired in initAsync, carries on from here into onGift.
        if (parts_.uiWordExplanationBlock) parts_.uiWordExplanationBlock->doAnimCompleteProgress();
    } else if (Utils::DailyWordUtils::getOpenedLetterIndices().size() != Utils::DailyWordUtils::getPrevOpenedLetterIndices().size()) {
        // The current letters become the previous ones before the wait, so a second call finds
        // equal counts and does not play the chest again. With three letters open and two seen
        // before, it plays once.
        internalDataManager_->setDailyWordPrevOpenedLetters(internalDataManager_->getDailyWordOpenedLetters());
        co_await timeManager_->addTask(waitTime);
        if (getIsGone()) co_return;
        if (parts_.uiWordExplanationBlock) parts_.uiWordExplanationBlock->doAnimUpdateProgress();
    }
}

Engine::Async<void> DailyWordWindow::onGift() {
    // By the time this returns the prize is paid and the next word taken; n is shown both as
    // experience and as coins.
    const int n = co_await Rules::doPrizeAndNextWordAsync();
    // Paid and saved; a window gone with its scene has nothing left to show.
    if (getIsGone()) co_return;
    if (!parts_.uiGiftScreen) {
        Engine::Log::error("UI::MainMenu::DailyWordWindow: no gift screen; the prize is paid and the window goes on");
        onGiftClosed();
        co_return;
    }
    // The closing handler is in place before the screen shows, so its closing cannot be missed.
    parts_.uiGiftScreen->pushClosedEvent(Engine::weakCallback(*this, [this] { onGiftClosed(); }));
    parts_.uiGiftScreen->show(Gift::GiftScreen::Type::dailyWordLetter, {Enums::GiftType::experience, n}, {Enums::GiftType::coins, n});
}

void DailyWordWindow::onGiftClosed() {
    if (parts_.uiWordExplanationBlock) parts_.uiWordExplanationBlock->swapFocus();
    isNeedShowGift_ = false;
    if (Managers::FirebaseAnalytics::Manager::getIsCreated()) Managers::FirebaseAnalytics::Manager::getInstance()->dailyWordGiftReceived();
    setIsCantCloseWindow(false);
    // Takes over from isNeedShowGift_ in holding the countdown, and turns the button's tap from
    // closing the window to starting doNewWord.
    isButtonAsNext_ = true;
    if (parts_.uiButton) {
        parts_.uiButton->setIsLock(false);
        parts_.uiButton->setCaption(getText("mainMenu.dailyWord.buttonNext"));
    }
}

void DailyWordWindow::onButtonClicked() {
    if (isButtonAsNext_) {
        runHeldFlow(*this, doNewWord());
        return;
    }
    hideAnim();
}

void DailyWordWindow::onLogicShowStarted() {
    UniversalWindowLogic::onLogicShowStarted();
    if (!parts_.uiButton) return;
    parts_.uiButton->init();
    // The button stays locked for as long as the window may not be closed; onGiftClosed unlocks
    // it.
    parts_.uiButton->setIsLock(getIsCantCloseWindow());
    parts_.uiButton->setCaption(getText("mainMenu.dailyWord.buttonClose"));
}

void DailyWordWindow::onLogicHideEnded() {
    UniversalWindowLogic::onLogicHideEnded();
    // A window closed while the next word was still on offer moves on to that word all the same.
    if (isButtonAsNext_) runHeldFlow(*this, doNewWord());
}

Engine::Async<void> DailyWordWindow::doNewWord() {
    // Cleared before the wait, so a second tap closes the window instead of starting this flow
    // twice, and the countdown may write again.
    isButtonAsNext_ = false;
    if (parts_.uiButton) parts_.uiButton->setCaption(getText("mainMenu.dailyWord.buttonClose"));
    if (parts_.uiLettersBlock) parts_.uiLettersBlock->hideLetters();
    co_await timeManager_->addTask(waitTime);
    if (getIsGone()) co_return;
    // The prize took the next word already: what is left is to show it.
    if (parts_.uiLabelTimer) parts_.uiLabelTimer->showText();
    if (giftClosedEvent_) {
        GiftClosedEvent running = giftClosedEvent_;
        // The elapsed time is read afresh, since the gift screen and the wait have taken time
        // since the word was changed.
        running(Rules::getElapsedTime(Types::DateTime::utcNow()));
    }
    buildNewWordCells();
}

Engine::Async<std::int64_t> DailyWordWindow::onTimeIsOver() {
    const auto keep = getObject();
    if (parts_.uiLettersBlock) parts_.uiLettersBlock->onTimeIsOver();
    const Rules::Clock clock = co_await Rules::doTimeIsOverAsync();
    // The caller gets the elapsed time even when the window has gone; only the rebuilding of the
    // cells is skipped.
    if (getIsGone()) co_return clock.elapsed;
    buildNewWordCells();
    co_return clock.elapsed;
}

void DailyWordWindow::buildNewWordCells() {
    const auto& word = internalDataManager_->getDailyWord();
    if (parts_.uiLettersBlock) {
        parts_.uiLettersBlock->clearLetterLists();
        // With no opened letters passed, every cell is built closed and no overlay is made,
        // whatever the just-opened set holds. The old word's cells are only forgotten and stay
        // under the block until removeLettersAndClearLetterLists.
        parts_.uiLettersBlock->createLetters(word, {}, Utils::DailyWordUtils::getJustOpenedLetterIndices());
        parts_.uiLettersBlock->initLetters();
        parts_.uiLettersBlock->showLetters();
    }
    if (parts_.uiDescriptionBlock) parts_.uiDescriptionBlock->setDescription(word);
}

} // namespace Korvalin::Lumetria::Game::UI::MainMenu
