/*
 * Runs the hidden-words pop-up from listing the words to paying out its chests. init builds the
 * bar and the list; addWord lengthens the list, and the gap between its length and prevWordsCount_
 * makes the end of the next Show animation start updateProgressAsync. That run moves the bar,
 * whose chests report back through onGift and onGiftMain, and pays the main prize at the full
 * count. Both gift paths end in releaseWindow, which lifts isCantCloseWindow_ and hides the window
 * if it can. justEarnedCoinsCount_ carries the main prize's kind to the gift screen: above zero
 * means coins, zero a light hint.
 */
#include "puzzle/ui/game/hiddenwords/AdditionalWordsWindow.h"

#include "data/awaiters/ProgressBarAwaiter.h"
#include "data/internaldata/Manager.h"
#include "data/updatedata/Manager.h"
#include "engine/core/Log.h"
#include "engine/core/WeakCallback.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "frame/base/HeldFlow.h"
#include "puzzle/interfaces/game/IAdditionalWordsWindow.h"
#include "puzzle/ui/game/hiddenwords/AdditionalWordsIntermediateChest.h"
#include "puzzle/ui/game/hiddenwords/AdditionalWordsMainChest.h"
#include "puzzle/ui/game/hiddenwords/AdditionalWordsProgressBar.h"
#include "puzzle/ui/game/hiddenwords/AdditionalWordsWord.h"
#include "server/connection/setdata/Function.h"
#include "server/connection/statistics/FunAddCoins.h"
#include "meta/dailyword/Rules.h"
#include "services/amplitudeanalytics/Manager.h"
#include "services/firebaseanalytics/Manager.h"
#include "ui/Style.h"
#include "ui/gift/GiftScreen.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>
#include <string>

