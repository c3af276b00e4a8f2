/*
 * Checks the window that lists a level's found additional words, together with its progress bar,
 * chests and gift screen. Words enter through init() when restored and through addWord() when new;
 * a showing then runs the bar from the old count to the new one, the chests it reaches pay into
 * the player model, and the gift screen keeps the window open until the prize is picked up. The
 * fixture steps frames and drains finished work together, so UI state, model and the requests at
 * the loopback server can be checked along the way.
 */
#include "puzzle/ui/game/hiddenwords/AdditionalWordsWindow.h"

#include "data/internaldata/Manager.h"
#include "data/time/Manager.h"
#include "data/updatedata/IUpdateData.h"
#include "data/updatedata/Manager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Driver.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/interfaces/game/IAdditionalWordsWindow.h"
#include "puzzle/scenecontrollers/GameSceneAdditionalWords.h"
#include "puzzle/ui/game/hiddenwords/AdditionalWordsIntermediateChest.h"
#include "puzzle/ui/game/hiddenwords/AdditionalWordsMainChest.h"
#include "puzzle/ui/game/hiddenwords/AdditionalWordsProgressBar.h"
#include "puzzle/ui/game/hiddenwords/AdditionalWordsWord.h"
#include "server/utils/DailyWordUtils.h"
#include "support/FrontsFixture.h"
#include "ui/gift/GiftScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::Enums::GiftType;
using Game::Enums::UI::Anim::VisibilityState;
using Game::Types::GiftDesc;
using Game::UI::Game::AdditionalWordsIntermediateChest;
using Game::UI::Game::AdditionalWordsProgressBar;
using Game::UI::Game::AdditionalWordsWindow;
using Korvalin::Common::LetterString;
using Korvalin::Common::LumetriaBase::Level;

// Sixty frames make a second, which is what the frame count in the bar's timing test rests on.
constexpr float dt = 1.0f / 60.0f;

struct HideRecorder final : Game::Interfaces::Game::IAdditionalWordsWindow {
    // One entry for each hide, true if the showing was automatic. The order tells several showings
    // of one test apart.
    std::vector<bool> hides;
    void onWindowHide(bool isAuto) override { hides.push_back(isAuto); }
};

struct UpdateRecorder final : Game::Managers::UpdateData::IUpdateData {
    // Kinds of update in order of arrival; a test clears the list when only later ones matter to
    // it.
    std::vector<Game::Managers::UpdateData::UpdateDataType> calls;
    void onUpdateData(Game::Managers::UpdateData::UpdateDataType type) override { calls.push_back(type); }
};

// A level of count hidden words "w0", "w1", ... (the window reads only their number and text).
Level levelWith(int count) {
    std::vector<LetterString> words;
    for (int i = 0; i < count; ++i) words.emplace_back("word" + std::to_string(i));
    return Level(LetterString("abc"), Korvalin::Common::CrosswordBase::Crossword({1, 1}, {}), std::move(words));
}

std::vector<LetterString> firstWords(const Level& level, int count) {
    // count must not exceed the number of words in the level, because the end of the range is
    // reached by adding it to begin().
    return {level.getAdditionalWords().begin(), level.getAdditionalWords().begin() + count};
}

// The game scene's window, bar, chests and gift screen on a canvas of their own, over a logged-in
// player model talking to a server on loopback, so what the chests pay reaches its requests.
class AdditionalWordsWindowTest : public TestSupport::FrontsFixture {
protected:
    // The base fixture goes first because the rest relies on its host and model. The layers are
    // built before initElements, and the window is fetched after both; the main chest test repeats
    // this order when it makes a fresh window.
    void SetUp() override {
        FrontsFixture::SetUp();
        Engine::instantiate([](const auto& o) { o->template addComponent<Game::Managers::Time::Manager>(); }, "Time");
        updateData.add(&updates);
        model.setDailyWord(LetterString("apple"));
        canvas = Engine::UI::Canvas::create("Canvas");
        parts.buildLayers(canvas);
        parts.initElements();
        window = parts.getWindow();
        window->setAdditionalWordsWindowInterface(&hides);
        step(2);
    }
    // updates is declared after updateData and so destroyed before it, which is why the listener
    // is taken out here while both still exist.
    void TearDown() override {
        updateData.remove(&updates);
        FrontsFixture::TearDown();
    }

