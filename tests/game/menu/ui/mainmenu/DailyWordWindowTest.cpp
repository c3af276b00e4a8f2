#include "menu/ui/mainmenu/DailyWordWindow.h"

#include "data/utils/TimeUtils.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/ui/Text.h"
#include "menu/scenecontrollers/MainMenuSceneDailyWord.h"
#include "menu/ui/mainmenu/ButtonDailyWord.h"
#include "menu/ui/mainmenu/DailyWordChest.h"
#include "menu/ui/mainmenu/DailyWordDescriptionBlock.h"
#include "menu/ui/mainmenu/DailyWordExplanationBlock.h"
#include "menu/ui/mainmenu/DailyWordLetter.h"
#include "menu/ui/mainmenu/DailyWordLettersBlock.h"
#include "support/MenuWindowsFixture.h"
#include "support/ScriptedRandom.h"
#include "ui/universallabel/UniversalLabel.h"
#include "ui/universalwindow/UniversalWindow.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::Enums::MainMenu::DailyWordProgressStatus;
using Game::UI::MainMenu::DailyWordLetter;
using Game::UI::MainMenu::DailyWordWindow;
using Korvalin::Common::LetterString;
using Visibility = Game::Enums::UI::Anim::VisibilityState;

// The daily-word window of a level-5 player with its menu button, built as the menu builds them.
class DailyWordWindowTest : public TestSupport::MenuWindowsFixture {
protected:
    void SetUp() override {
        MenuWindowsFixture::SetUp();
        model.setLevelNumber(5);
        model.setExperienceCount(100);
        model.setCoinsCount(20);
    }
    // The player's word, how long ago its day began and its letters now and at the last look.
    void hold(const char* word, std::int64_t secondsAgo, const char* opened, const char* prevOpened) {
        model.setDailyWord(LetterString(word));
        model.setDailyWordTime(Game::Types::DateTime::utcNow().addSeconds(-secondsAgo));
        model.setDailyWordOpenedLetters(opened);
        model.setDailyWordPrevOpenedLetters(prevOpened);
    }
    // Builds the window and its button and lays the window out, which runs its start rule.
    DailyWordWindow& open() {
        button = &Game::SceneControllers::MainMenuSceneDailyWord::buildButton(canvas, {0.25f, 0.44f});
        window = &Game::SceneControllers::MainMenuSceneDailyWord::buildWindow(canvas, giftScreen);
        finishBuilding();
        window->setButtonDailyWord(button);
        window->setTimerEvent([this](std::int64_t elapsed) { timerEvents.push_back(elapsed); });
        window->setGiftClosedEvent([this](std::int64_t elapsed) { giftClosedEvents.push_back(elapsed); });
        window->getWindow().init();
        button->init();
        step(0.1f);
        return *window;
    }
    void show(bool isLocked) {
        window->setIsCantCloseWindow(isLocked);
        window->showAnim();
        step(1.0f);
    }
    const std::vector<DailyWordLetter*>& cells() const { return window->getParts().uiLettersBlock->getUILetters(); }
    const std::vector<DailyWordLetter*>& overlays() const { return window->getParts().uiLettersBlock->getUIJustOpenedLetters(); }
    // "o" for an opened cell with its letter, "_" for a closed one.
    std::string lookOf(const std::vector<DailyWordLetter*>& letters) const {
        std::string look;
        for (const auto* letter : letters) look += letter->getIsOpened() ? letter->getParts().uiTextLetter->getText() : std::string("_");
        return look;
    }
    std::string label() const { return window->getParts().uiLabelTimer->getObject()->findChild("Text")->getComponent<Engine::UI::Text>()->getText(); }
    std::string buttonTime() const { return button->getParts().uiText->getText(); }
    Game::UI::UniversalButton& windowButton() const { return *window->getParts().uiButton; }
    float blockScale() const { return Engine::UI::RectTransform::of(window->getParts().uiLettersBlock->getObject())->getLocalScale().x; }
    float xOf(const DailyWordLetter& cell) const { return cell.getRectTransform().getAnchoredPosition().x; }
    float widthOf(const DailyWordLetter& cell) const { return cell.getRectTransform().getSize().x; }
    bool isShown() const { return window->getWindow().getAnimVisibilityState() == Visibility::shown; }

    Game::UI::MainMenu::ButtonDailyWord* button = nullptr;
    DailyWordWindow* window = nullptr;
    std::vector<std::int64_t> timerEvents;
    std::vector<std::int64_t> giftClosedEvents;
};

} // namespace