namespace Korvalin::Lumetria::Game::UI::Game {
namespace {

const std::string showAnimName = "Show";
const std::string hideAnimName = "Hide";
// Share of the list's width between its two columns, and the spacing between lines against
// the font size.
constexpr float columnSpacingShare = 0.0771f;
// Five lines share the list's full height; one such line is also the least height fitToWords
// shrinks the list to.
constexpr float linesPerView = 5.0f;
constexpr float lineSpacingFactor = 0.54f * 0.85f;

// Rebuilds the layout first so that the height read is the current one, then derives the largest
// font from it. The minimum is capped at that size, so it cannot end up above the maximum.
void fitFontToHeight(Engine::UI::Text* text) {
    if (!text) return;
    auto* rect = Engine::UI::RectTransform::of(text->getObject());
    if (!rect) return;
    Engine::UI::LayoutRebuilder::forceRebuildLayoutImmediate(*rect);
    const float fill = Style::lineFillSize(rect->getRect().height);
    text->setFontSizeMax(fill);
    text->setFontSizeMin(std::min(fill, Style::minTextSizeFor(fill)));
}

} // namespace

void AdditionalWordsWindow::init(const Common::LumetriaBase::Level& level,
                                 const std::vector<Common::LetterString>& openedAdditionalWords) {
    internalDataManager_ = Managers::InternalData::Manager::getInstance();
    updateDataManager_ = Managers::UpdateData::Manager::getInstance();
    // The kept token stops a repeated init from adding a second close listener.
    if (parts_.uiButtonClose && !closeToken_) {
        closeToken_ = parts_.uiButtonClose->addClickListener(Engine::weakCallback(*this, [this] { onButtonCloseClicked(); }));
    }
    const int count = static_cast<int>(level.getAdditionalWords().size());
    // uiWords_ holds plain pointers, so it is emptied as soon as the objects behind them are
    // destroyed.
    for (auto* word : uiWords_) {
        if (auto owner = word->getObject()) Engine::Object::destroy(owner);
    }
    uiWords_.clear();
    // Words found earlier count as already shown. With 5 restored and listed, the first showing
    // ends at 5 against 5 and runs nothing; a sixth word makes the next showing run the bar.
    prevWordsCount_ = static_cast<int>(openedAdditionalWords.size());
    if (parts_.uiProgressBar) {
        parts_.uiProgressBar->init(prevWordsCount_, count, AdditionalWordsProgressBar::makeIntermediateChestInfos(count));
        // The handlers can be set only after the bar's init, which makes the chests. Infos without
        // a chest, such as those already reached, are passed over.
        for (const auto& info : parts_.uiProgressBar->getIntermediateChestInfos()) {
            if (info.uiChest) info.uiChest->setGiftEvent(*this, [this] { onGift(); });
        }
        if (auto* chest = parts_.uiProgressBar->getUIMainChest()) chest->setGiftEvent(*this, [this] { onGiftMain(); });
    } else {
        Engine::Log::error("UI::Game::AdditionalWordsWindow: no progress bar; found words pay nothing");
    }
    for (const auto& word : openedAdditionalWords) addWord(word);
    // Letters opened from here on count as new on the main menu's daily word.
    if (internalDataManager_) {
        internalDataManager_->setDailyWordPrevOpenedLetters(internalDataManager_->getDailyWordOpenedLetters());
    }
}

// Leaves prevWordsCount_ alone on purpose of the count: the difference from uiWords_.size() is
// what onAnimEndedEvent looks for. A word that cannot be listed does not enter uiWords_ and so
// does not move the bar either.
void AdditionalWordsWindow::addWord(const Common::LetterString& word) {
    if (!parts_.uiWordTemplate || !parts_.uiRectTransformContent) {
        Engine::Log::error("UI::Game::AdditionalWordsWindow: no word template or list; \"" + word.toString() + "\" is not listed");
        return;
    }
    auto object = Engine::instantiate(parts_.uiWordTemplate, "AdditionalWordsWord", parts_.uiRectTransformContent->getObject());
    auto entry = object->getComponent<AdditionalWordsWord>();
    if (!entry) {
        Engine::Object::destroy(object);
        return;
    }
    entry->setWord(word);
    uiWords_.push_back(entry.get());
}

bool AdditionalWordsWindow::checkNeedToOpenWindow(int foundAdditionalWordsCount) const {
    return parts_.uiProgressBar && parts_.uiProgressBar->checkNeedToOpenWindow(foundAdditionalWordsCount);
}

bool AdditionalWordsWindow::checkNeedToOpenWindowAndSetState(int foundAdditionalWordsCount) {
    return parts_.uiProgressBar && parts_.uiProgressBar->checkNeedToOpenWindowAndSetState(foundAdditionalWordsCount);
}

// A click does nothing while isCantCloseWindow_ is set or while the base window cannot start
// hiding.
void AdditionalWordsWindow::onButtonCloseClicked() {
    if (isCantCloseWindow_ || !checkHideAnimPossibility()) return;
    hideAnim(false);
}

// The interface hears of the hiding when the Hide animation starts, not when it ends, and is told
// whether the window was marked automatic.
void AdditionalWordsWindow::onAnimStartedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) {
    Window::onAnimStartedEvent(animName, requiredTime, isStartingEvent);
    if (animName != hideAnimName || isStartingEvent) return;
    if (additionalWordsWindowInterface_) additionalWordsWindowInterface_->onWindowHide(isAuto_);
}

void AdditionalWordsWindow::onAnimUpdateEvent(const std::string& animName, float elapsedTime, float requiredTime,
                                              bool isStartingEvent) {
    Window::onAnimUpdateEvent(animName, elapsedTime, requiredTime, isStartingEvent);
    // The layout is redone at each update of the Show animation until elapsedTime passes
    // showLayoutTime, then stays as it is.
    if (animName != showAnimName || elapsedTime > showLayoutTime) return;
    layOutShowing();
}

void AdditionalWordsWindow::onAnimEndedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) {
    Window::onAnimEndedEvent(animName, requiredTime, isStartingEvent);
    if (animName != showAnimName || isStartingEvent) return;
    // A showing with nothing new found leaves the bar and the chests alone.
    if (static_cast<int>(uiWords_.size()) == prevWordsCount_) return;
    runHeldFlow(*this, updateProgressAsync());
}

