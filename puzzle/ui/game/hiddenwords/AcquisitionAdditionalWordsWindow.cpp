/*
 * Builds the offer window and carries it from showing to hiding. create assembles the blocks and
 * gives the window plain pointers to them; the word lists are then set, prepareWords works out the
 * unfound ones, and onLogicShowStarted fills the texts, so the lists must be in place before the
 * window is shown. A tap records a reason and starts hiding, and onLogicHideEnded turns that
 * reason into one call to the scene. isFinalState_ ties the parts together: once the words are
 * paid for or earned it picks the captions, blocks another payment and is what the scene is told
 * on exit.
 */
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsWindow.h"

#include "data/Constants.h"
#include "data/internaldata/Manager.h"
#include "data/localization/Manager.h"
#include "data/utils/ScreenUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/text/Culture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "frame/base/HeldFlow.h"
#include "meta/dailyword/Rules.h"
#include "meta/tournaments/Manager.h"
#include "puzzle/interfaces/game/IAcquisitionAdditionalWordsWindow.h"
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsButtons.h"
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsLetter.h"
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsNotFoundWordsHiddenWord.h"
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsNotFoundWordsOpenedWord.h"
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsNotFoundWordsTable.h"
#include "server/connection/setdata/Function.h"
#include "services/amplitudeanalytics/Manager.h"
#include "services/firebaseanalytics/Manager.h"
#include "ui/ToolkitBuilder.h"
#include "ui/UniversalButton.h"
#include "ui/universallabel/UniversalAdjustableLabel.h"
#include "ui/universallabel/UniversalLabel.h"
#include "ui/universalwindow/UniversalWindow.h"

#include <algorithm>
#include <exception>

namespace Korvalin::Lumetria::Game::UI::Game {
namespace {

using Engine::Vector2;
using Engine::UI::RectTransform;
using Builder = ToolkitBuilder;
using UniversalWindow::UniversalWindowBlock;

constexpr float windowWidth = 850.0f;
constexpr float foundWordsHeightPercent = 12.0f;
constexpr float foundWordsFontPercent = 30.0f;
constexpr float captionHeightPercent = 6.0f;
constexpr float tableHeightPercent = 11.0f;
constexpr float letterHeightPercent = 5.0f;
constexpr float buttonsCaptionHeightPercent = 5.0f;
constexpr float buttonsHeightPercent = 30.0f;
constexpr float timerHeightPercent = 5.0f;
constexpr float blocksSpacing = 22.0f;
constexpr Vector2 buttonSize{400.0f, 110.0f};
// The side buttons stand at x -165 and 165, so their centres are 330 apart and a width of 300
// leaves a gap of 30. At the 400 of the central button they would overlap by 70.
constexpr Vector2 sideButtonSize{300.0f, 110.0f};
constexpr Engine::Color tableColor{0.93f, 0.9f, 0.84f, 1.0f};
// Dark enough to read on the window's cream at the timer's size.
constexpr Engine::Color accentColor{0.66f, 0.29f, 0.04f, 1.0f};

RectTransform& blockRect(RectTransform& content, const std::string& name) {
    return Builder::rect(name, content.getObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}, {0, 0}, {100, 100});
}

// Blocks share the default width and differ only in the share of height passed here.
UniversalWindowBlock::Settings blockSettings(float heightPercent) {
    return UniversalWindowBlock::Settings{nullptr, UniversalWindowBlock::defaultWidthPercent, heightPercent};
}

// With wrapping off and auto sizing on, a long translation gets a smaller font instead of a second
// line. The text sits on a stretched child, while the label component belongs to the block itself.
UniversalLabel::UniversalLabel& label(RectTransform& content, const std::string& name, float heightPercent, Engine::Color color) {
    auto& block = blockRect(content, name);
    auto& textRect = Builder::stretched("Text", block.getObject());
    UniversalLabel::UniversalLabel::Parts parts;
    parts.uiText = &Builder::text(textRect, color);
    parts.uiText->setIsAutoSizing(true);
    parts.uiText->setIsWordWrapping(false);
    return *block.getObject()->addComponent<UniversalLabel::UniversalLabel>(parts, blockSettings(heightPercent));
}

} // namespace