// Five cells and four gaps of 1.25 % fill the block: a short word stands centred at scale 1, a
// longer one shrinks the row until it fits.
TEST_F(DailyWordWindowTest, CellsFillTheBlockByFivesAndALongerWordShrinksTheRow) {
    struct Case {
        const char* word;
        int letters;
    };
    Game::Utils::DailyWordUtils::WordList list;
    for (const char* word : {"book", "rainbow", "blueberry"}) list.add(LetterString(word), "meaning");
    words.setDescriptions(std::move(list));
    for (const Case& c : {Case{"book", 4}, Case{"rainbow", 7}, Case{"blueberry", 9}}) {
        SCOPED_TRACE(c.word);
        hold(c.word, 60, "", "");
        open();
        ASSERT_EQ(cells().size(), static_cast<std::size_t>(c.letters));
        const float w = window->getParts().uiLettersBlock->getBlockWidth();
        const float gap = 0.0125f * w;
        const float cell = (w - 4.0f * gap) / 5.0f;
        const float row = static_cast<float>(c.letters) * cell + static_cast<float>(c.letters - 1) * gap;
        EXPECT_NEAR(xOf(*cells().front()), w / 2.0f - row / 2.0f, 0.01f);
        for (std::size_t i = 1; i < cells().size(); ++i) EXPECT_NEAR(xOf(*cells()[i]) - xOf(*cells()[i - 1]), cell + gap, 0.01f);
        EXPECT_NEAR(widthOf(*cells().front()), cell, 0.01f);
        EXPECT_NEAR(blockScale(), c.letters <= 5 ? 1.0f : w / row, 1e-4f);
        Engine::Object::destroy(window->getObject());
        Engine::Object::destroy(button->getObject());
        step(0.1f);
    }
}

// A word the list lacks (another edition's, or a damaged file's, as long as it likes) gives way
// to a first word of the list, with one logged line; no word and no list leave no cells.
TEST_F(DailyWordWindowTest, AWordTheListLacksIsReplacedByOneOfItsWordsAndNoWordShowsNoCells) {
    for (const std::string& stored : {std::string("rainbow"), std::string(2000, 'a')}) {
        SCOPED_TRACE(stored.size());
        hold(stored.c_str(), 60, "0 1 2", "0 1 2");
        TestSupport::LogCapture captured;
        open();
        // The new word is saved before its cells are built.
        step(0.5f);
        EXPECT_EQ(captured.count(Engine::Log::Type::error), 1u);
        EXPECT_TRUE(captured.contains("is none of its daily words; a new word is drawn", Engine::Log::Type::error));
        EXPECT_TRUE(words.getDescriptions().contains(model.getDailyWord()));
        EXPECT_EQ(model.getDailyWord().getLettersCount(), 4);
        EXPECT_EQ(model.getDailyWordOpenedLetters(), "");
        EXPECT_EQ(cells().size(), 4u);
        EXPECT_EQ(window->getParts().uiDescriptionBlock->getText()->getText(), model.getDailyWord().toString() + " meaning");
        Engine::Object::destroy(window->getObject());
        Engine::Object::destroy(button->getObject());
        step(0.1f);
    }
    words.setDescriptions({});
    hold("", 0, "", "");
    open();
    EXPECT_TRUE(cells().empty());
}

// Letters 1 and 3 of "apple" are won, 3 since the last look: 3 waits as an opened overlay over
// its closed cell until the menu looks at the progress.
TEST_F(DailyWordWindowTest, ALetterWonSinceTheLastLookWaitsOverItsClosedCellUntilTheProgressIsChecked) {
    for (bool isUpdate : {false, true}) {
        SCOPED_TRACE(isUpdate ? "updateProgress" : "checkProgress");
        hold("apple", 60, "1 3", "1");
        open();
        EXPECT_EQ(lookOf(cells()), "_P___");
        ASSERT_EQ(overlays().size(), 1u);
        EXPECT_EQ(lookOf(overlays()), "L");
        EXPECT_EQ(xOf(*overlays().front()), xOf(*cells()[3]));
        EXPECT_FALSE(overlays().front()->getObject()->isActiveSelf());
        show(false);
        if (isUpdate) {
            auto updating = window->updateProgress();
            step(0.5f);
            EXPECT_TRUE(updating.isDone());
            // Seen now: the chest nods for the new letter.
            EXPECT_EQ(model.getDailyWordPrevOpenedLetters(), "1 3");
            const auto& chest = *window->getParts().uiWordExplanationBlock->getParts().uiChest;
            auto current = chest.getSkeleton()->getCurrent(0);
            ASSERT_TRUE(current);
            EXPECT_TRUE(current->getAnimationName() == "OnExtraCollect" || current->getAnimationName() == "idle");
        } else {
            EXPECT_EQ(window->checkProgress(), DailyWordProgressStatus::part);
        }
        EXPECT_TRUE(overlays().front()->getObject()->isActiveSelf());
        EXPECT_TRUE(overlays().front()->getIsWasOpenedAlready());
        Engine::Object::destroy(window->getObject());
        Engine::Object::destroy(button->getObject());
        step(0.5f);
    }
}

