/*
 * Checks a scrolling player table: filling it with or without a row pool, focusing on the current
 * player, the pinned copy of that player's row, and the prize mark or chest on rows. The fixture
 * shows a window with an empty table, and tests fill it through setData, clear, beginAdd, add and
 * endAdd in that order. Scroll and pinned-row changes take effect in later frames, so a step
 * stands between a request and its check.
 */
#include "ui/universaltable/UniversalTable.h"

#include "engine/resources/ResourceDatabase.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "support/LogCapture.h"
#include "support/UniversalWindowFixture.h"
#include "ui/mainmenu/TournamentChest.h"
#include "ui/universaltable/UniversalTableRow.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace Scene = TestSupport::UniversalWindowScene;

class UniversalTableTest : public TestSupport::UniversalWindowFixture {
protected:
    // The base fixture goes first because the table is placed in its window; the step lays the
    // table out before the show.
    void SetUp() override {
        UniversalWindowFixture::SetUp();
        t = Scene::addTable(*window.content, 40.0f);
        step();
        show();
    }
    // One filling of count players with the current player at place.
    void fill(int count, int place, int pool = 0) {
        t.table->setData(false, counter, pool, true);
        // False keeps existing pooled rows for reuse, whereas true drops them.
        t.table->clear(false);
        t.table->beginAdd();
        // Places start at 1, so place 0 marks no row as the current player. Scores fall with the
        // place: place 3 gets 1000 - 3 = 997.
        for (int i = 1; i <= count; ++i) t.table->add(i == place, i, "Player " + std::to_string(i), 1000 - i);
        t.table->endAdd();
    }
    // The index counts from 0, so place p is at index p - 1; at() throws for an index past the
    // last row.
    const Korvalin::Lumetria::Game::UI::UniversalTable::UniversalTableRow::Parts& row(std::size_t index) const {
        return t.table->getRows().at(index)->getParts();
    }

    Scene::Table t;
    std::shared_ptr<const Engine::Sprite> counter = Engine::ResourceDatabase::loadSprite("Sprites/UI/Counter");
};

TEST_F(UniversalTableTest, FocusingOnTheCurrentPlayerScrollsOnTheNextFrame) {
    struct Case {
        int place;
        float position;
    };
    // Position 1 is the top and 0 the bottom. Place 30 of 50 can be reached in mid-scroll, while
    // 47 and 3 lie so near an end that the position stops at 0 or 1.
    for (const Case& c : {Case{30, 0.42f}, Case{47, 0.0f}, Case{3, 1.0f}}) {
        SCOPED_TRACE(c.place);
        t.table->clear(true);
        fill(50, c.place);
        step();
        EXPECT_NEAR(t.table->getFocusPosition(), c.position, 1e-5f);
        // Moved to a position that none of the cases expects, so that a focus which did nothing
        // would be noticed.
        t.scroll->setVerticalNormalizedPosition(0.5f);
        t.table->focusToCurrentPlayer();
        // The call just leaves a request; the scroll moves in the next frame, which also clears
        // getIsNeedSetPos.
        EXPECT_NEAR(t.scroll->getVerticalNormalizedPosition(), 0.5f, 1e-3f);
        step();
        EXPECT_FALSE(t.table->getIsNeedSetPos());
        EXPECT_NEAR(t.scroll->getVerticalNormalizedPosition(), c.position, 1e-3f);
    }
    EXPECT_NEAR(t.table->getRowHeight(), 69.997f, 1e-3f);
    // The loading skeleton (96 wide) spans a quarter of the reference width.
    auto* loading = Engine::UI::RectTransform::of(t.table->getObject()->findChild("Loading"));
    // 1080 x 0.25 = 270, and 270 / 96 = 2.8125.
    EXPECT_NEAR(loading->getLocalScale().x, 1080.0f * 0.25f / 96.0f, 1e-4f);
}

TEST_F(UniversalTableTest, WithoutTheCurrentPlayerFocusGoesToTheTopAndThePinnedRowStaysHidden) {
    // Place 0 matches no row, so there is neither a row to focus on or pin, nor a chest to return.
    fill(50, 0);
    step();
    t.scroll->setVerticalNormalizedPosition(0.3f);
    t.table->focusToCurrentPlayer();
    step(2);
    EXPECT_NEAR(t.scroll->getVerticalNormalizedPosition(), 1.0f, 1e-3f);
    EXPECT_FALSE(t.pinned->getObject()->isActiveSelf());
    EXPECT_EQ(t.table->getTournamentChest(), nullptr);
}

TEST_F(UniversalTableTest, APooledRefillWithFewerRowsLeavesTheRestInactiveAndRefusesRowsBeyondThePool) {
    fill(10, 2, 10);
    ASSERT_EQ(t.table->getRows().size(), 10u);
    // clear(false) keeps the ten rows; four are filled again and the other six are switched off.
    // getRows therefore still gives ten, and the number of players must be read from
    // getTotalPlayers.
    fill(4, 2, 10);
    ASSERT_EQ(t.table->getRows().size(), 10u);
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(t.table->getRows()[i]->getObject()->isActiveSelf(), i < 4) << i;
    EXPECT_EQ(t.table->getTotalPlayers(), 4);
    EXPECT_EQ(t.table->getRows()[0]->getObject()->getName(), "Row");
    TestSupport::LogCapture capture;
    // The eleventh add finds no free row: it is refused with an error in the log and the count
    // stays at 10.
    fill(11, 2, 10);
    EXPECT_EQ(t.table->getTotalPlayers(), 10);
    EXPECT_TRUE(capture.contains("pool of 10 rows is full", Engine::Log::Type::error));
    // Destroyed, the next data makes a new pool.
    t.table->clear(true);
    step();
    EXPECT_TRUE(t.table->getRows().empty());
    fill(3, 1, 5);
    // The number of rows follows the pool size, 5, and not the 3 players added.
    EXPECT_EQ(t.table->getRows().size(), 5u);
}