// The blocks are added in the order they appear in the column, so moving a section here moves it
// on screen. The pointers gathered in Parts own nothing; the components belong to their objects.
AcquisitionAdditionalWordsWindow& AcquisitionAdditionalWordsWindow::create(const std::shared_ptr<Engine::Object>& canvas) {
    auto frame = Builder::universalWindow(canvas, windowName, windowWidth);
    auto& content = *frame.content;
    // The lines apart from one another, the window growing with them.
    if (auto column = content.getObject()->getComponent<Engine::UI::VerticalLayoutGroup>()) column->setSpacing(blocksSpacing);
    Parts parts;

    auto& found = blockRect(content, "FoundWords");
    auto& foundText = Builder::stretched("Text", found.getObject());
    UniversalLabel::UniversalAdjustableLabel::Parts foundParts;
    foundParts.uiText = &Builder::text(foundText, Builder::textColor);
    // The found words may need several lines, so this label wraps, unlike the single-line ones
    // made by label.
    foundParts.uiText->setIsWordWrapping(true);
    foundParts.fontSize = foundWordsFontPercent;
    parts.uiLabelFoundWords = found.getObject()
                                  ->addComponent<UniversalLabel::UniversalAdjustableLabel>(foundParts,
                                                                                          blockSettings(foundWordsHeightPercent))
                                  .get();

    parts.uiLabelNotFoundWordsCaption = &label(content, "NotFoundWordsCaption", captionHeightPercent, accentColor);

    auto& table = blockRect(content, "NotFoundWordsTable");
    auto& viewport = Builder::stretched("Viewport", table.getObject());
    Builder::image(viewport, tableColor);
    viewport.getObject()->addComponent<Engine::UI::RectMask>();
    // The container starts with no size, since the number of rows is unknown until the table has
    // its words. The mask on the viewport cuts off the rows that reach beyond it, and the scroll
    // moves the container vertically only.
    auto& container = Builder::rect("Container", viewport.getObject(), {0, 1}, {0, 1}, {0, 1}, {0, 0}, {0, 0});
    auto scroll = table.getObject()->addComponent<Engine::UI::ScrollRect>();
    scroll->setViewport(&viewport);
    scroll->setContent(&container);
    scroll->setHorizontal(false);
    AcquisitionAdditionalWordsNotFoundWordsTable::Parts tableParts;
    tableParts.uiScrollRect = scroll.get();
    tableParts.uiRectTransformContainer = &container;
    // The table receives templates and not finished rows, because the count and length of the
    // words differ from one offer to the next.
    tableParts.uiHiddenWordTemplate = AcquisitionAdditionalWordsNotFoundWordsHiddenWord::stockTemplate(
        Engine::ResourceDatabase::loadSprite("Sprites/Game/AcquisitionLetterCircle"));
    tableParts.uiOpenedWordTemplate = AcquisitionAdditionalWordsNotFoundWordsOpenedWord::stockTemplate();
    parts.uiNotFoundWordsTable = table.getObject()
                                     ->addComponent<AcquisitionAdditionalWordsNotFoundWordsTable>(std::move(tableParts),
                                                                                                 blockSettings(tableHeightPercent))
                                     .get();

    auto& letter = blockRect(content, "Letter");
    auto& letterText = Builder::text(Builder::stretched("Text", letter.getObject()), Builder::textColor);
    letterText.setIsAutoSizing(true);
    letterText.setIsWordWrapping(false);
    parts.uiLetter =
        letter.getObject()->addComponent<AcquisitionAdditionalWordsLetter>(&letterText, blockSettings(letterHeightPercent)).get();

    parts.uiLabelButtonsCaption = &label(content, "ButtonsCaption", buttonsCaptionHeightPercent, Builder::textColor);

    auto& buttons = blockRect(content, "Buttons");
    AcquisitionAdditionalWordsButtons::Parts buttonsParts;
    auto holder = buttons.getObject();
    // The central button covers x from -200 to 200 and the left one from -315 to -15, both at
    // height 95. They are two arrangements of the same row and cannot be shown together.
    buttonsParts.uiButtonBuyOnCenter = &Builder::universalButton(holder, "ButtonBuyOnCenter", {0, 95}, buttonSize, "100", false);
    buttonsParts.uiButtonBuy = &Builder::universalButton(holder, "ButtonBuy", {-165, 95}, sideButtonSize, "100", false);
    buttonsParts.uiButtonAdvertising = &Builder::universalButton(holder, "ButtonAdvertising", {165, 95}, sideButtonSize, "", false);
    auto& orRect = Builder::rect("Or", holder, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 5}, {300, 60});
    buttonsParts.uiTextOr = &Builder::text(orRect, Builder::textColor);
    buttonsParts.uiTextOr->setIsAutoSizing(true);
    buttonsParts.uiButtonNext = &Builder::universalButton(holder, "ButtonNext", {0, -90}, buttonSize,
                                                          "acquisitionAdditionalWords.buttons.next");
    buttonsParts.uiSpriteCoins = Engine::ResourceDatabase::loadSprite("Sprites/UI/Gifts/Coins");
    buttonsParts.uiSpriteAdvertising = Engine::ResourceDatabase::loadSprite("Sprites/UI/Advertisement");
    parts.uiButtons =
        buttons.getObject()->addComponent<AcquisitionAdditionalWordsButtons>(std::move(buttonsParts), blockSettings(buttonsHeightPercent))
            .get();

    parts.uiLabelTimer = &label(content, "Timer", timerHeightPercent, accentColor);

    // The window copies Parts in its constructor, so it is added last, when each pointer has been
    // filled in.
    return *frame.frame->getObject()->addComponent<AcquisitionAdditionalWordsWindow>(windowName, parts);
}