    // Finished asynchronous work is handed over after each frame, so a wait in runUntil can depend
    // on a server reply as well as on an animation.
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            host.step(dt);
            TestSupport::drainCompletions();
        }
    }
    // Adding 0.5 before the cut rounds to the nearest frame, so 1 s gives 60 even if the float
    // quotient falls just short. This overload hides the base fixture's run, which must be called
    // as FrontsFixture::run.
    void run(float seconds) { step(static_cast<int>(seconds / dt + 0.5f)); }
    // The predicate is tested before each step, so a condition that already holds costs no frame,
    // and once more after the last step. The default limit is about 300 frames, after which the
    // caller gets false instead of a hang.
    bool runUntil(const std::function<bool()>& predicate, float seconds = 5.0f) {
        for (int i = 0; i < static_cast<int>(seconds / dt); ++i) {
            if (predicate()) return true;
            step();
        }
        return predicate();
    }
    // Restores a level with its first openedCount words found. addWords takes its words from the
    // copy kept in level_, so init has to come before it.
    void init(const Level& level, int openedCount) {
        level_.emplace(level);
        window->init(*level_, firstWords(*level_, openedCount));
        step();
    }
    // The range is half open: addWords(2, 5) adds the words with index 2, 3 and 4.
    void addWords(int from, int to) {
        for (int i = from; i < to; ++i) window->addWord(level_->getAdditionalWords()[static_cast<std::size_t>(i)]);
    }
    // Marks the showing as automatic, which is the value the hide callback reports later. A test
    // of a showing by the player has to set the flag itself.
    void show(bool isCantClose) {
        window->setIsAuto(true);
        window->setIsCantCloseWindow(isCantClose);
        window->showAnim(false);
    }
    AdditionalWordsProgressBar& bar() const { return *window->getProgressBar(); }
    Game::UI::Gift::GiftScreen& gift() const { return *parts.getGiftScreen(); }
    // Counts the chests alive in the world. This can be more than the bar still points to, since
    // an opened chest stays for its animation after the bar has let go of it.
    int chestObjects() {
        return static_cast<int>(host.host().world().findObjectsOfType<AdditionalWordsIntermediateChest>().size());
    }
    // A failed ASSERT leaves only this helper, not the calling test, whose next checks still run.
    // The helper returns void because ASSERT requires it.
    void pickUpGift() {
        ASSERT_TRUE(runUntil([&] { return gift().getIsShown(); }));
        run(1.0f);
        auto button = gift().getObject()->findChild("ButtonPickUp");
        ASSERT_TRUE(button);
        Engine::UI::Driver driver(host.host());
        driver.clickAt(Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(button)));
        ASSERT_TRUE(runUntil([&] { return !gift().getIsShown(); }));
    }
    std::vector<std::string> statisticsCoins() {
        std::vector<std::string> coins;
        for (const auto& request : game.requests("statistics")) {
            // A request lacking the field adds "?" instead of being skipped, so the gap shows up
            // in the comparison.
            if (request.field("actionID") == "1") coins.push_back(request.field("pi2").value_or("?"));
        }
        return coins;
    }

    Game::Managers::UpdateData::Manager updateData;
    UpdateRecorder updates;
    HideRecorder hides;
    std::shared_ptr<Engine::Object> canvas;
    Game::SceneControllers::GameSceneAdditionalWords parts;
    AdditionalWordsWindow* window = nullptr;
    // Empty until init() is called, so each test can choose its own number of words.
    std::optional<Level> level_;
};

