/*
 * Drives the additional words offer of the loaded "Game" scene and checks its texts, countdown,
 * purchase, row layout and advertisement route. The fixture loads the scene, attaches a recording
 * owner and a recording analytics client, and open() then feeds in the words and shows the window.
 * From there the tests alternate between taps or direct window calls and run(), which moves the
 * clock, and read the outcome from the owner's calls, the player model and the window's getters.
 */
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsWindow.h"

#include "engine/ui/Driver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "puzzle/interfaces/game/IAcquisitionAdditionalWordsWindow.h"
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsButtons.h"
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsNotFoundWordsHiddenWord.h"
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsNotFoundWordsOpenedWord.h"
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsNotFoundWordsTable.h"
#include "server/utils/DailyWordUtils.h"
#include "services/amplitudeanalytics/Manager.h"
#include "support/RecordingAnalytics.h"
#include "ui/UniversalButton.h"
#include "ui/universallabel/UniversalLabel.h"

#include "support/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

using namespace TestSupport::GameSceneTypes;
using Window = Game::UI::Game::AcquisitionAdditionalWordsWindow;

namespace {

// What the offer asked of the game scene.
struct RecordingOwner final : Game::Interfaces::Game::IAcquisitionAdditionalWordsWindow {
    // Calls in order of arrival with the argument folded into the string, so one list comparison
    // checks order, number and arguments: requiestCoins(100) is stored as "requiestCoins:100".
    std::vector<std::string> calls;
    void requiestCoins(int count) override { calls.push_back("requiestCoins:" + std::to_string(count)); }
    void advertising() override { calls.push_back("advertising"); }
    void exit(bool isAllWordsOpened) override { calls.push_back(isAllWordsOpened ? "exit:all" : "exit:found"); }
};

// The offer of the real "Game" scene, shown by the test with its own words and owner. Frames
// of 1/64 s add up to whole seconds exactly.
class AcquisitionWindow : public TestSupport::GameSceneFixture {
protected:
    // A power of two is held by a float without rounding, and so are its sums; a step such as 1/60
    // would drift against the whole seconds the countdown is checked on.
    static constexpr float step = 1.0f / 64.0f;

    // The window can be found only once the scene has loaded, so the owner and the analytics
    // client are attached after that and their lists start empty.
    void SetUp() override {
        prepare("en", 1);
        markLessonsPassed();
        registerGameScenes();
        Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
        ASSERT_TRUE(host.world().loadScene("Game"));
        run(1.0f);
        window = findOne<Window>();
        ASSERT_TRUE(window);
        window->setCallbackInterface(&owner);
        analytics = std::make_shared<TestSupport::RecordingAmplitudeClient>();
        auto* amplitude = Game::Managers::AmplitudeAnalytics::Manager::getInstance();
        ASSERT_TRUE(amplitude);
        amplitude->setClient(analytics);
        amplitude->init(7);
    }
    void run(float seconds) { TestSupport::runSettledFor(host, seconds, step); }
    // prepareWords works out the unfound words from both lists, so the setters come first: {eat,
    // tae} with {tae} found leaves {eat}. The reason is set before showAnim because it decides
    // what the showing does, and the single step lets a frame pass before a test reads the timer.
    void open(std::vector<LetterString> all, std::vector<LetterString> found) {
        window->setAllWords(std::move(all));
        window->setFoundWords(std::move(found));
        window->prepareWords();
        window->setReasonOfShowing(Window::ReasonOfShowing::first);
        window->showAnim();
        host.step(step);
    }
    // The text sits on the block's first child, not on the block itself, so the block must have a
    // child and that child a Text component.
    static Engine::UI::Text& textOf(const Engine::Component& block) {
        return *block.getObject()->getChildren().front()->getComponent<Engine::UI::Text>();
    }
    std::string timerText() const { return textOf(*window->getParts().uiLabelTimer).getText(); }
    // Taps the centre of the button through the UI driver, as a player would. Direct calls such as
    // onButtonBuyClicked skip the button and reach the window even when it could not be tapped.
    void click(const Game::UI::UniversalButton& button) {
        Engine::UI::Driver driver(host, step);
        driver.clickAt(Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(button.object())));
    }
    const Game::UI::Game::AcquisitionAdditionalWordsButtons::Parts& buttons() const {
        return window->getParts().uiButtons->getParts();
    }
    // rfind with position 0 can match only at the start, so this counts entries beginning with
    // "Gold spent" whatever level, value or reason follows.
    int goldSpentEvents() const {
        return static_cast<int>(std::count_if(analytics->calls.begin(), analytics->calls.end(),
                                              [](const std::string& e) { return e.rfind("Gold spent", 0) == 0; }));
    }
    std::shared_ptr<Window> window;
    RecordingOwner owner;
    std::shared_ptr<TestSupport::RecordingAmplitudeClient> analytics;
};