// A missing manager or a throwing lookup gives an empty text, so a lost translation leaves a label
// blank but does not stop the window from opening.
const std::string& AcquisitionAdditionalWordsWindow::getInterfaceText(const char* id) const {
    // The result is returned by reference, so the empty fallback has to outlive the call.
    static const std::string none;
    if (!localizationManager_) return none;
    try {
        return localizationManager_->getText(id);
    } catch (const std::exception& error) {
        Engine::Log::error(std::string("UI::Game::AcquisitionAdditionalWordsWindow: ") + error.what());
        return none;
    }
}

// For the words CAT and DOG the result is line1, a line break, line2, a space, then cat and dog
// parted by a comma. Each word has its own bold tags, so the commas keep the normal weight.
std::string AcquisitionAdditionalWordsWindow::makeFoundWordsText(const std::vector<Common::LetterString>& foundWords,
                                                                 const std::string& none, const std::string& line1,
                                                                 const std::string& line2) {
    if (foundWords.empty()) return none;
    std::string text = line1 + "\n" + line2 + " ";
    for (std::size_t i = 0; i < foundWords.size(); ++i) {
        if (i > 0) text += ", ";
        text += "<b>" + Engine::Culture::toLower(foundWords[i].toString()) + "</b>";
    }
    return text;
}

// Expects seconds of zero or more, which onUpdate ensures by stopping at 0. With 125 the minutes
// are 2 and the rest 5, padded to 2:05.
std::string AcquisitionAdditionalWordsWindow::makeTimerText(const std::string& caption, int seconds) {
    const int minutes = seconds / 60;
    const int rest = seconds % 60;
    return caption + " " + std::to_string(minutes) + ":" + (rest < 10 ? "0" : "") + std::to_string(rest);
}

// Taps come back to this object through the three onButton methods; without this link the buttons
// block has no one to report to.
void AcquisitionAdditionalWordsWindow::onLogicInit() {
    UniversalWindowLogic::onLogicInit();
    if (parts_.uiButtons) parts_.uiButtons->setAcquisitionAdditionalWordsButtonsEvent(this);
}