TEST(AdditionalWordsProgressBar, PlacesItsChestsByTheHiddenWordCount) {
    struct Case {
        int count;
        std::vector<float> places;
        std::vector<int> thresholds;
    };
    // The places are compared with ==, so these literals must be the very floats that the
    // calculation gives.
    const float third = 0.33333334f;
    const float twoThirds = 0.6666667f;
    // Below 4 words there is no chest, from 4 one, from 8 two and from 12 three. The first
    // threshold is its share of the words rounded up: 10 / 3 = 3.33 gives 4. Later ones go to the
    // nearest whole number, halves to the even one: 13 x 0.5 = 6.5 gives 6, but 15 x 0.5 = 7.5
    // gives 8.
    const std::vector<Case> cases = {
        {0, {}, {}},
        {3, {}, {}},
        {4, {0.5f}, {2}},
        {5, {0.5f}, {3}},
        {7, {0.5f}, {4}},
        {8, {third, twoThirds}, {3, 5}},
        {10, {third, twoThirds}, {4, 7}},
        {12, {0.25f, 0.5f, 0.75f}, {3, 6, 9}},
        {13, {0.25f, 0.5f, 0.75f}, {4, 6, 10}},
        {14, {0.25f, 0.5f, 0.75f}, {4, 7, 10}},
        {15, {0.25f, 0.5f, 0.75f}, {4, 8, 11}},
        {18, {0.25f, 0.5f, 0.75f}, {5, 9, 14}},
        {19, {0.25f, 0.5f, 0.75f}, {5, 10, 14}},
        {22, {0.25f, 0.5f, 0.75f}, {6, 11, 16}},
        {23, {0.25f, 0.5f, 0.75f}, {6, 12, 17}},
    };
    for (const Case& c : cases) {
        auto infos = AdditionalWordsProgressBar::makeIntermediateChestInfos(c.count);
        std::vector<float> places;
        std::vector<int> thresholds;
        for (const auto& info : infos) {
            places.push_back(info.progressBarPercent);
            thresholds.push_back(info.wordsCount);
            // The calculation alone yields places and thresholds; chest objects appear only when a
            // window is initialised with a level.
            EXPECT_EQ(info.uiChest, nullptr);
        }
        EXPECT_EQ(places, c.places) << c.count << " hidden words";
        EXPECT_EQ(thresholds, c.thresholds) << c.count << " hidden words";
    }
}

// A window of one word is no taller than that word needs, the word standing in its middle; with
// more words than five lines hold it reaches its full height and the list scrolls.
TEST_F(AdditionalWordsWindowTest, TheWindowFitsTheLinesItListsAndCentresALoneWord) {
    using Scene = Game::SceneControllers::GameSceneAdditionalWords;
    init(levelWith(24), 1);
    show(false);
    run(1.0f);
    auto* windowRect = Engine::UI::RectTransform::of(window->getObject());
    const float oneWord = windowRect->getRect().height;
    // A loose bound that does not fix the exact height: with one word the window must be shorter
    // than its full height by more than two of the five lines.
    EXPECT_LT(oneWord, Scene::windowHeight - 2.0f * Scene::wordsMaxHeight / 5.0f);
    const auto* word = Engine::UI::RectTransform::of(window->getUIWords().front()->getObject());
    const Engine::Vector2 wordCentre = Engine::UI::Driver::centreOf(*word);
    EXPECT_NEAR(wordCentre.x, Engine::UI::Driver::centreOf(*windowRect).x, 1.0f);
    window->hideAnim(false);
    run(1.0f);

    // The other 23 words arrive while the window is hidden, so the second showing has to work out
    // the height anew.
    addWords(1, 24);
    show(false);
    run(1.5f);
    EXPECT_NEAR(windowRect->getRect().height, Scene::windowHeight, 0.5f);
    auto* words = Engine::UI::RectTransform::of(window->getObject()->findChild("Words"));
    EXPECT_NEAR(words->getRect().height, Scene::wordsMaxHeight, 0.5f);
}

TEST_F(AdditionalWordsWindowTest, ARestoreMakesOnlyTheChestsAboveTheRestoredCount) {
    // Twelve words put chests at 3, 6 and 9. With 5 words restored the first one is already behind
    // the count and is not made.
    init(levelWith(12), 5);
    const auto& infos = bar().getIntermediateChestInfos();
    ASSERT_EQ(infos.size(), 3u);
    EXPECT_EQ(infos[0].uiChest, nullptr);
    EXPECT_NE(infos[1].uiChest, nullptr);
    EXPECT_NE(infos[2].uiChest, nullptr);
    EXPECT_EQ(chestObjects(), 2);
    EXPECT_EQ(bar().getCurrentProgress(), 5);
    EXPECT_EQ(window->getUIWords().size(), 5u);
    // The chest at 3 is gone for good: reaching 3 again would not make the window due.
    EXPECT_FALSE(window->checkNeedToOpenWindow(3));
    // 6 still has its chest and 12 is the full count, where the main chest pays; 7 is neither.
    EXPECT_TRUE(window->checkNeedToOpenWindow(6));
    EXPECT_TRUE(window->checkNeedToOpenWindow(12));
    EXPECT_FALSE(window->checkNeedToOpenWindow(7));
}

