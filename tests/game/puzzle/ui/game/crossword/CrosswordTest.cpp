/*
 * Builds crossword grids in a small UI scene and checks their layout, the opening of words and
 * letters, the choice of hint cells and the hammer's input. A test calls make() for the grid and
 * its two containers, then form() to fill it and connect the recording scene side. Opening a cell
 * takes effect in two stages: the grid's answers change at once, while the reports and the list of
 * opened words follow as frames are stepped. Tests therefore check some things before run() and
 * others after it.
 */
#include "puzzle/ui/game/crossword/Crossword.h"

#include "engine/resources/ResourceDatabase.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/interfaces/game/IHintsState.h"
#include "puzzle/interfaces/game/IWordOpened.h"
#include "puzzle/ui/game/crossword/CrosswordCell.h"
#include "support/UiScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
namespace Common = Korvalin::Common;
using Common::Point2I;
using Common::CrosswordBase::Direction;
using Common::CrosswordBase::Order;
using Game::Enums::Game::CrosswordCellState;
using Game::Enums::Game::CrosswordResultCheck;
using Game::UI::Game::Crossword;
using Game::UI::Game::CrosswordCell;

constexpr float dt = 1.0f / 60.0f;

// The scene's side of the grid: what it was told, in order.
class Scene final : public Game::Interfaces::Game::IWordOpened, public Game::Interfaces::Game::IHintsState {
public:
    // Reports of all kinds go into one list, so a test can compare their order as well as their
    // content: "word CAT", "letter T of CAT 2", "hammer T".
    void openedWord(const Common::LetterString& word) override { events.push_back("word " + word.toString()); }
    void openedLetter(CrosswordCell& cell, const Common::LetterString& word, int letterIndex) override {
        events.push_back("letter " + cell.getLetter() + " of " + word.toString() + " " + std::to_string(letterIndex));
    }
    bool getIsHammerActive() override { return isHammerActive; }
    // The answer is true, so the tap counts as a used hammer and the tapped cell becomes
    // independent.
    bool useHammer(CrosswordCell& cell) override {
        events.push_back("hammer " + cell.getLetter());
        return true;
    }

    std::vector<std::string> events;
    bool isHammerActive = false;
};

// The point is the square of the word's first letter. Rows count upwards, so a direct vertical
// word runs towards smaller y and a reverse one towards larger y.
Common::CrosswordBase::Word word(const char* text, int x, int y, Direction direction, Order order = Order::direct) {
    return {Common::LetterString(text), Point2I(x, y), direction, order};
}

// CAT across row 2, BAD down through its A: C and B start words, A is a crossing that starts
// none, T and D are ordinary letters.
Common::CrosswordBase::Crossword crossed() {
    // CAT takes (0,2), (1,2), (2,2) and BAD takes (1,3), (1,2), (1,1). They share (1,2), which
    // leaves 3 + 3 - 1 = 5 cells, the total behind the closed-cell counts in the tests below.
    return {{3, 4}, {word("CAT", 0, 2, Direction::horizontal), word("BAD", 1, 3, Direction::vertical)}};
}

class CrosswordTest : public ::testing::Test {
protected:
    // The containers are made first because the grid component receives them when it is added.
    // Their names matter: tests find cells by paths through "Opened" and "Closed".
    void make(Engine::Vector2 area) {
        auto& rect = scene.element("Grid", {0.0f, 0.0f}, area);
        auto grid = rect.getObject();
        auto opened = Engine::UI::RectTransform::createObject("Opened", grid);
        auto closed = Engine::UI::RectTransform::createObject("Closed", grid);
        auto sprite = Engine::ResourceDatabase::loadSprite(CrosswordCell::closedSpritePath);
        ASSERT_NE(sprite, nullptr);
        crossword = grid->addComponent<Crossword>(CrosswordCell::stockTemplate(sprite), opened, closed);
    }
    // Both interfaces are set after the content and before the first step, so reports made while
    // stepping reach sceneSide.
    void form(const Common::CrosswordBase::Crossword& content) {
        crossword->form(content);
        crossword->setHintsStateInterface(&sceneSide);
        crossword->setWordOpenedInterface(&sceneSide);
        scene.host().step(dt);
    }
    // Steps whole frames until the time is covered: run(1.0f) is about 60 steps.
    void run(float seconds) {
        for (float t = 0.0f; t < seconds; t += dt) scene.host().step(dt);
    }

