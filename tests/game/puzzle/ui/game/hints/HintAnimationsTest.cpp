/*
 * Plays hint effects, a star progress bar and a message ribbon in a small UI scene and checks what
 * they have done by given moments. Tests on HintsTest share its scene and its grid of four closed
 * cells, start one effect and let frames pass with run() between checks. The star and column tests
 * build a scene of their own for each case, and the curve test is plain geometry without a scene.
 * Most timed checks bracket a moment: nothing has happened at one time, it has happened by the
 * next, and at last the effect's object is destroyed.
 */
#include "data/time/Manager.h"
#include "engine/anim/Animator.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "puzzle/ui/game/crossword/Crossword.h"
#include "puzzle/ui/game/crossword/CrosswordCell.h"
#include "puzzle/ui/game/hints/HintExperience.h"
#include "puzzle/ui/game/hints/HintHammerAnim.h"
#include "puzzle/ui/game/hints/HintLightAnim.h"
#include "puzzle/ui/game/hints/HintZipperAnim.h"
#include "puzzle/ui/game/ScreenReplica.h"
#include "puzzle/ui/game/ScreenReplicaParam.h"
#include "puzzle/ui/game/starsbar/StarsProgressBar.h"
#include "puzzle/ui/game/starsbar/StarsProgressBarStar.h"
#include "support/UiScene.h"
#include "ui/anim/ElementClips.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
namespace Common = Korvalin::Common;
using Engine::Vector2;
using Game::Enums::Game::CrosswordCellState;
using Game::Enums::Game::ScreenReplicaType;
using Game::UI::Game::CrosswordCell;
using Game::UI::Game::HintZipperAnim;

// run() counts one scene.step() as this much time, so the seconds written in the tests hold only
// while a step advances the scene by the same sixtieth of a second.
constexpr float dt = 1.0f / 60.0f;

// A grid of one word on the shipped cell, so hints have real cells to open.
class HintsTest : public ::testing::Test {
protected:
    // The time manager is created first and the grid is formed last, then one frame passes, so a
    // test body starts with cells that have already been through a step.
    void SetUp() override {
        Engine::instantiate([](const auto& o) { o->template addComponent<Game::Managers::Time::Manager>(); }, "Time");
        auto& rect = scene.element("Grid", {0.0f, 300.0f}, {900.0f, 600.0f});
        auto opened = Engine::UI::RectTransform::createObject("Opened", rect.getObject());
        auto closed = Engine::UI::RectTransform::createObject("Closed", rect.getObject());
        auto sprite = Engine::ResourceDatabase::loadSprite(CrosswordCell::closedSpritePath);
        grid = rect.getObject()->addComponent<Game::UI::Game::Crossword>(CrosswordCell::stockTemplate(sprite), opened, closed);
        // The grid is 4 by 1 and the word starts at {0, 0}, so L, A, M and P lie at x = 0, 1, 2
        // and 3, and cell(1) is the A.
        grid->form({{4, 1},
                    {Common::CrosswordBase::Word("LAMP", {0, 0}, Common::CrosswordBase::Direction::horizontal,
                                                 Common::CrosswordBase::Order::direct)}});
        scene.step();
    }
    // Steps while the summed time is below the given seconds: run(0.3f) is about 18 frames, and
    // rounding in the float sum can add one more. Checks should therefore keep a few frames away
    // from the exact moment of an event. Successive calls add up, as the scene is not reset
    // between them.
    void run(float seconds) {
        for (float t = 0.0f; t < seconds; t += dt) scene.step();
    }
    // The pointer from getCell() is dereferenced directly, so x must name a cell of the word, 0 to
    // 3. The row is fixed at 0.
    CrosswordCell& cell(int x) const { return *grid->getCell({x, 0}); }

    // Declared before the grid, so the grid's pointer is released first and the scene goes last.
    TestSupport::UiScene scene;
    std::shared_ptr<Game::UI::Game::Crossword> grid;
};