const std::vector<LetterString> fiveWords{"eat", "tae", "ate", "tea", "eta"};

} // namespace

TEST(AcquisitionAdditionalWordsWindowTexts, FoundWordsAndTimer) {
    // With no found words the second argument is the whole text; the other two are not used.
    EXPECT_EQ(Window::makeFoundWordsText({}, "none", "a", "b"), "none");
    // Words come out in lower case however they were spelled, in bold and joined by a comma and a
    // space.
    EXPECT_EQ(Window::makeFoundWordsText({LetterString("Eat"), LetterString("TEA")}, "none", "Nice!", "Found:"),
              "Nice!\nFound: <b>eat</b>, <b>tea</b>");
    EXPECT_EQ(Window::makeTimerText("Ends in", 20), "Ends in 0:20");
    EXPECT_EQ(Window::makeTimerText("Ends in", 9), "Ends in 0:09");
    // 75 s is 1 x 60 + 15. Seconds below ten are padded to two digits, as in 0:09 above.
    EXPECT_EQ(Window::makeTimerText("Ends in", 75), "Ends in 1:15");
}

TEST_F(AcquisitionWindow, TheCountdownRunsTwentyShownSecondsAndTheShopTimeDoesNotCount) {
    open({"eat", "tae"}, {"tae"});
    EXPECT_EQ(window->getNotFoundWords(), std::vector<LetterString>{"eat"});
    EXPECT_EQ(timerText(), "Offer ends in 0:20");
    // The shown number drops only when a full second has passed: at 0.9 s it is still 20, at 1.1 s
    // it is 19.
    run(0.9f);
    EXPECT_EQ(timerText(), "Offer ends in 0:20");
    run(0.2f);
    EXPECT_EQ(timerText(), "Offer ends in 0:19");

    // 5 s in, short of coins: the window hides for the shop and the countdown waits.
    run(3.9f);
    // One coin below the price. The request to the owner still names the full 100, not the single
    // coin lacking.
    model->setCoinsCount(99);
    click(*buttons().uiButtonBuyOnCenter);
    run(1.0f);
    EXPECT_EQ(owner.calls, std::vector<std::string>{"requiestCoins:100"});
    EXPECT_FALSE(window->getIsTimerEnabled());
    const int left = window->getTimerSeconds();
    EXPECT_EQ(left, 15);
    // Longer than the whole offer, so a countdown that ran on behind the shop would have ended by
    // now.
    run(30.0f);
    EXPECT_EQ(window->getTimerSeconds(), left);

    // Back still short: the countdown goes on from where it stood, the purchase does not happen.
    window->setReasonOfShowing(Window::ReasonOfShowing::afterShop);
    window->showAnim();
    host.step(step);
    EXPECT_EQ(timerText(), "Offer ends in 0:" + std::to_string(left));
    EXPECT_EQ(model->getCoinsCount(), 99);
    EXPECT_FALSE(window->getIsFinalState());
    // Stops 0.2 s before the end, where the counter still stands at 1; the 0.4 s that follow take
    // it past zero.
    run(static_cast<float>(left) - 0.2f);
    EXPECT_TRUE(window->getIsTimerEnabled());
    EXPECT_EQ(window->getTimerSeconds(), 1);
    EXPECT_EQ(owner.calls.size(), 1u);
    run(0.4f);
    EXPECT_EQ(window->getTimerSeconds(), 0);
    EXPECT_FALSE(window->getIsTimerEnabled());
    run(1.0f);
    // "exit:found", since nothing was bought. The outer parentheses keep the macro from splitting
    // the braced list at its comma.
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"requiestCoins:100", "exit:found"}));
}