    TestSupport::UiScene scene;
    Scene sceneSide;
    std::shared_ptr<Crossword> crossword;
};

struct ScaleCase {
    const char* what;
    Common::Size2I size;
    Engine::Vector2 area;
    // Which side of the area the grid fills.
    bool isWidthLimited;
};

class CrosswordScaleTest : public CrosswordTest, public ::testing::WithParamInterface<ScaleCase> {};

// The expected size is worked out here from cells and gaps, independently of the grid's own sum,
// and the scale must be the smaller of the two area-to-grid ratios.
TEST_P(CrosswordScaleTest, TheGridFillsItsAreaByTheSmallerRatio) {
    const auto& c = GetParam();
    make(c.area);
    // A word across the top row and, when there are more rows, one down the last column from its end.
    const auto w = static_cast<std::size_t>(c.size.width);
    const auto h = static_cast<std::size_t>(c.size.height);
    std::vector<Common::CrosswordBase::Word> words;
    if (h == 1) {
        words.push_back(word(std::string(w, 'A').c_str(), 0, 0, Direction::horizontal));
    } else {
        // For the 5 by 2 case this is "AAAAB" along the top row and "BC" down from its last
        // square. The shared "B" keeps the crossing consistent, and the two words together reach
        // all four edges of the grid.
        words.push_back(word((std::string(w - 1, 'A') + "B").c_str(), 0, c.size.height - 1, Direction::horizontal));
        words.push_back(word(("B" + std::string(h - 1, 'C')).c_str(), c.size.width - 1, c.size.height - 1, Direction::vertical));
    }
    form({c.size, words});

    const Engine::Vector2 cell = crossword->getCellSize();
    // The cell size is the unscaled one. With a gap of 0.07 * 128 = 8.96, five columns measure 640
    // + 35.84 = 675.84, so an area 500 wide gives a scale of about 0.74. A single cell in a 500 by
    // 300 area is enlarged instead: 300 / 128 = 2.34.
    EXPECT_EQ(cell.x, 128.0f);
    const float g = 0.07f * cell.x;
    const float tx = cell.x * static_cast<float>(c.size.width) + static_cast<float>(c.size.width - 1) * g;
    const float ty = cell.y * static_cast<float>(c.size.height) + static_cast<float>(c.size.height - 1) * g;
    const float scale = crossword->getScale();
    if (c.isWidthLimited) {
        EXPECT_FLOAT_EQ(scale, c.area.x / tx);
        EXPECT_LE(scale * ty, c.area.y);
    } else {
        EXPECT_FLOAT_EQ(scale, c.area.y / ty);
        EXPECT_LE(scale * tx, c.area.x + 1e-3f);
    }
    auto* closed = Engine::UI::RectTransform::of(crossword->object()->findChild("Closed"));
    EXPECT_FLOAT_EQ(closed->getLocalScale().x, scale);
    EXPECT_FLOAT_EQ(closed->getLocalScale().y, scale);
    // The corner cells sit half a cell in from the grid's edges.
    auto* first = crossword->getCell({0, c.size.height - 1});
    ASSERT_NE(first, nullptr);
    // Positions are unscaled and measured from the grid's centre: in the 5 by 2 case the top left
    // cell is at x = 64 - 337.92 = -273.92 and y = 132.48 - 64 = 68.48.
    EXPECT_FLOAT_EQ(first->getPos().x, cell.x / 2.0f - tx / 2.0f);
    EXPECT_FLOAT_EQ(first->getPos().y, ty / 2.0f - cell.y / 2.0f);
    EXPECT_FLOAT_EQ(first->getParentScale(), scale);
}

INSTANTIATE_TEST_SUITE_P(Grids, CrosswordScaleTest,
                         ::testing::Values(ScaleCase{"OneByOne", {1, 1}, {500.0f, 300.0f}, false},
                                           ScaleCase{"Wide", {5, 2}, {500.0f, 500.0f}, true},
                                           ScaleCase{"Tall", {2, 5}, {500.0f, 500.0f}, false}),
                         [](const auto& testCase) { return std::string(testCase.param.what); });