TEST_F(AdditionalWordsWindowTest, TheBarRunsForOneSecondAndOpensTheChestAsItsCountReachesIt) {
    // Four words give a single chest at 2, and the restored count of 1 leaves one word to reach
    // it.
    init(levelWith(4), 1);
    // Taken now because the bar clears its pointer when the chest opens, while the chest itself
    // lives on for its animation. The pointer must not be used once the gift is shown, as the
    // chest has left the world by then.
    auto* chest = bar().getIntermediateChestInfos().at(0).uiChest;
    ASSERT_NE(chest, nullptr);
    addWords(1, 2);
    show(window->checkNeedToOpenWindowAndSetState(2));
    EXPECT_TRUE(window->getIsCantCloseWindow());
    ASSERT_TRUE(runUntil([&] { return !bar().getIsCompleted(); }));
    int frames = 0;
    // The limit of 200 frames turns a bar that never arrives into a failed check instead of an
    // endless loop.
    while (bar().getCurrentProgress() < 2 && frames < 200) {
        // The chest waits on the bar until the count reaches it.
        EXPECT_NE(bar().getIntermediateChestInfos()[0].uiChest, nullptr);
        step();
        ++frames;
    }
    // One second at 60 frames, with one frame allowed either way for where the run starts and
    // ends.
    EXPECT_NEAR(frames, 60, 1);
    EXPECT_EQ(bar().getIntermediateChestInfos()[0].uiChest, nullptr);
    auto entry = chest->getSkeleton()->getCurrent(0);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->getAnimationName(), "OnPrize");
    EXPECT_TRUE(bar().getIsCompleted());

    // After its jump the chest leaves and its gift shows one daily-word letter.
    ASSERT_TRUE(runUntil([&] { return gift().getIsShown(); }));
    EXPECT_EQ(chestObjects(), 0);
    EXPECT_EQ(gift().getGifts(), (std::vector<GiftDesc>{{GiftType::dailyWordLetter, 1}}));
    // This is the length of the stored string. Indices in a five-letter word have one digit, so a
    // length of 1 means one open letter; two would read like "0 2", which has length 3.
    EXPECT_EQ(model.getDailyWordOpenedLetters().size(), 1u);
    // The main chest has not paid: two of four words.
    EXPECT_FALSE(window->getIsCompleted());
}

TEST_F(AdditionalWordsWindowTest, ACountPassingTwoChestsInOneShowingOpensBoth) {
    // Eight words put chests at 3 and 5, so going from 2 to 5 passes the first and lands on the
    // second.
    init(levelWith(8), 2);
    addWords(2, 5);
    show(false);
    ASSERT_TRUE(runUntil([&] { return bar().getCurrentProgress() == 5 && bar().getIsCompleted(); }));
    for (const auto& info : bar().getIntermediateChestInfos()) EXPECT_EQ(info.uiChest, nullptr) << info.wordsCount;
    // The count just shown becomes the starting point for the next showing, which keeps the same
    // words from being counted twice.
    EXPECT_EQ(window->getPrevWordsCount(), 5);
}