TEST_F(HintsTest, TheLightHintOpensItsCellAtItsEventAndGoes) {
    auto object = Engine::instantiate(Game::UI::Game::HintCellAnim::makeTemplate<Game::UI::Game::HintLightAnim>(
                                          Game::UI::Game::HintLightAnim::skeletonPath),
                                      "HintLight", scene.canvasObject());
    auto hint = object->getComponent<Game::UI::Game::HintLightAnim>();
    // setData() ties the hint to its cell: the next checks expect it at the cell's x and at the
    // grid's scale without a frame having passed.
    hint->setData(cell(1));
    auto* rect = Engine::UI::RectTransform::of(object);
    EXPECT_NEAR(rect->getPosition().x, cell(1).getGlobalPos().x, 1e-3f);
    EXPECT_FLOAT_EQ(rect->getLocalScale().x, grid->getScale());
    run(0.3f);
    // The cell is still closed at 0.3 s and open by 0.7 s, so the opening belongs to a point
    // within the animation and not to setData().
    EXPECT_EQ(cell(1).getState(), CrosswordCellState::closed);
    run(0.4f);
    EXPECT_EQ(cell(1).getState(), CrosswordCellState::opened);
    // The neighbour shows that the hint opens its own cell only.
    EXPECT_EQ(cell(0).getState(), CrosswordCellState::closed);
    run(0.5f);
    EXPECT_TRUE(object->isDestroyed());
}

TEST_F(HintsTest, AHammerWhoseCellIsGoneOpensNothing) {
    auto object = Engine::instantiate(Game::UI::Game::HintCellAnim::makeTemplate<Game::UI::Game::HintHammerAnim>(
                                          Game::UI::Game::HintHammerAnim::skeletonPath),
                                      "HintHammer", scene.canvasObject());
    object->getComponent<Game::UI::Game::HintHammerAnim>()->setData(cell(2));
    // The cell goes after the hint was given it but before any frame has run. The hint has to
    // notice the loss when it comes to open the cell, and still play out and destroy itself within
    // the same 1.2 s as the light hint above. cell(2) must not be used from here on.
    Engine::Object::destroy(cell(2).getObject());
    run(1.2f);
    EXPECT_TRUE(object->isDestroyed());
}

// The text in what becomes the last part of the test's name, so it must be unique among the cases
// and hold only letters, digits or underscores.
struct CurveCase {
    const char* what;
    Vector2 start;
    Vector2 target;
};

class ZipperCurveTest : public ::testing::TestWithParam<CurveCase> {};

// Rebuilds the second point from the line between the ends and compares. For the first case d is
// (-540, 440) with length about 696.6, so left is about (-0.632, -0.775). A fifth of the way is
// (972, 1048), and 32 pixels to the left of that gives about (951.8, 1023.2).
TEST_P(ZipperCurveTest, TheCurveBendsBothInnerPointsToOneSide) {
    const auto& c = GetParam();
    auto curve = HintZipperAnim::makeCurve(c.start, c.target);
    EXPECT_EQ(curve.p1, c.start);
    EXPECT_EQ(curve.p4, c.target);
    Vector2 d = c.target - c.start;
    // Divides by the length, so a case needs a start that differs from its target.
    Vector2 unit = d * (1.0f / d.magnitude());
    // A quarter turn counterclockwise with y pointing up: a line heading right, (1, 0), has its
    // left at (0, 1).
    Vector2 left{-unit.y, unit.x};
    // The second point: a fifth of the way, 32 pixels to the left of the line.
    Vector2 p2 = c.start + d * 0.2f + left * 32.0f;
    EXPECT_NEAR(curve.p2.x, p2.x, 1e-3f);
    EXPECT_NEAR(curve.p2.y, p2.y, 1e-3f);
    // The signed distance of a point from the line, by projection on left: positive on the left
    // side, zero on the line, negative on the right.
    auto side = [&](Vector2 p) {
        Vector2 r = p - c.start;
        return left.x * r.x + left.y * r.y;
    };
    EXPECT_GT(side(curve.p2), 0.0f);
    EXPECT_GT(side(curve.p3), 0.0f);
    // The third point is held to a distance of 32 from the mark at four fifths and, by the check
    // above, to the left side. Both inner points on one side make a plain arc, where opposite
    // sides would make an S.
    Vector2 along = c.start + d * 0.8f;
    EXPECT_NEAR((curve.p3 - along).magnitude(), 32.0f, 1e-3f);
}