// The squares are listed in the order of the word's letters, not from left to right.
struct SquaresCase {
    const char* what;
    Common::CrosswordBase::Word placed;
    std::vector<Point2I> squares;
};

class CrosswordSquaresTest : public CrosswordTest, public ::testing::WithParamInterface<SquaresCase> {};

TEST_P(CrosswordSquaresTest, LettersFollowTheWordsDirectionAndOrder) {
    const auto& c = GetParam();
    make({600.0f, 600.0f});
    form({{6, 6}, {c.placed}});
    const auto* cells = crossword->getWordCells(c.placed.getWord());
    ASSERT_NE(cells, nullptr);
    // Squares are counted by letters, not bytes: "ЁЖИК" takes four squares although its UTF-8 text
    // has eight bytes.
    ASSERT_EQ(cells->size(), c.squares.size());
    for (std::size_t i = 0; i < c.squares.size(); ++i) {
        // Compares cell addresses, so the word's list must hold the very cells that the grid
        // returns by position.
        EXPECT_EQ(crossword->getCell(c.squares[i]), (*cells)[i]) << c.squares[i];
        EXPECT_EQ((*cells)[i]->getLetter(), c.placed.getWord().getLetter(static_cast<int>(i)));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Words, CrosswordSquaresTest,
    ::testing::Values(SquaresCase{"ReverseHorizontal", word("ЁЖИК", 5, 0, Direction::horizontal, Order::reverse), {{5, 0}, {4, 0}, {3, 0}, {2, 0}}},
                      SquaresCase{"DirectVertical", word("OAK", 0, 5, Direction::vertical), {{0, 5}, {0, 4}, {0, 3}}},
                      SquaresCase{"ReverseVertical", word("ELM", 2, 1, Direction::vertical, Order::reverse), {{2, 1}, {2, 2}, {2, 3}}},
                      SquaresCase{"DirectHorizontal", word("FIR", 1, 4, Direction::horizontal), {{1, 4}, {2, 4}, {3, 4}}}),
    [](const auto& testCase) { return std::string(testCase.param.what); });

// XYZ runs down from (1,2), so its Y falls on the A of CAT at (1,1). The word placed first decides
// the letter, yet the cell still records XYZ as its second entry, with letter index 1. The shared
// cell is counted once: 3 + 3 - 1 = 5.
TEST_F(CrosswordTest, ACrossingKeepsTheFirstWordsLetterAndBothEntries) {
    make({600.0f, 600.0f});
    form({{3, 3}, {word("CAT", 0, 1, Direction::horizontal), word("XYZ", 1, 2, Direction::vertical)}});
    auto* crossing = crossword->getCell({1, 1});
    ASSERT_NE(crossing, nullptr);
    EXPECT_EQ(crossing->getLetter(), "A");
    ASSERT_EQ(crossing->getWordsInfosCount(), 2);
    EXPECT_EQ(crossing->getWordInfo(0).word, Common::LetterString("CAT"));
    EXPECT_EQ(crossing->getWordInfo(1).index, 1);
    EXPECT_EQ(crossword->getClosedCellsCount(), 5);
}

// The two words lie on different rows and share no square, so it is the repeated text that is
// refused.
TEST_F(CrosswordTest, ARepeatedWordIsRefused) {
    make({600.0f, 600.0f});
    // Calls the grid's own form() so that the exception is checked without the fixture's later
    // steps.
    EXPECT_THROW(crossword->form({{3, 3}, {word("CAT", 0, 1, Direction::horizontal), word("CAT", 0, 2, Direction::horizontal)}}),
                 std::invalid_argument);
}

TEST_F(CrosswordTest, AnOpenWordIsJudgedOpenedWhileItsCellsStillAnimate) {
    make({600.0f, 600.0f});
    form(crossed());
    EXPECT_EQ(crossword->checkWord("CAT"), CrosswordResultCheck::notOpened);
    EXPECT_EQ(crossword->checkWord("DOG"), CrosswordResultCheck::notFound);
    // Words are matched with their case: "cat" is not CAT.
    EXPECT_EQ(crossword->checkWord("cat"), CrosswordResultCheck::notFound);
    // Taken before the opening, because the cell changes its parent afterwards and its place on
    // screen must not change with it.
    const Engine::Vector2 where = crossword->getCell({2, 2})->getGlobalPos();
    crossword->openWord("CAT", false, false);
    // No frame has been stepped since openWord(), so this answer cannot wait for the animation.
    // The list of opened words is still empty here and is filled during run().
    EXPECT_EQ(crossword->checkWord("CAT"), CrosswordResultCheck::opened);
    EXPECT_TRUE(crossword->getOpenedWords().empty());
    EXPECT_EQ(crossword->checkWord("BAD"), CrosswordResultCheck::notOpened);
    run(1.0f);
    // One whole-word report, no single letters.
    EXPECT_EQ(sceneSide.events, (std::vector<std::string>{"word CAT"}));
    EXPECT_EQ(crossword->getOpenedWords(), (std::vector<Common::LetterString>{"CAT"}));
    EXPECT_EQ(crossword->getOpenedCells().size(), 3u);
    EXPECT_EQ(crossword->getClosedCellsCount(), 2);
    EXPECT_EQ(crossword->getCell({0, 2})->getObject()->getParent()->getName(), "Opened");
    // Moved under the opened container, it stays where it was on screen.
    EXPECT_NEAR(crossword->getCell({2, 2})->getGlobalPos().x, where.x, 1e-3f);
    EXPECT_NEAR(crossword->getCell({2, 2})->getGlobalPos().y, where.y, 1e-3f);
    EXPECT_FALSE(crossword->checkVictory());
}

// In this grid T and D have priority 1, the crossing A has 2, and the first letters C and B have
// 3; a lower number is taken first. The order within one priority is random, so the test compares
// priorities, and a letter only for the single cell of priority 2.
TEST_F(CrosswordTest, HintsTakeOrdinaryLettersThenCrossingsThenFirstLettersAndThenNone) {
    make({600.0f, 600.0f});
    form(crossed());
    std::vector<int> priorities;
    std::vector<std::string> letters;
    // The loop ends because a cell made independent is not offered again, although its state is
    // still closed.
    while (auto* cell = crossword->getRandomClosedLetterAndMakeItIndependent()) {
        EXPECT_TRUE(cell->getIsIndependent());
        EXPECT_EQ(cell->getState(), CrosswordCellState::closed);
        priorities.push_back(cell->calcOpeningPriority());
        letters.push_back(cell->getLetter());
    }
    EXPECT_EQ(priorities, (std::vector<int>{1, 1, 2, 3, 3}));
    EXPECT_EQ(letters[2], "A");
    // Independent cells are left out of this count, so it reaches zero without a single cell
    // having been opened.
    EXPECT_EQ(crossword->getClosedCellsCount(), 0);
    EXPECT_EQ(crossword->getRandomClosedLetterAndMakeItIndependent(), nullptr);
}

// Opening T and D uses up the ordinary letters and leaves C, A and B. No frames are stepped, so
// the count and the choice must leave out the two cells from the moment their opening begins. Of
// the remaining three, the crossing A comes first, which makes the random choice certain.
TEST_F(CrosswordTest, ACellWhoseOpeningBegunIsNoHintChoice) {
    make({600.0f, 600.0f});
    form(crossed());
    crossword->openLetter("CAT", 2, false, false);
    crossword->openLetter("BAD", 2, false, false);
    EXPECT_EQ(crossword->getClosedCellsCount(), 3);
    auto* cell = crossword->getRandomClosedLetterAndMakeItIndependent();
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getLetter(), "A");
}