TEST_F(AcquisitionWindow, AHundredCoinsBuyEveryWordAndADailyWordLetterLeavingNone) {
    // Two of the five letters are open beforehand, so the purchase must bring the count to three.
    model->setDailyWord(LetterString("house"));
    model->setDailyWordOpenedLetters("0 1");
    // Exactly the price, the smallest balance that still buys.
    model->setCoinsCount(100);
    open({"eat", "tae"}, {});
    run(1.0f);
    click(*buttons().uiButtonBuyOnCenter);
    // Checked straight after the tap, before run() and settle(), so the charge, the final state
    // and the event must not depend on the save having finished.
    EXPECT_EQ(model->getCoinsCount(), 0);
    EXPECT_TRUE(window->getIsFinalState());
    EXPECT_EQ(goldSpentEvents(), 1);
    EXPECT_NE(std::find(analytics->calls.begin(), analytics->calls.end(),
                        "Gold spent level=1 value=100 reason=hiddenbought tournament=off"),
              analytics->calls.end());
    run(1.0f);
    settle();
    // The revealed words take the circles' place; the daily word has one more letter open.
    const auto* table = window->getParts().uiNotFoundWordsTable;
    ASSERT_EQ(table->getUIOpenedWords().size(), 2u);
    EXPECT_TRUE(table->getUIHiddenWords().empty());
    EXPECT_EQ(table->getUIOpenedWords()[0]->getText().getText(), "Eat");
    EXPECT_EQ(Game::Utils::DailyWordUtils::getOpenedLetterIndices().size(), 3u);
    EXPECT_EQ(savedLevelValue(Game::Managers::Save::FileUtils::getFullCommonFileName().filename().string(), "coins"), "0");
    EXPECT_FALSE(buttons().uiButtonBuyOnCenter->object()->isActiveInHierarchy());
    EXPECT_TRUE(buttons().uiButtonNext->object()->isActiveInHierarchy());

    // The countdown keeps running after a direct purchase and then counts every word.
    run(20.0f);
    // The found list was empty, yet the exit reports all words: bought words count as opened.
    EXPECT_EQ(owner.calls, std::vector<std::string>{"exit:all"});
}

TEST_F(AcquisitionWindow, NinetyNineCoinsOpenTheShopInstead) {
    model->setCoinsCount(99);
    open({"eat"}, {});
    run(1.0f);
    click(*buttons().uiButtonBuyOnCenter);
    run(1.0f);
    EXPECT_EQ(model->getCoinsCount(), 99);
    EXPECT_FALSE(window->getIsFinalState());
    // A refused purchase must not be reported as spending either.
    EXPECT_EQ(goldSpentEvents(), 0);
    EXPECT_EQ(owner.calls, std::vector<std::string>{"requiestCoins:100"});
}

TEST_F(AcquisitionWindow, ASecondTapDuringThePendingSavePaysOnceAndNextCountsEveryWord) {
    // Enough for two purchases, so a second charge would show as 50 instead of 150. With only 100
    // coins the empty balance would stop it and hide the mistake.
    model->setCoinsCount(250);
    open({"eat", "tae"}, {"tae"});
    run(1.0f);
    click(*buttons().uiButtonBuyOnCenter);
    // The save is still on its way: the next taps reach the window before it ends.
    window->onButtonBuyClicked(100);
    click(*buttons().uiButtonBuyOnCenter);
    EXPECT_EQ(model->getCoinsCount(), 150);
    EXPECT_EQ(goldSpentEvents(), 1);
    // Two calls with no frame between them must still give the owner a single exit.
    window->onButtonNextClicked();
    window->onButtonNextClicked();
    run(1.0f);
    EXPECT_EQ(owner.calls, std::vector<std::string>{"exit:all"});
    settle();
    EXPECT_EQ(model->getCoinsCount(), 150);
}