// The lines head left and up, right and up, and right and down. Their left normals have the signs
// (-, -), (-, +) and (+, +), so a mistake in the sign of one axis shows up in some case.
INSTANTIATE_TEST_SUITE_P(Sides, ZipperCurveTest,
                         ::testing::Values(CurveCase{"FromTheRight", {1080.0f, 960.0f}, {540.0f, 1400.0f}},
                                           CurveCase{"FromTheLeft", {-160.0f, 960.0f}, {300.0f, 1200.0f}},
                                           CurveCase{"FromTheTop", {540.0f, 2080.0f}, {700.0f, 1300.0f}}),
                         [](const auto& testCase) { return std::string(testCase.param.what); });

TEST_F(HintsTest, AZipperFlierFliesToItsCellTiltedAndOpensItAtTheLanding) {
    auto object = Engine::instantiate(HintZipperAnim::stockTemplate(), "HintZipper", scene.canvasObject());
    auto flier = object->getComponent<HintZipperAnim>();
    // The flight begins inside setData(): before any frame the flier reports that it is flying and
    // stands left of the canvas, at a negative x. With 1 as the second argument its rotation
    // modifier is -1.
    flier->setData(cell(3), 1);
    EXPECT_TRUE(flier->getIsFlying());
    EXPECT_FLOAT_EQ(flier->getRotationModifier(), -1.0f);
    EXPECT_LT(Engine::UI::RectTransform::of(object)->getPosition().x, 0.0f);
    run(0.3f);
    // From the left edge the flier heads right: tilted clockwise, so a negative angle.
    EXPECT_LT(Engine::UI::RectTransform::of(object)->getLocalRotation(), 0.0f);
    // By 0.7 s the flight is over. Landing puts the flier on the cell's position, opens the cell
    // and leaves the counter at -1, while the object itself stays for the rest of its animation
    // and is gone by 1.2 s.
    run(0.4f);
    EXPECT_FALSE(flier->getIsFlying());
    Vector2 target = cell(3).getGlobalPos();
    EXPECT_NEAR(Engine::UI::RectTransform::of(object)->getPosition().x, target.x, 1e-2f);
    EXPECT_NEAR(Engine::UI::RectTransform::of(object)->getPosition().y, target.y, 1e-2f);
    EXPECT_EQ(cell(3).getState(), CrosswordCellState::opened);
    EXPECT_EQ(flier->getSyncFlightCounter(), -1);
    run(0.5f);
    EXPECT_TRUE(object->isDestroyed());
}

TEST_F(HintsTest, TheExperienceLabelRisesFromItsCellAndGoes) {
    // The plus sign belongs to amounts above zero, so zero is a bare "0".
    EXPECT_EQ(Game::UI::Game::HintExperience::toText(10), "+10");
    EXPECT_EQ(Game::UI::Game::HintExperience::toText(0), "0");
    auto object = Engine::instantiate(Game::UI::Game::HintExperience::stockTemplate(), "Experience", scene.canvasObject());
    auto label = object->getComponent<Game::UI::Game::HintExperience>();
    auto text = object->findChild("Text")->getComponent<Engine::UI::Text>();
    scene.step();
    label->init(cell(0), 10);
    EXPECT_EQ(text->getText(), "+10");
    // Taken before any frame runs, as both the fade and the rise are measured from this first
    // position.
    const float start = label->getGlobalY();
    EXPECT_GT(start, cell(0).getGlobalPos().y);
    EXPECT_FLOAT_EQ(label->getAlpha(), 0.0f);
    run(0.3f);
    EXPECT_NEAR(label->getAlpha(), 1.0f, 1e-4f);
    // The label climbs as far again as it started above the cell's position. Starting 40 above,
    // for example, it would end 80 above.
    EXPECT_NEAR(label->getGlobalY() - start, start - cell(0).getGlobalPos().y, 1e-2f);
    // At 0.9 s the label is on its way out but still exists, and by 1.3 s its object is destroyed.
    run(0.6f);
    EXPECT_TRUE(label->getIsHiding());
    run(0.4f);
    EXPECT_TRUE(object->isDestroyed());
}