// Needs both word lists set beforehand. Clearing first lets it be called again without doubling
// the words, and walking allWords_ keeps the level's order. The table gets its own copy, so later
// changes to notFoundWords_ do not reach it.
void AcquisitionAdditionalWordsWindow::prepareWords() {
    notFoundWords_.clear();
    for (const auto& word : allWords_) {
        if (std::find(foundWords_.begin(), foundWords_.end(), word) == foundWords_.end()) notFoundWords_.push_back(word);
    }
    if (parts_.uiNotFoundWordsTable) parts_.uiNotFoundWordsTable->setNotFoundWords(notFoundWords_);
}

void AcquisitionAdditionalWordsWindow::onLogicShowStarted() {
    UniversalWindowLogic::onLogicShowStarted();
    // A reason left from the last hiding would make the buttons ignore taps and would be reported
    // again when the countdown runs out.
    isReasonOfHiding_ = false;

    if (auto* found = parts_.uiLabelFoundWords) {
        // Both spacings follow the screen's height in reference units: at a height of 1920 the
        // line height is -19.2 and the paragraph height 19.2.
        const float screenHeight = static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().y);
        found->setLineHeight(-0.01f * screenHeight);
        found->setParagraphHeight(0.01f * screenHeight);
        found->setText(makeFoundWordsText(foundWords_, getInterfaceText("acquisitionAdditionalWords.foundWords.none"),
                                          getInterfaceText("acquisitionAdditionalWords.foundWords.line1"),
                                          getInterfaceText("acquisitionAdditionalWords.foundWords.line2")));
    }

    bool isTimerContinued = false;
    // Settles the outcome of the trip before any caption is chosen, because the lines below read
    // isFinalState_. Coming back empty-handed lets the old countdown go on; the other cases start
    // a new one.
    switch (reasonOfShowing_) {
    case ReasonOfShowing::afterShop:
        // The shop may be left without buying enough, so the balance is checked again. With 100
        // required, 80 coins change nothing and exactly 100 complete the purchase.
        if (internalDataManager_ && !isFinalState_ && internalDataManager_->getCoinsCount() >= requiredCoinsCount_) {
            // Final in the same step as the payment: nothing can pay twice or leave without the words.
            const int coins = internalDataManager_->subCoinsCount(requiredCoinsCount_);
            isFinalState_ = true;
            runHeldFlow(*this, storePurchaseAsync(coins));
        } else {
            isTimerContinued = true;
        }
        break;
    case ReasonOfShowing::afterAdvertisingSuccess:
        // The advertisement costs no coins, so only the daily-word letter is stored. The check
        // keeps a repeated showing from opening a second letter.
        if (!isFinalState_) {
            isFinalState_ = true;
            runHeldFlow(*this, openDailyWordLetter(requiredDailyWordLettersCount_));
        }
        break;
    case ReasonOfShowing::afterAdvertisingError: isTimerContinued = true; break;
    case ReasonOfShowing::first: break;
    }

    if (parts_.uiLabelNotFoundWordsCaption) {
        parts_.uiLabelNotFoundWordsCaption->setText(getInterfaceText(isFinalState_ ? "acquisitionAdditionalWords.notFoundWords.caption2"
                                                                                   : "acquisitionAdditionalWords.notFoundWords.caption1"));
    }
    if (parts_.uiLetter) parts_.uiLetter->setText(getInterfaceText("acquisitionAdditionalWords.letter"));
    if (parts_.uiLabelButtonsCaption) {
        parts_.uiLabelButtonsCaption->setText(isFinalState_ ? std::string() : getInterfaceText("acquisitionAdditionalWords.buttonsCaption"));
    }
    // The final look is only ever switched on: no method sets isFinalState_ back to false, so one
    // window object serves one offer.
    if (isFinalState_) {
        if (parts_.uiNotFoundWordsTable) parts_.uiNotFoundWordsTable->setFinalState();
        if (parts_.uiButtons) parts_.uiButtons->setFinalState();
    }

    // Continuing keeps timerSeconds_ and the part of a second already gone: a player who left with
    // 12 seconds returns to 12, and cannot gain time by visiting the shop.
    if (isTimerContinued) {
        isTimerEnabled_ = true;
        refreshTimerLabel();
    } else {
        restartTimer();
    }
}