void AdditionalWordsWindow::layOutShowing() {
    if (parts_.uiProgressBar) {
        if (auto* chest = parts_.uiProgressBar->getUIMainChest()) chest->setupPos();
    }
    fitFontToHeight(parts_.uiTextDescription1);
    fitFontToHeight(parts_.uiTextDescription2);
    if (parts_.uiGridLayoutGroup && parts_.uiRectTransformWords) {
        Engine::Vector2 size = parts_.uiRectTransformWords->getRect().size();
        // fitToWords resizes this same rectangle, so its height may already be reduced from an
        // earlier pass. The fixed full height keeps the cells from shrinking with each pass.
        if (parts_.wordsMaxHeight > 0.0f) size.y = parts_.wordsMaxHeight;
        // At a width of 1000 and a height of 500, a cell is 500 - 77.1 = 422.9 wide and 100 high,
        // and the columns stand 77.1 apart. This height is the room the words are measured in;
        // unifyWordsFontSize then replaces it, so it must be set again before each measuring.
        parts_.uiGridLayoutGroup->setCellSize({size.x * 0.5f - columnSpacingShare * size.x, size.y / linesPerView});
        parts_.uiGridLayoutGroup->setSpacing({columnSpacingShare * size.x, 0.0f});
        unifyWordsFontSize();
        // Comes after the font pass, since the list's height depends on the cell height, spacing
        // and padding set there.
        fitToWords();
    }
    if (parts_.uiScrollRect) parts_.uiScrollRect->setVerticalNormalizedPosition(1.0f);
}

// Without a wordsMaxHeight the list and the window keep their sizes. The caller must have checked
// uiRectTransformWords, which is used here unchecked.
void AdditionalWordsWindow::fitToWords() {
    if (parts_.wordsMaxHeight <= 0.0f || !parts_.uiRectTransformContent) return;
    Engine::UI::LayoutRebuilder::forceRebuildLayoutImmediate(*parts_.uiRectTransformContent);
    // A window of few words is no taller than they need, one line's room at least.
    const float listed = parts_.uiRectTransformContent->getRect().height;
    // With a full height of 500, a list of 60 is shown at 100, one of 320 at 320 and one of 800 at
    // 500. With 300 beside the words, the window becomes 400, 620 or 800 high.
    const float shown = std::clamp(listed, parts_.wordsMaxHeight / linesPerView, parts_.wordsMaxHeight);
    parts_.uiRectTransformWords->setSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::vertical, shown);
    if (auto* rect = Engine::UI::RectTransform::of(object())) {
        rect->setSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::vertical, parts_.windowHeightBesideWords + shown);
    }
}

// Gives all the words the size of the one that fits worst. Each is measured in the cell set by
// layOutShowing, the smallest result becomes everyone's maximum, and the grid's lines are then
// closed up to that size. The caller must have checked uiGridLayoutGroup; with no words the grid
// keeps the caller's cells.
void AdditionalWordsWindow::unifyWordsFontSize() {
    if (uiWords_.empty()) return;
    if (parts_.uiRectTransformContent) Engine::UI::LayoutRebuilder::forceRebuildLayoutImmediate(*parts_.uiRectTransformContent);
    float smallest = std::numeric_limits<float>::max();
    for (auto* word : uiWords_) {
        word->updateFontSize();
        smallest = std::min(smallest, word->getFontSize());
    }
    for (auto* word : uiWords_) word->setMaxFontSize(smallest);
    auto& grid = *parts_.uiGridLayoutGroup;
    const float spacing = smallest * lineSpacingFactor;
    auto padding = grid.getPadding();
    padding.top = std::floor(spacing);
    padding.bottom = std::floor(spacing);
    grid.setPadding(padding);
    grid.setCellSize({grid.getCellSize().x, smallest});
    grid.setSpacing({grid.getSpacing().x, spacing});
}