TEST_F(AcquisitionWindow, FiveUnfoundWordsMakeThreeRowsWithTheFifthBottomLeft) {
    open(fiveWords, {});
    run(1.0f);
    const auto* table = window->getParts().uiNotFoundWordsTable;
    const auto& rows = table->getUIHiddenWords();
    ASSERT_EQ(rows.size(), 5u);
    const float width = table->getBlockWidth();
    const float height = table->getBlockHeight();
    const float rowHeight = table->getRowHeight();
    EXPECT_FLOAT_EQ(rowHeight, 0.546f * height);
    EXPECT_FLOAT_EQ(table->getRowSpace(), 0.0625f * height);
    // Three rows have two gaps between them, with no space above the first or below the last.
    EXPECT_FLOAT_EQ(table->getContainerHeight(), 3.0f * rowHeight + 2.0f * table->getRowSpace());
    const float pitch = rowHeight + table->getRowSpace();
    // Word i stands in row i / 2 and column i % 2. Heights are measured from the bottom, so the
    // first row is at two pitches and the fifth word, alone in its row, at zero.
    const Engine::Vector2 expected[] = {{0.0f, 2.0f * pitch}, {0.52f * width, 2.0f * pitch}, {0.0f, pitch},
                                        {0.52f * width, pitch}, {0.0f, 0.0f}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i]->getWord(), fiveWords[i]);
        const Engine::Vector2 at = rows[i]->getRectTransform().getAnchoredPosition();
        EXPECT_NEAR(at.x, expected[i].x, 0.01f);
        EXPECT_NEAR(at.y, expected[i].y, 0.01f);
        // One circle per letter, side by side.
        ASSERT_EQ(rows[i]->getUILetters().size(), 3u);
        EXPECT_NEAR(rows[i]->getUILetters()[2]->getAnchoredPosition().x, 2.0f * rowHeight, 0.01f);
    }
}

TEST_F(AcquisitionWindow, ALongWordShrinksEveryRowAlike) {
    const LetterString longWord("extraordinary");
    open({"eat", longWord, "tea"}, {});
    run(1.0f);
    const auto* table = window->getParts().uiNotFoundWordsTable;
    const float height = table->getBlockHeight();
    // The factor that makes 13 circles of the normal size, 0.546 of the block height, fill one
    // column. The assertion after it makes sure the word really is too wide, as otherwise nothing
    // would shrink.
    const float scale = table->getColumnWidth() / (0.546f * height * static_cast<float>(longWord.getLettersCount()));
    ASSERT_LT(scale, 1.0f);
    EXPECT_NEAR(table->getRowHeight(), 0.546f * height * scale, 0.01f);
    EXPECT_NEAR(table->getRowSpace(), 0.0625f * height * scale, 0.01f);
    for (const auto* row : table->getUIHiddenWords()) {
        EXPECT_NEAR(row->getUILetters().front()->getSizeDelta().y, table->getRowHeight(), 0.01f);
    }
    // The long word's circles end at its column's edge.
    const auto& longRow = *table->getUIHiddenWords()[1];
    // The last of the 13 circles starts at 12 row heights; adding its own width gives 13, the
    // whole column.
    EXPECT_NEAR(longRow.getUILetters().back()->getAnchoredPosition().x + table->getRowHeight(), table->getColumnWidth(), 0.05f);
}

TEST_F(AcquisitionWindow, NextTappedTwiceGoesOnOnce) {
    open({"eat"}, {});
    run(1.0f);
    click(*buttons().uiButtonNext);
    // No run() separates the taps, so the window itself must ignore the second one.
    click(*buttons().uiButtonNext);
    run(1.0f);
    EXPECT_EQ(owner.calls, std::vector<std::string>{"exit:found"});
}

TEST_F(AcquisitionWindow, TheAdvertisementRouteIsBuiltButOffTheScreen) {
    open({"eat"}, {});
    run(1.0f);
    EXPECT_FALSE(buttons().uiButtonAdvertising->object()->isActiveInHierarchy());
    EXPECT_FALSE(buttons().uiButtonBuy->object()->isActiveInHierarchy());
    EXPECT_TRUE(buttons().uiButtonBuyOnCenter->object()->isActiveInHierarchy());
    // Its window side still hides for it and comes back after a failed one counting on.
    window->onButtonAdvertisingClicked();
    run(1.0f);
    EXPECT_EQ(owner.calls, std::vector<std::string>{"advertising"});
    // Compared after the return to show that a failed advertisement goes on from this value and
    // does not start the countdown over.
    const int left = window->getTimerSeconds();
    window->setReasonOfShowing(Window::ReasonOfShowing::afterAdvertisingError);
    window->showAnim();
    host.step(step);
    EXPECT_EQ(window->getTimerSeconds(), left);
    EXPECT_FALSE(window->getIsFinalState());
    window->hideAnim();
    run(1.0f);
    window->setReasonOfShowing(Window::ReasonOfShowing::afterAdvertisingSuccess);
    window->showAnim();
    host.step(step);
    EXPECT_TRUE(window->getIsFinalState());
    // A successful advertisement gives the full 20 s again, whereas a purchase with coins leaves
    // the old countdown running.
    EXPECT_EQ(window->getTimerSeconds(), 20);
}