TEST_F(DailyWordWindowTest, TheCountdownReadsInHoursMinutesAndSecondsOnTheLabelAndTheButton) {
    hold("book", 60, "", "");
    open();
    EXPECT_EQ(window->getTimerSeconds(), 86399 - 60);
    ASSERT_EQ(timerEvents, (std::vector<std::int64_t>{60}));
    window->setTimerValue(3725);
    EXPECT_EQ(label(), "Next word in 01:02:05");
    EXPECT_EQ(buttonTime(), "01:02:05");
    EXPECT_EQ(DailyWordWindow::formatTimerText("x", 86399), "x 23:59:59");
}

// A complete "book" opened locked by the menu: the statistic goes, the chest opens and flies,
// the prize and the next word are saved together before the gift screen comes, and the cells of
// "book" stay until Next.
TEST_F(DailyWordWindowTest, ACompleteWordPaysOnceWithTheNextWordAndNextShowsIt) {
    hold("book", 5000, "0 1 2 3", "0 1 2");
    open();
    show(true);
    EXPECT_TRUE(windowButton().getIsLock());
    TestSupport::ScriptedRandom random({0});
    auto updating = window->updateProgress();
    EXPECT_TRUE(window->getIsNeedShowGift());
    EXPECT_FALSE(window->getParts().uiLabelTimer->getObject()->findChild("Text")->isActiveSelf());
    ASSERT_TRUE(until([&] { return giftScreen->getIsShown(); }, 600));
    EXPECT_TRUE(updating.isDone());

    // The statistic first, then one save of the prize with the next word.
    auto all = game.requests();
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all.front().function, "statistics");
    EXPECT_EQ(all.front().field("actionID"), "3");
    ASSERT_EQ(sentValues().size(), 1u);
    EXPECT_EQ(sentValues().front(), (Parameters{{"experience", "140"},
                                                {"coins", "60"},
                                                {"dailyWordTimeEn", "2026 3 14 12 0 0"},
                                                {"dailyWordEn", "apple"},
                                                {"dailyWordOpenedLettersEn", ""}}));
    EXPECT_EQ(giftScreen->getType(), Game::UI::Gift::GiftScreen::Type::dailyWordLetter);
    EXPECT_EQ(*giftScreen->getGifts(),
              (std::vector<Game::Types::GiftDesc>{{Game::Enums::GiftType::coins, 40}, {Game::Enums::GiftType::experience, 40}}));
    // The label and the menu button keep their value while the prize flow runs.
    window->setTimerValue(100);
    EXPECT_EQ(buttonTime(), Game::UI::MainMenu::ButtonDailyWord::formatTime(86399 - 5000));
    // The last letter, won since the last look, shows over its closed cell.
    EXPECT_EQ(lookOf(cells()), "BOO_");
    ASSERT_EQ(overlays().size(), 1u);
    EXPECT_TRUE(overlays().front()->getIsWasOpenedAlready());
    EXPECT_EQ(lookOf(overlays()), "K");

    ASSERT_TRUE(pickUpGifts());
    EXPECT_FALSE(window->getIsNeedShowGift());
    EXPECT_TRUE(window->getIsButtonAsNext());
    EXPECT_FALSE(windowButton().getIsLock());
    EXPECT_FALSE(window->getIsCantCloseWindow());
    EXPECT_EQ(windowButton().getCaption(), "Next");
    window->setTimerValue(50);
    EXPECT_EQ(buttonTime(), Game::UI::MainMenu::ButtonDailyWord::formatTime(86399 - 5000));
    EXPECT_EQ(lookOf(cells()), "BOO_");
    const auto& block = window->getParts().uiWordExplanationBlock->getParts();
    EXPECT_FALSE(block.uiChest->getObject()->isActiveSelf());
    EXPECT_TRUE(block.uiChest2->getObject()->isActiveSelf());

    tap(*windowButton().getObject());
    step(1.0f);
    EXPECT_EQ(giftClosedEvents, (std::vector<std::int64_t>{0}));
    EXPECT_EQ(lookOf(cells()), "_____");
    EXPECT_EQ(window->getParts().uiDescriptionBlock->getText()->getText(), "apple meaning");
    EXPECT_EQ(windowButton().getCaption(), "Close");
    EXPECT_TRUE(window->getParts().uiLabelTimer->getObject()->findChild("Text")->isActiveSelf());
    window->setTimerValue(10);
    EXPECT_EQ(buttonTime(), "00:00:10");
    // Nothing more was paid or saved.
    EXPECT_EQ(sentValues().size(), 1u);
    EXPECT_TRUE(isShown());
}