// Under a ceiling just above its cell, as for a cell of the grid's top row beneath the top bar,
// the label rises as far as ever but from lower down, and its top never passes the ceiling.
TEST_F(HintsTest, TheExperienceLabelRisesBelowItsCeiling) {
    auto object = Engine::instantiate(Game::UI::Game::HintExperience::stockTemplate(), "Experience", scene.canvasObject());
    auto label = object->getComponent<Game::UI::Game::HintExperience>();
    scene.step();
    const auto* cellRect = Engine::UI::RectTransform::of(cell(0).getObject());
    const Engine::UI::Rect cellBox = cellRect->getRect();
    // The top edge is taken through localToWorld(), so the cell's scale is counted and the value
    // can be compared with global positions.
    const float cellTop = cellRect->localToWorld({0.0f, cellBox.yMax(), 0.0f}).y;
    const float ceiling = cellTop + 20.0f;
    label->init(cell(0), 10, ceiling);
    const float start = label->getGlobalY();
    // The expected climb is the distance from the cell's position to its top edge, the same with a
    // ceiling as without one.
    const float rise = cellTop - cell(0).getGlobalPos().y;
    // Measured anew at each call, because the label moves between frames.
    auto top = [&] {
        const auto* rect = Engine::UI::RectTransform::of(object);
        return rect->localToWorld({0.0f, rect->getRect().yMax(), 0.0f}).y;
    };
    // A loop of its own instead of run(), so the ceiling is checked after each frame and a brief
    // overshoot is caught too. Half a pixel is allowed for rounding.
    for (float t = 0.0f; t < 0.5f; t += dt) {
        scene.step();
        EXPECT_LE(top(), ceiling + 0.5f);
    }
    EXPECT_NEAR(label->getGlobalY() - start, rise, 1e-2f);
}

struct StarsCase {
    float progress;
    int stars;
};

class StarsProgressBarTest : public ::testing::TestWithParam<StarsCase> {};

// Checks one progress value in four places that must agree: the bar's count, the static
// calculation, the fill and the stars themselves. At 0.75 the count is 2, so stars 0 and 1 are on
// and star 2 is off.
TEST_P(StarsProgressBarTest, StarsLightAtHalfThreeQuartersAndFull) {
    const auto& c = GetParam();
    TestSupport::UiScene scene;
    // The bar is given raw pointers, so owned holds the shared ones for the length of the test.
    std::array<Game::UI::Game::StarsProgressBarStar*, 3> stars{};
    std::vector<std::shared_ptr<Engine::Object>> ons;
    std::vector<std::shared_ptr<Game::UI::Game::StarsProgressBarStar>> owned;
    for (std::size_t i = 0; i < 3; ++i) {
        auto star = Engine::UI::RectTransform::createObject("Star" + std::to_string(i), scene.canvasObject());
        auto on = Engine::UI::RectTransform::createObject("On", star);
        auto offObject = Engine::UI::RectTransform::createObject("Off", star);
        // The object for the unlit look comes first and the one for the lit look second. Swapped,
        // the check of the On objects below would fail.
        owned.push_back(star->addComponent<Game::UI::Game::StarsProgressBarStar>(offObject.get(), on.get()));
        stars[i] = owned.back().get();
        ons.push_back(on);
    }
    auto barObject = Engine::UI::RectTransform::createObject("Bar", scene.canvasObject());
    auto fill = barObject->addComponent<Engine::UI::Image>();
    auto bar = barObject->addComponent<Game::UI::Game::StarsProgressBar>(fill.get(), stars);
    bar->setProgress(c.progress);
    EXPECT_EQ(bar->getStarsCount(), c.stars);
    EXPECT_EQ(Game::UI::Game::StarsProgressBar::calcStarsCount(c.progress), c.stars);
    // The fill stops at 1: a progress of 1.7 fills the bar once and still gives three stars.
    EXPECT_FLOAT_EQ(fill->getFillAmount(), std::min(c.progress, 1.0f));
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(stars[static_cast<std::size_t>(i)]->getIsOn(), i < c.stars) << i;
        EXPECT_EQ(ons[static_cast<std::size_t>(i)]->isActiveSelf(), i < c.stars) << i;
    }
}