TEST_F(CrosswordTest, OneCellCompletingTwoWordsReportsThemInItsEntryOrder) {
    make({600.0f, 600.0f});
    form(crossed());
    // Four letters around the crossing are opened, so neither word is complete and each cell
    // reports as a single letter.
    crossword->openLetter("CAT", 0, false, false);
    crossword->openLetter("CAT", 2, false, false);
    crossword->openLetter("BAD", 0, false, false);
    crossword->openLetter("BAD", 2, false, false);
    run(1.0f);
    EXPECT_EQ(sceneSide.events,
              (std::vector<std::string>{"letter C of CAT 0", "letter T of CAT 2", "letter B of BAD 0", "letter D of BAD 2"}));
    sceneSide.events.clear();
    // The A is opened through BAD, yet CAT is reported first: the order follows the cell's
    // entries, where CAT was placed first, and not the word named in the call. The completing cell
    // sends no letter report of its own.
    crossword->openLetter("BAD", 1, false, false);
    run(1.0f);
    EXPECT_EQ(sceneSide.events, (std::vector<std::string>{"word CAT", "word BAD"}));
    EXPECT_TRUE(crossword->checkVictory());
}

TEST_F(CrosswordTest, ASilentRestoreFillsTheOpenedWordsWithoutAReport) {
    make({600.0f, 600.0f});
    form(crossed());
    crossword->openWord("CAT", true, true);
    // BAD completes only through restored letters around the A that CAT opened.
    crossword->openLetter("BAD", 0, true, true);
    // BAD has its B and D restored here and takes its A from CAT, so it must be found complete
    // without openWord("BAD").
    crossword->openLetter("BAD", 2, true, true);
    run(0.2f);
    EXPECT_TRUE(sceneSide.events.empty());
    EXPECT_EQ(crossword->getOpenedWords(), (std::vector<Common::LetterString>{"CAT", "BAD"}));
    EXPECT_TRUE(crossword->checkVictory());
    EXPECT_EQ(crossword->getClosedCellsCount(), 0);
}