// Used when the purchase happens while the window is already open. onLogicShowStarted sets the
// same blocks for a window that opens in the final state, so a change to one belongs in the other
// too.
void AcquisitionAdditionalWordsWindow::showFinalState() {
    if (parts_.uiLabelNotFoundWordsCaption) {
        parts_.uiLabelNotFoundWordsCaption->setText(getInterfaceText("acquisitionAdditionalWords.notFoundWords.caption2"));
    }
    if (parts_.uiLabelButtonsCaption) parts_.uiLabelButtonsCaption->setText("");
    if (parts_.uiNotFoundWordsTable) parts_.uiNotFoundWordsTable->setFinalState();
    if (parts_.uiButtons) parts_.uiButtons->setFinalState();
}

// Either pays and reveals the words at once, or hides with the cost remembered so that the
// purchase can be completed after the shop.
void AcquisitionAdditionalWordsWindow::onButtonBuyClicked(int cost) {
    // Bought already, or on the way out: a further tap pays nothing.
    if (isFinalState_ || isReasonOfHiding_ || !internalDataManager_) return;
    if (internalDataManager_->getCoinsCount() < cost) {
        isReasonOfHiding_ = true;
        reasonOfHiding_ = ReasonOfHiding::requestCoins;
        // Kept for two later uses: the amount named to the scene when hiding ends, and the price
        // taken if the window is shown again with afterShop.
        requiredCoinsCount_ = cost;
        hideAnim();
        return;
    }
    const int coins = internalDataManager_->subCoinsCount(cost);
    // Final before the save, which may take its whole time-out: Next meanwhile counts every word.
    isFinalState_ = true;
    showFinalState();
    if (auto* firebase = Managers::FirebaseAnalytics::Manager::getInstance()) firebase->additionalWordsBought();
    if (amplitudeAnalyticsManager_) {
        const bool isTournamentAvailable =
            tournamentsManager_ && tournamentsManager_->checkIsTournamentAvailable(internalDataManager_->getLanguageID());
        amplitudeAnalyticsManager_->coinsSpent(internalDataManager_->getLevelNumber(), Enums::CoinsSpendingReason::hiddenbought, cost,
                                               isTournamentAvailable);
    }
    // The window does not wait for the store; the words are already revealed, and storeAsync deals
    // with a failure.
    runHeldFlow(*this, storePurchaseAsync(coins));
}

void AcquisitionAdditionalWordsWindow::onButtonAdvertisingClicked() {
    // The first reason wins: a second tap during the hiding must not replace what the scene will
    // be told.
    if (isReasonOfHiding_) return;
    isReasonOfHiding_ = true;
    reasonOfHiding_ = ReasonOfHiding::advertising;
    hideAnim();
}

// Works the same before and after a purchase, because isFinalState_ is read only when hiding has
// ended.
void AcquisitionAdditionalWordsWindow::onButtonNextClicked() {
    if (isReasonOfHiding_) return;
    isReasonOfHiding_ = true;
    reasonOfHiding_ = ReasonOfHiding::exit;
    hideAnim();
}

void AcquisitionAdditionalWordsWindow::onLogicHideStarted() {
    UniversalWindowLogic::onLogicHideStarted();
    // Stops the countdown during the hiding, so it cannot ask for another one. The seconds left
    // stay in timerSeconds_ for a continued countdown.
    isTimerEnabled_ = false;
}