TEST_F(AdditionalWordsWindowTest, TheMainChestPaysTwoCoinsAWordOrALightHintOnce) {
    struct Case {
        int count;
        int coins;
        int lightHints;
    };
    // Three words pay 3 x 2 = 6 coins and 47 pay 94; at 48 a single light hint replaces the coins.
    // The last two cases stand on either side of that change.
    for (const Case& c : {Case{3, 6, 0}, Case{47, 94, 0}, Case{48, 0, 1}}) {
        SCOPED_TRACE(std::to_string(c.count) + " hidden words");
        // Requests, coins and hints start afresh in each round, so the checks see one payout only.
        // The daily word is not reset, and the three rounds open three of the five letters of
        // "apple".
        game.clearRequests();
        model.setCoinsCount(10);
        model.setHintLightCount(2);
        // A fresh window for each level, as each scene makes its own.
        Engine::Object::destroy(canvas);
        step();
        parts = {};
        canvas = Engine::UI::Canvas::create("Canvas");
        parts.buildLayers(canvas);
        parts.initElements();
        window = parts.getWindow();
        window->setAdditionalWordsWindowInterface(&hides);
        step();
        // Restoring all but the last word leaves the intermediate chests behind the count, so the
        // main chest alone pays in this showing.
        init(levelWith(c.count), c.count - 1);
        addWords(c.count - 1, c.count);
        show(window->checkNeedToOpenWindowAndSetState(c.count));
        EXPECT_TRUE(window->getIsCantCloseWindow());
        ASSERT_TRUE(runUntil([&] { return gift().getIsShown(); }));
        EXPECT_TRUE(window->getIsCompleted());
        EXPECT_EQ(window->getJustEarnedCoinsCount(), c.coins);
        EXPECT_EQ(model.getCoinsCount(), 10 + c.coins);
        EXPECT_EQ(model.getHintLightCount(), 2 + c.lightHints);
        const GiftDesc prize = c.coins > 0 ? GiftDesc{GiftType::coins, c.coins} : GiftDesc{GiftType::lightHint, 1};
        // The gift screen lists its prizes by kind.
        std::vector<GiftDesc> prizes{prize, {GiftType::dailyWordLetter, 1}};
        // The expected list is sorted by the enum value of the type, so the comparison holds
        // whichever of the two kinds comes first.
        std::sort(prizes.begin(), prizes.end(), [](const GiftDesc& a, const GiftDesc& b) { return a.type < b.type; });
        EXPECT_EQ(gift().getGifts(), prizes);
        ASSERT_TRUE(runUntil([&] { return !statisticsCoins().empty(); }));
        // In the light hint round the request is still sent, with "0" for the coins.
        EXPECT_EQ(statisticsCoins(), std::vector<std::string>{std::to_string(c.coins)});
        // The prize and its daily-word letter in one unit.
        auto sent = game.requests("setData");
        ASSERT_EQ(sent.size(), 1u);
        // The new balance is sent, not the gain: 10 + 6 = 16 coins for three words, or 2 + 1 = 3
        // light hints.
        if (c.coins > 0) EXPECT_EQ(sent[0].field("coins"), std::to_string(10 + c.coins));
        else EXPECT_EQ(sent[0].field("lightHints"), "3");
        EXPECT_EQ(sent[0].field("dailyWordOpenedLettersEn"), model.getDailyWordOpenedLetters());

        pickUpGift();
        ASSERT_TRUE(runUntil([&] { return window->getAnimVisibilityState() == VisibilityState::hidden; }));
        EXPECT_FALSE(window->getIsCantCloseWindow());
        // Shown again after the last word, the window pays nothing more.
        window->addWord(LetterString("again"));
        show(false);
        // Well beyond the one second the bar needs, so a second payout would have had time to
        // appear.
        run(2.5f);
        EXPECT_FALSE(gift().getIsShown());
        EXPECT_EQ(model.getCoinsCount(), 10 + c.coins);
        EXPECT_EQ(model.getHintLightCount(), 2 + c.lightHints);
        EXPECT_EQ(statisticsCoins().size(), 1u);
        window->hideAnim(false);
        run(0.5f);
    }
}

TEST_F(AdditionalWordsWindowTest, TheWindowStaysUntilItsGiftClosesAndThenHidesByItself) {
    init(levelWith(3), 2);
    addWords(2, 3);
    show(window->checkNeedToOpenWindowAndSetState(3));
    ASSERT_TRUE(runUntil([&] { return window->getAnimVisibilityState() == VisibilityState::shown; }));
    Engine::UI::Driver driver(host.host());
    auto* close = Engine::UI::RectTransform::of(window->getButtonClose()->getObject());
    // The window is fully shown but locked for this showing, so a tap on its close button must
    // change nothing.
    driver.clickAt(Engine::UI::Driver::centreOf(*close));
    step();
    EXPECT_EQ(window->getAnimVisibilityState(), VisibilityState::shown);
    ASSERT_TRUE(runUntil([&] { return gift().getIsShown(); }));
    // While its gift is up the window still refuses to go.
    EXPECT_FALSE(window->checkPossibleToHideWindow());
    EXPECT_TRUE(hides.hides.empty());
    // Cleared here so that the coins update looked for below must have come after this point, when
    // the gift is picked up.
    updates.calls.clear();
    pickUpGift();
    step();
    // A single true: the window hid once, by itself, after an automatic showing.
    EXPECT_EQ(hides.hides, std::vector<bool>{true});
    EXPECT_NE(std::find(updates.calls.begin(), updates.calls.end(), Game::Managers::UpdateData::UpdateDataType::coins),
              updates.calls.end());
    ASSERT_TRUE(runUntil([&] { return !window->getObject()->isActiveSelf(); }));
}