TEST_F(CrosswordTest, AHammerTapClaimsTheCellAndOpenCellsTakeNoPointer) {
    make({600.0f, 600.0f});
    form(crossed());
    sceneSide.isHammerActive = true;
    auto* target = crossword->getCell({2, 2});
    // The path names the container and the square, so this click also relies on the closed cell
    // still being under "Closed".
    ASSERT_TRUE(scene.driver().click("Canvas/Grid/Closed/Cell(2,2)/Background"));
    EXPECT_EQ(sceneSide.events, (std::vector<std::string>{"hammer T"}));
    EXPECT_TRUE(target->getIsIndependent());
    // The tap has claimed the cell but not opened it; the count falls from 5 to 4 because
    // independent cells are left out.
    EXPECT_EQ(crossword->getClosedCellsCount(), 4);
    // The test opens the claimed cell itself, which moves it under "Opened", where the second
    // click looks for it.
    target->open(false, false, false);
    run(1.0f);
    // Drops "hammer T" and whatever the opening reported, so the list shows just what the second
    // click causes. The hammer is still active, so an empty list is due to the cell being open.
    sceneSide.events.clear();
    ASSERT_TRUE(scene.driver().click("Canvas/Grid/Opened/Cell(2,2)/Background"));
    EXPECT_TRUE(sceneSide.events.empty());
}

TEST_F(CrosswordTest, TheHammerPressEnlargesTheSquareAndLeavingShrinksIt) {
    make({600.0f, 600.0f});
    form(crossed());
    sceneSide.isHammerActive = true;
    auto* cell = crossword->getCell({0, 2});
    Engine::Vector2 centre = Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(cell->getUIImageClosed()->object()));
    // The pointer is pressed and held, not clicked, so the enlarged state can be seen before a
    // release.
    scene.driver().press(centre);
    run(0.2f);
    EXPECT_TRUE(cell->getIsHammerEnlarged());
    EXPECT_FLOAT_EQ(Engine::UI::RectTransform::of(cell->getUIImageClosed()->object())->getLocalScale().x, 1.02f);
    // The grid is 600 wide, so 2000 to the right is well outside the square. The pointer is still
    // down, which shows that leaving is enough to shrink it.
    scene.driver().move({centre.x + 2000.0f, centre.y});
    run(0.2f);
    EXPECT_FALSE(cell->getIsHammerEnlarged());
    EXPECT_FLOAT_EQ(Engine::UI::RectTransform::of(cell->getUIImageClosed()->object())->getLocalScale().x, 1.0f);
    scene.driver().release({centre.x + 2000.0f, centre.y});
}

} // namespace