Engine::Async<void> AdditionalWordsWindow::updateProgressAsync() {
    auto* bar = parts_.uiProgressBar;
    if (!bar) co_return;
    // Read before the bar runs, so a word added during the run is not counted here. As
    // prevWordsCount_ takes this same value later, the next showing still sees that word as new.
    const int current = static_cast<int>(uiWords_.size());
    const int max = bar->getMaxProgress();
    // The intermediate chests open while this runs; the main chest is decided on after the shown
    // count has arrived. The target is held to the bar's maximum.
    co_await Awaiters::GameAdditionalWordsProgressBarExtensions::getAwaiter(
        bar->setAnimCurrentProgressAwait(std::min(max, current)));
    auto* chest = bar->getUIMainChest();
    // Short of the full count, or once the prize is paid, the main chest just nods and the new
    // count is remembered.
    if (isCompleted_ || current < max) {
        if (chest) chest->doAnimUpdateProgress();
        prevWordsCount_ = current;
        co_return;
    }
    // Paid once, before anything is awaited, so a second showing cannot pay again.
    isCompleted_ = true;
    if (chest) chest->doAnimCompleteProgress();
    justEarnedCoinsCount_ = coinsPerWord * max;
    std::string name;
    std::string value;
    auto* model = internalDataManager_;
    // 47 words make 94 coins and are paid as coins; 48 make 96, reach the limit of 95 and become
    // one light hint. The zero set here is what onGiftMain and onGiftMainClosed read as a light
    // hint.
    if (justEarnedCoinsCount_ >= lightHintInsteadOfCoinsCount) {
        justEarnedCoinsCount_ = 0;
        name = "lightHints";
        // The number stored is the one the model returns after the change, so the model is updated
        // before the save is sent.
        if (model) value = std::to_string(model->addHintLightCount(1));
    } else {
        if (auto* firebase = Managers::FirebaseAnalytics::Manager::getInstance()) firebase->levelCoinsReceived();
        if (auto* amplitude = Managers::AmplitudeAnalytics::Manager::getInstance()) {
            amplitude->coinsEarned(Enums::CoinsEarningReason::hidden, justEarnedCoinsCount_);
        }
        name = "coins";
        if (model) value = std::to_string(model->addCoinsCount(justEarnedCoinsCount_));
    }
    prevWordsCount_ = current;
    if (!model) {
        Engine::Log::error("UI::Game::AdditionalWordsWindow: no player model; the main chest's prize is not kept");
        co_return;
    }
    // Copied before the awaits below, so the statistics call reports the amount as it was at
    // payment; it is 0 for a light hint.
    const int paidCoins = justEarnedCoinsCount_;
    // The prize and its daily-word letter as one unit: a kill keeps both or neither.
    Managers::Connection::SetData::Function::Parameters values{{std::move(name), std::move(value)}};
    // When no letter can be opened, the prize is stored alone.
    if (auto letter = Managers::DailyWord::Rules::openLetters(1)) values.push_back(std::move(*letter));
    auto storing = storeAsync(std::move(values), std::string("the main chest's prize"));
    co_await storing;
    // The answer is not looked at.
    (void)co_await Managers::Connection::Statistics::FunAddCoins::callAsync(
        Network::Http::Server::Statistics::FunAddCoins::AddType::additionalWords, paidCoins, 0.0f);
}

// Nothing is paid here: updateProgressAsync has already added the prize, and this shows it. For 20
// words that is 40 coins; for 50 words the 100 coins were turned into a light hint.
void AdditionalWordsWindow::onGiftMain() {
    const bool isCoins = justEarnedCoinsCount_ > 0;
    const Types::GiftDesc prize = isCoins ? Types::GiftDesc{Enums::GiftType::coins, justEarnedCoinsCount_}
                                          : Types::GiftDesc{Enums::GiftType::lightHint, 1};
    showGift("the main chest", {prize, {Enums::GiftType::dailyWordLetter, 1}}, &AdditionalWordsWindow::onGiftMainClosed);
}