// Each threshold is tried just below and exactly on it: 0.49 and 0.5, 0.74 and 0.75, 0.99 and 1.
// The thresholds are inclusive.
INSTANTIATE_TEST_SUITE_P(Progress, StarsProgressBarTest,
                         ::testing::Values(StarsCase{0.0f, 0}, StarsCase{0.49f, 0}, StarsCase{0.5f, 1}, StarsCase{0.74f, 1},
                                           StarsCase{0.75f, 2}, StarsCase{0.99f, 2}, StarsCase{1.0f, 3}, StarsCase{1.7f, 3}),
                         [](const ::testing::TestParamInfo<StarsCase>& testCase) {
                             // Test names cannot hold a decimal point, so 0.49 is named
                             // Progress49Percent. Rounding keeps a float product that falls just
                             // short of a whole number from being cut to the one below.
                             return "Progress" + std::to_string(static_cast<int>(std::lround(testCase.param.progress * 100))) + "Percent";
                         });

TEST_F(HintsTest, ARibbonRequestedWhileAnotherShowsIsRefusedAndNotQueued) {
    auto object = Engine::UI::RectTransform::createObject("Replica", scene.canvasObject());
    object->addComponent<Engine::Anim::Animator>()->setController(Game::UI::Anim::ElementClips::controller());
    auto textObject = Engine::UI::RectTransform::createObject("Text", object);
    auto text = textObject->addComponent<Engine::UI::Text>();
    auto blocker = Engine::UI::RectTransform::createObject("Blocker", object);
    // Starts inactive, so that finding it active later is the work of showAnim().
    blocker->setActive(false);
    Game::UI::Game::ScreenReplica::Parts parts;
    parts.uiTextReplica = text.get();
    parts.uiRectTransformScreenBlocker = Engine::UI::RectTransform::of(blocker);
    Game::UI::Anim::Base::Settings settings;
    settings.animations = Game::UI::Anim::ElementClips::animations();
    settings.animVisibilityState = Game::Enums::UI::Anim::VisibilityState::hidden;
    auto replica = object->addComponent<Game::UI::Game::ScreenReplica>(parts, settings);
    std::vector<ScreenReplicaType> completed;
    replica->setCompletedEvent([&](ScreenReplicaType type) { completed.push_back(type); });
    scene.step();
    replica->init();
    EXPECT_FLOAT_EQ(replica->getRowWidth(), 1080.0f * 0.65f);

    EXPECT_TRUE(replica->showAnim("Great!", 0, 0, ScreenReplicaType::exclamation, true));
    EXPECT_TRUE(blocker->isActiveSelf());
    // Without amounts the ribbon is 102 + 151.2 = 253.2 high.
    EXPECT_FLOAT_EQ(replica->getRibbonSize().y, 102.0f + 1080.0f * 0.14f);
    // The refusal must leave the running ribbon alone, so its text is checked right after.
    EXPECT_FALSE(replica->showAnim("Hidden word", 10, 5, ScreenReplicaType::additionalWords, false));
    EXPECT_EQ(text->getText(), "Great!");
    run(1.0f);
    EXPECT_TRUE(completed.empty());
    run(0.6f);
    EXPECT_EQ(completed, (std::vector<ScreenReplicaType>{ScreenReplicaType::exclamation}));
    EXPECT_FALSE(replica->getIsInaccessible());
    EXPECT_FALSE(blocker->isActiveSelf());
    // Long enough for a queued ribbon to have played and completed. The list still holds one
    // entry, so the refused request was dropped.
    run(2.0f);
    EXPECT_EQ(completed.size(), 1u);
    // The same message is accepted once the first ribbon has completed. Having an amount to show
    // adds 0.08 of 1080 to the height: 253.2 + 86.4 = 339.6.
    EXPECT_TRUE(replica->showAnim("Hidden word", 10, 0, ScreenReplicaType::additionalWords, false));
    EXPECT_FLOAT_EQ(replica->getRibbonSize().y, 102.0f + 1080.0f * (0.14f + 0.06f + 0.02f));
}