TEST_F(AdditionalWordsWindowTest, AShowingWithNoNewWordRunsNoBarUpdate) {
    // The first showing takes the bar from 1 to 2 and uses up the only chest, so the second one
    // has nothing left to run or pay.
    init(levelWith(4), 1);
    addWords(1, 2);
    show(false);
    ASSERT_TRUE(runUntil([&] { return gift().getIsShown(); }));
    pickUpGift();
    ASSERT_TRUE(runUntil([&] { return !window->getObject()->isActiveSelf(); }));
    const std::string letters = model.getDailyWordOpenedLetters();
    game.clearRequests();

    EXPECT_FALSE(window->checkNeedToOpenWindowAndSetState(2));
    // Set by hand because show() would mark the showing as automatic.
    window->setIsAuto(false);
    window->showAnim(false);
    ASSERT_TRUE(runUntil([&] { return window->getAnimVisibilityState() == VisibilityState::shown; }));
    bool isBarMoved = false;
    bool isChestNodded = false;
    // 90 frames are 1.5 s, longer than a run of the bar. The flags are gathered in each frame,
    // since a movement could be over again by the end of the loop.
    for (int i = 0; i < 90; ++i) {
        step();
        isBarMoved = isBarMoved || !bar().getIsCompleted();
        auto entry = bar().getUIMainChest()->getSkeleton()->getCurrent(0);
        isChestNodded = isChestNodded || (entry && entry->getAnimationName() != "idle");
    }
    EXPECT_FALSE(isBarMoved);
    EXPECT_FALSE(isChestNodded);
    EXPECT_EQ(bar().getCurrentProgress(), 2);
    EXPECT_FALSE(gift().getIsShown());
    EXPECT_EQ(model.getDailyWordOpenedLetters(), letters);
    EXPECT_TRUE(game.requests("setData").empty());
    // Closed by the player, the window reports a showing it did not start by itself.
    Engine::UI::Driver driver(host.host());
    driver.clickAt(Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(window->getButtonClose()->getObject())));
    step();
    // The first hide is the window's own after the gift, the second the player's tap.
    EXPECT_EQ(hides.hides, (std::vector<bool>{true, false}));
}

TEST_F(AdditionalWordsWindowTest, DailyWordLettersOpenOneAtATimeAndAFullOrMissingWordOpensNone) {
    struct Case {
        const char* word;
        const char* opened;
        int count;
        std::size_t expectedOpened;
        bool isSent;
    };
    // "0 2" with two more letters gives 4, and asking for 9 with one open stops at the 5 letters
    // there are. A word that is already full opens nothing but is still sent. An empty or blank
    // word opens nothing and sends nothing.
    for (const Case& c : {Case{"apple", "", 1, 1, true}, Case{"apple", "0 2", 2, 4, true},
                          Case{"apple", "0 1 2 3 4", 1, 5, true}, Case{"apple", "3", 9, 5, true}, Case{"", "1", 1, 1, false},
                          Case{"   ", "", 1, 0, false}}) {
        SCOPED_TRACE(std::string("\"") + c.word + "\" with \"" + c.opened + "\"");
        game.clearRequests();
        model.setDailyWord(LetterString(c.word));
        model.setDailyWordOpenedLetters(c.opened);
        (void)FrontsFixture::run(AdditionalWordsWindow::openDailyWordLetter(c.count));
        const auto indices = Game::Utils::DailyWordUtils::readOpenedLetterIndices(model.getDailyWordOpenedLetters(), 5);
        EXPECT_EQ(indices.size(), c.expectedOpened);
        // The test does not fix which letters are opened, only their number and that those open
        // before stay open.
        for (int kept : Game::Utils::DailyWordUtils::readOpenedLetterIndices(c.opened, 5)) EXPECT_TRUE(indices.contains(kept));
        auto sent = game.requests("setData");
        if (c.isSent) {
            ASSERT_EQ(sent.size(), 1u);
            EXPECT_EQ(sent[0].field("dailyWordOpenedLettersEn"), model.getDailyWordOpenedLetters());
        } else {
            // With no word to open, the stored string stays exactly as it was, even the "1" that
            // was set for the empty word.
            EXPECT_TRUE(sent.empty());
            EXPECT_EQ(model.getDailyWordOpenedLetters(), c.opened);
        }
    }
}

} // namespace