// Announces the changed coins or light hints only once the gift screen has closed, or at once if
// it could not show.
void AdditionalWordsWindow::onGiftMainClosed() {
    if (updateDataManager_) {
        updateDataManager_->call(justEarnedCoinsCount_ > 0 ? Managers::UpdateData::UpdateDataType::coins
                                                           : Managers::UpdateData::UpdateDataType::lightHints);
    }
    if (auto* firebase = Managers::FirebaseAnalytics::Manager::getInstance()) firebase->additionalWordGiftReceived();
    releaseWindow();
}

void AdditionalWordsWindow::onGift() { runHeldFlow(*this, giftIntermediateAsync()); }

Engine::Async<void> AdditionalWordsWindow::giftIntermediateAsync() {
    // The letter is opened and its save awaited before the gift screen appears. storeAsync logs a
    // failed save instead of passing it on, so the gift is still shown after one.
    co_await openDailyWordLetter(1);
    // One letter is shown even when none could open: the chest's prize is the letter.
    showGift("the chest", {{Enums::GiftType::dailyWordLetter, 1}}, &AdditionalWordsWindow::onGiftIntermediateClosed);
}

// Takes the closing step as a member pointer so that both kinds of chest share the fallbacks.
// Without a screen, or when show throws, closed runs directly; otherwise the window would stay
// locked with no screen left to release it.
void AdditionalWordsWindow::showGift(const std::string& chestName, std::vector<Types::GiftDesc> gifts,
                                     void (AdditionalWordsWindow::*closed)()) {
    if (!parts_.uiGiftScreen) {
        Engine::Log::error("UI::Game::AdditionalWordsWindow: no gift screen; " + chestName + "'s gift is not shown");
        (this->*closed)();
        return;
    }
    // Registered before show, so the handler is in place by the time the screen can close.
    parts_.uiGiftScreen->pushClosedEvent(Engine::weakCallback(*this, [this, closed] { (this->*closed)(); }));
    try {
        parts_.uiGiftScreen->show(Gift::GiftScreen::Type::additionalWords, std::move(gifts));
    } catch (const std::exception& error) {
        Engine::Log::error("UI::Game::AdditionalWordsWindow: " + chestName + "'s gift cannot show: " + error.what());
        (this->*closed)();
    }
}

void AdditionalWordsWindow::onGiftIntermediateClosed() {
    if (auto* firebase = Managers::FirebaseAnalytics::Manager::getInstance()) firebase->additionalWordGiftReceived();
    releaseWindow();
}

// The flag is lifted even if hiding is not possible at this moment, so that the close button can
// hide the window later.
void AdditionalWordsWindow::releaseWindow() {
    isCantCloseWindow_ = false;
    if (checkHideAnimPossibility()) hideAnim(false);
}

// Being static, it needs no window. It returns before touching the daily word when the data
// manager has not been created, and saves nothing when no letter was opened.
Engine::Async<void> AdditionalWordsWindow::openDailyWordLetter(int count) {
    if (!Managers::InternalData::Manager::getIsCreated()) co_return;
    auto letters = Managers::DailyWord::Rules::openLetters(count);
    if (!letters) co_return;
    Managers::Connection::SetData::Function::Parameters values{std::move(*letters)};
    auto storing = storeAsync(std::move(values), std::string("the chest's daily-word letter"));
    co_await storing;
}

// Both parameters are taken by value because the coroutine outlives the caller's expressions: what
// is still read after the await, when a failure is logged. Standard exceptions end here, so a
// caller's flow goes on after a failed save.
Engine::Async<void> AdditionalWordsWindow::storeAsync(Managers::Connection::SetData::Function::Parameters values,
                                                      std::string what) {
    // The answer is not looked at: the data front keeps the values whatever the server says.
    try {
        (void)co_await Managers::Connection::SetData::Function::callAsync(std::move(values), 0.0f);
    } catch (const std::exception& error) {
        // The model keeps them; the next save of the files writes them.
        Engine::Log::error("UI::Game::AdditionalWordsWindow: " + what + " was not saved: " + error.what());
    }
}

} // namespace Korvalin::Lumetria::Game::UI::Game