TEST_F(UniversalTableTest, PrizeMarkWhileRunningChestOnceEndedNeitherBeyondTheTenth) {
    struct Case {
        bool isTournamentEnded;
        int place;
        bool prize;
        bool chest;
    };
    // Place 7 lies within the first ten and 11 beyond them; each is tried while the tournament
    // runs and after its end.
    for (const Case& c : {Case{false, 7, true, false}, Case{true, 7, false, true}, Case{false, 11, false, false},
                          Case{true, 11, false, false}}) {
        SCOPED_TRACE(std::to_string(c.place) + (c.isTournamentEnded ? " ended" : " running"));
        // The steps are written out here because fill passes false for the ended flag.
        t.table->setData(c.isTournamentEnded, counter, 0, true);
        t.table->clear(true);
        t.table->beginAdd();
        for (int i = 1; i <= 12; ++i) t.table->add(i == c.place, i, "P", i);
        t.table->endAdd();
        const auto& parts = row(static_cast<std::size_t>(c.place - 1));
        EXPECT_EQ(parts.uiImagePrize->getObject()->isActiveSelf(), c.prize);
        EXPECT_EQ(parts.uiTournamentChest->getObject()->isActiveSelf(), c.chest);
        // The table returns the chest of the current player's row even when that chest is switched
        // off; null is for a table without a current player.
        EXPECT_EQ(t.table->getTournamentChest(), parts.uiTournamentChest);
        EXPECT_EQ(parts.uiTextPlace->getText(), std::to_string(c.place));
        // Another player's row of a prize place keeps the mark after the end.
        EXPECT_EQ(row(0).uiImagePrize->getObject()->isActiveSelf(), c.place != 1);
    }
    // The chest is scaled to its prize area: 60 / (120 x 0.6).
    EXPECT_NEAR(Engine::UI::RectTransform::of(t.table->getTournamentChest()->getObject())->getLocalScale().x, 60.0f / 72.0f, 1e-4f);
}

TEST_F(UniversalTableTest, RowsShowNamesAsTypedAndPaintTheCurrentPlayer) {
    fill(3, 2);
    EXPECT_FALSE(row(0).uiTextName->getIsRichText());
    // Added after endAdd, the row still goes to the end, at index 3. With rich text off the tags
    // remain visible characters.
    t.table->add(false, 4, "<b>Bold</b>", 5);
    EXPECT_EQ(row(3).uiTextName->getPlainText(), "<b>Bold</b>");
    EXPECT_EQ(row(1).uiImageMiddle->getColor(), (Engine::Color{0x86 / 255.0f, 0xE2 / 255.0f, 0x8F / 255.0f, 1.0f}));
    EXPECT_EQ(row(0).uiImageMiddle->getColor(), (Engine::Color{0xED / 255.0f, 0xED / 255.0f, 0xED / 255.0f, 1.0f}));
    EXPECT_EQ(row(2).uiTextCounterScore->getText(), "997");
}

TEST_F(UniversalTableTest, ThePinnedRowShowsWhenOnePixelOfThePlayersRowLeavesTheView) {
    fill(50, 1);
    t.table->focusToBegin();
    step(2);
    EXPECT_FLOAT_EQ(t.table->getCurrentPlayerVisibleFraction(), 1.0f);
    EXPECT_FALSE(t.pinned->getObject()->isActiveSelf());
    // The first row's top sits one inner margin below the view's top: one more pixel up.
    float margin = static_cast<float>(static_cast<int>(t.table->getSpacing()));
    Engine::Vector2 at = t.rows->getAnchoredPosition();
    // A larger y moves the rows up, so the first row passes the top edge by one pixel.
    t.rows->setAnchoredPosition({at.x, at.y + margin + 1.0f});
    step();
    EXPECT_LT(t.table->getCurrentPlayerVisibleFraction(), 1.0f);
    // One pixel of a row 69.997 high leaves 1 - 1 / 69.997, about 0.986, in view; two hidden
    // pixels would leave about 0.971 and fail.
    EXPECT_GT(t.table->getCurrentPlayerVisibleFraction(), 0.98f);
    EXPECT_TRUE(t.pinned->getObject()->isActiveSelf());
    EXPECT_EQ(t.pinned->getParts().uiTextName->getText(), "Player 1");
    // Back inside, it goes again.
    t.rows->setAnchoredPosition(at);
    step();
    EXPECT_FALSE(t.pinned->getObject()->isActiveSelf());
}

TEST_F(UniversalTableTest, TheScrollCanBeLocked) {
    fill(50, 1);
    t.table->setIsLockScroll(true);
    EXPECT_TRUE(t.scroll->getIsLocked());
    t.table->setIsLockScroll(false);
    EXPECT_FALSE(t.scroll->getIsLocked());
}

} // namespace