struct ColumnsCase {
    const char* what;
    int experience;
    int coins;
    bool isExperienceShown;
    bool isCoinsShown;
    // Only compared with 1: anything below it selects the width of a half column, and the number
    // itself is not multiplied in.
    float columnShare;
};

class ScreenReplicaColumnsTest : public ::testing::TestWithParam<ColumnsCase> {};

TEST_P(ScreenReplicaColumnsTest, AmountsTakeOneFullColumnOrTwoHalves) {
    const auto& c = GetParam();
    TestSupport::UiScene scene;
    auto object = Engine::UI::RectTransform::createObject("Replica", scene.canvasObject());
    object->addComponent<Engine::Anim::Animator>()->setController(Game::UI::Anim::ElementClips::controller());
    auto params = Engine::UI::RectTransform::createObject("Params", object);
    // Builds a column with its text child under params and returns the component, which the test
    // reads its object and text from.
    auto column = [&](const char* name) {
        auto columnObject = Engine::UI::RectTransform::createObject(name, params);
        auto textObject = Engine::UI::RectTransform::createObject("Text", columnObject);
        auto text = textObject->addComponent<Engine::UI::Text>();
        return columnObject->addComponent<Game::UI::Game::ScreenReplicaParam>(nullptr, text.get(), nullptr);
    };
    auto experience = column("Experience");
    auto coins = column("Coins");
    Game::UI::Game::ScreenReplica::Parts parts;
    parts.uiRectTransformPlaceParams = Engine::UI::RectTransform::of(params);
    parts.uiParamExperience = experience.get();
    parts.uiParamCoins = coins.get();
    Game::UI::Anim::Base::Settings settings;
    settings.animations = Game::UI::Anim::ElementClips::animations();
    auto replica = object->addComponent<Game::UI::Game::ScreenReplica>(parts, settings);
    scene.step();
    replica->init();
    // An assertion that stops the test, since the checks below mean nothing if the ribbon was
    // refused.
    ASSERT_TRUE(replica->showAnim("Found!", c.experience, c.coins, ScreenReplicaType::additionalWords, false));
    EXPECT_EQ(params->isActiveSelf(), c.isExperienceShown || c.isCoinsShown);
    EXPECT_EQ(experience->getObject()->isActiveSelf(), c.isExperienceShown);
    EXPECT_EQ(coins->getObject()->isActiveSelf(), c.isCoinsShown);
    const float rowWidth = 1080.0f * 0.65f;
    // The row is 702 wide. A single column takes all of it, while two take 351 - 54 = 297 each,
    // which leaves a gap between them.
    const float width = c.columnShare < 1.0f ? rowWidth / 2.0f - 1080.0f * 0.05f : rowWidth;
    if (c.isExperienceShown) {
        EXPECT_FLOAT_EQ(Engine::UI::RectTransform::of(experience->getObject())->getSize().x, width);
    }
    if (c.isCoinsShown) {
        EXPECT_FLOAT_EQ(Engine::UI::RectTransform::of(coins->getObject())->getSize().x, width);
        EXPECT_EQ(coins->getUIText()->getText(), "+" + std::to_string(c.coins));
    }
}

// An amount of zero hides its column and hands the full row to the other one.
INSTANTIATE_TEST_SUITE_P(Amounts, ScreenReplicaColumnsTest,
                         ::testing::Values(ColumnsCase{"Both", 10, 5, true, true, 0.5f},
                                           ColumnsCase{"OnlyExperience", 10, 0, true, false, 1.0f},
                                           ColumnsCase{"OnlyCoins", 0, 5, false, true, 1.0f}),
                         [](const auto& testCase) { return std::string(testCase.param.what); });

} // namespace