// The scene is called only here, after the hiding has ended, so whatever it opens next does not
// meet this window still on its way out.
void AcquisitionAdditionalWordsWindow::onLogicHideEnded() {
    UniversalWindowLogic::onLogicHideEnded();
    if (!callbackInterface_) {
        Engine::Log::error("UI::Game::AcquisitionAdditionalWordsWindow: no game scene to go on with");
        return;
    }
    // Without a recorded reason the countdown ran out (or the frame was closed): on as Next.
    if (!isReasonOfHiding_) {
        callbackInterface_->exit(isFinalState_);
        return;
    }
    switch (reasonOfHiding_) {
    case ReasonOfHiding::requestCoins: callbackInterface_->requiestCoins(requiredCoinsCount_); break;
    case ReasonOfHiding::advertising: callbackInterface_->advertising(); break;
    case ReasonOfHiding::exit: callbackInterface_->exit(isFinalState_); break;
    }
}

// Dropping the part of a second already gathered gives the first second its full length, and the
// label shows the new count at once.
void AcquisitionAdditionalWordsWindow::restartTimer() {
    isTimerEnabled_ = true;
    pastTimerTime_ = 0.0f;
    timerSeconds_ = Constants::acquisitionAdditionalWordsWindowTimerSeconds;
    refreshTimerLabel();
}

void AcquisitionAdditionalWordsWindow::refreshTimerLabel() {
    if (parts_.uiLabelTimer) {
        parts_.uiLabelTimer->setText(makeTimerText(getInterfaceText("acquisitionAdditionalWords.timer"), timerSeconds_));
    }
}

void AcquisitionAdditionalWordsWindow::onUpdate(float deltaTime) {
    if (!isTimerEnabled_) return;
    // What exceeds a second is carried over: 0.98 plus a frame of 0.05 gives 1.03, one tick and
    // 0.03 kept. After a frame of 3 seconds one tick is taken now and the remaining 2 on the
    // following frames.
    pastTimerTime_ += deltaTime;
    if (pastTimerTime_ < 1.0f) return;
    // One second per frame at most, however long the frame.
    pastTimerTime_ -= 1.0f;
    timerSeconds_ = std::max(0, timerSeconds_ - 1);
    refreshTimerLabel();
    if (timerSeconds_ > 0) return;
    // Switched off first so that the next frame does not hide again. No reason is recorded, which
    // onLogicHideEnded takes as leaving.
    isTimerEnabled_ = false;
    hideAnim();
}

Engine::Async<void> AcquisitionAdditionalWordsWindow::storePurchaseAsync(int coinsCount) {
    // The coins paid and the daily-word letter they bought land as one unit.
    Managers::Connection::SetData::Function::Parameters values;
    values.emplace_back("coins", std::to_string(coinsCount));
    // Without a letter to open, the coins are stored alone.
    if (auto letters = takeDailyWordLetters(requiredDailyWordLettersCount_)) values.push_back(std::move(*letters));
    co_await storeAsync(std::move(values));
}

Engine::Async<void> AcquisitionAdditionalWordsWindow::openDailyWordLetter(int count) {
    auto letters = takeDailyWordLetters(count);
    // With no letter there is nothing to save, so no call is made. storePurchaseAsync has no such
    // exit because it must store the coins in any case.
    if (!letters) co_return;
    Managers::Connection::SetData::Function::Parameters values;
    values.push_back(std::move(*letters));
    co_await storeAsync(std::move(values));
}

// Exceptions stop here, so both flows that wait on this call end normally and the revealed words
// stay revealed.
Engine::Async<void> AcquisitionAdditionalWordsWindow::storeAsync(Managers::Connection::SetData::Function::Parameters values) {
    try {
        (void)co_await Managers::Connection::SetData::Function::callAsync(std::move(values), 0.0f);
    } catch (const std::exception& error) {
        Engine::Log::error(std::string("UI::Game::AcquisitionAdditionalWordsWindow: the purchase could not be stored: ") + error.what());
    }
}

std::optional<std::pair<std::string, std::string>> AcquisitionAdditionalWordsWindow::takeDailyWordLetters(int count) {
    // An uncreated data manager gives the same empty answer as having no letters, so callers
    // handle a single case.
    if (!Managers::InternalData::Manager::getIsCreated()) return std::nullopt;
    return Managers::DailyWord::Rules::openLetters(count);
}

} // namespace Korvalin::Lumetria::Game::UI::Game