// While the prize flow runs nothing closes the window: not its button, not the close button,
// not a tap on the dimming screen. With Next pending a close takes the next word.
TEST_F(DailyWordWindowTest, ThePrizeFlowHoldsTheWindowAndAClosingWithNextPendingShowsTheNextWord) {
    hold("moon", 5000, "0 1 2 3", "");
    open();
    show(true);
    TestSupport::ScriptedRandom random({0});
    auto updating = window->updateProgress();
    step(0.3f);
    tap(*windowButton().getObject());
    ASSERT_TRUE(driver().click("Canvas/DailyWordWindow/PlaceButtonClose/ButtonClose"));
    // On the dimming screen, beside the window.
    driver().clickAt({60.0f, 60.0f});
    step(0.5f);
    EXPECT_TRUE(isShown());
    ASSERT_TRUE(pickUpGifts());
    ASSERT_TRUE(driver().click("Canvas/DailyWordWindow/PlaceButtonClose/ButtonClose"));
    step(1.0f);
    EXPECT_FALSE(isShown());
    EXPECT_EQ(giftClosedEvents, (std::vector<std::int64_t>{0}));
    EXPECT_FALSE(window->getIsButtonAsNext());
    EXPECT_EQ(lookOf(cells()), "_____");
    EXPECT_EQ(model.getDailyWord().toString(), "apple");
}

// Once the prize is saved a new start of the window finds the next word with nothing open: the
// prize is not paid again.
TEST_F(DailyWordWindowTest, AStartAfterThePrizePaysNothing) {
    hold("book", 5000, "0 1 2 3", "");
    open();
    show(true);
    TestSupport::ScriptedRandom random({1});
    auto updating = window->updateProgress();
    ASSERT_TRUE(until([&] { return giftScreen->getIsShown(); }, 600));
    // The process ends here, before the gifts are picked up; the next visit builds anew.
    Engine::Object::destroy(window->getObject());
    Engine::Object::destroy(button->getObject());
    step(0.2f);
    const int coins = model.getCoinsCount();
    open();
    EXPECT_EQ(model.getDailyWord().toString(), "moon");
    EXPECT_EQ(lookOf(cells()), "____");
    EXPECT_EQ(window->checkProgress(), DailyWordProgressStatus::same);
    auto again = window->updateProgress();
    step(1.0f);
    EXPECT_EQ(model.getCoinsCount(), coins);
    EXPECT_EQ(sentValues().size(), 1u);
}

// At the end of the countdown the old cells go and the next word's closed cells and meaning come.
TEST_F(DailyWordWindowTest, WhenTheCountdownIsOverTheNextWordsCellsReplaceTheOldOnes) {
    hold("book", 86399, "0 2", "0 2");
    open();
    show(false);
    const auto oldCells = cells();
    TestSupport::ScriptedRandom random({3});
    auto renewing = window->onTimeIsOver();
    step(0.1f);
    for (const auto* cell : oldCells) EXPECT_TRUE(cell->getIsScaleAnimating() || cell->getAlpha() < 1.0f);
    ASSERT_TRUE(until([&] { return renewing.isDone(); }, 600));
    EXPECT_EQ(renewing.result(), 0);
    // Any word but "book": apple, moon, kiwi, tree.
    EXPECT_EQ(model.getDailyWord().toString(), "tree");
    EXPECT_EQ(lookOf(cells()), "____");
    EXPECT_EQ(window->getParts().uiDescriptionBlock->getText()->getText(), "tree meaning");
}
