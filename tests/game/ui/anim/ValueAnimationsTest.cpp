/*
 * Checks the move, scale, alpha, colour and shake animations of an animated element, and how its
 * position is composed. The position is a base plus the offsets of a running move and shake; a
 * finished move hands its offset over to the base, while a shake returns to zero. The tests step
 * by chosen times and compare with linear progress worked out by hand. Shakes draw random numbers,
 * so those tests script the draws to make the path predictable.
 */
#include "data/Constants.h"
#include "engine/ui/Image.h"
#include "support/LogCapture.h"
#include "support/ScriptedRandom.h"
#include "support/UiElements.h"
#include "support/UiScene.h"
#include "ui/anim/Panel.h"

#include <gtest/gtest.h>

#include <ostream>

#include <cmath>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Element = Game::UI::Anim::Base;
using Engine::Vector2;

// The value animations and the position composition of the animated base, on an element
// with no animator (no named animation runs).
class ValueAnimationsTest : public ::testing::Test {
protected:
    // The element starts at (10, 20), the base behind the positions expected below. The step lets
    // it start before a test animates it.
    void SetUp() override {
        element = TestSupport::makeElement<Game::UI::Anim::Panel>(scene.canvasObject(), "Panel", {10, 20}, {100, 100}, nullptr);
        element->object()->addComponent<Engine::UI::Image>();
        scene.host().step(0.1f);
    }
    void step(float dt, int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.host().step(dt);
    }

    // The last test relies on this size, whose middle is (540, 960).
    TestSupport::UiScene scene{1080, 1920};
    std::shared_ptr<Game::UI::Anim::Panel> element;
};

TEST_F(ValueAnimationsTest, MoveAddsItsOffsetLinearlyAndHandsItToTheBaseAtTheEnd) {
    std::vector<Vector2> ended;
    element->setMoveEndedEvent([&](Element&, Vector2 saved, Vector2 target, float) {
        ended.push_back(saved);
        ended.push_back(target);
    });
    element->moveAnim({100, 0}, 0.5f, false);
    // Each 0.125 s is a quarter of the move and adds 25 to the base of 10: 35, 60, 85 and finally
    // 110.
    for (float expected : {35.0f, 60.0f, 85.0f}) {
        step(0.125f);
        EXPECT_FLOAT_EQ(element->getPos().x, expected);
    }
    step(0.125f);
    EXPECT_FLOAT_EQ(element->getPos().x, 110.0f);
    // The offset is zero again while the position stays at 110, so the base has taken over the
    // 100. The extra step below would show it if the offset were added twice.
    EXPECT_EQ(element->getMoveOffset(), (Vector2{0, 0}));
    EXPECT_FALSE(element->getIsMoveAnimating());
    EXPECT_EQ(ended, (std::vector<Vector2>{{0, 0}, {100, 0}}));
    step(0.125f);
    EXPECT_FLOAT_EQ(element->getPos().x, 110.0f);
}

TEST_F(ValueAnimationsTest, ASecondMoveRunsFromWhereTheFirstGot) {
    element->moveAnim({100, 0}, 0.5f, false);
    step(0.125f, 2);
    ASSERT_EQ(element->getMoveOffset(), (Vector2{50, 0}));
    // Replaces the first move, whose remaining 50 is dropped. The x already gained stays at 10 +
    // 50 = 60, while y goes from 20 through 45 to 70.
    element->moveAnim({0, 50}, 0.2f, false);
    step(0.1f);
    EXPECT_NEAR(element->getPos().x, 60.0f, 1e-4f);
    EXPECT_NEAR(element->getPos().y, 45.0f, 1e-4f);
    step(0.1f);
    EXPECT_NEAR(element->getPos().x, 60.0f, 1e-4f);
    EXPECT_NEAR(element->getPos().y, 70.0f, 1e-4f);
    EXPECT_FALSE(element->getIsMoveAnimating());
}

TEST_F(ValueAnimationsTest, AnOutsideMoveBetweenFramesMovesTheBase) {
    element->moveAnim({100, 0}, 0.5f, true);
    step(0.125f);
    // A position set from outside counts as base plus current offset, so the running move carries
    // on from there and does not overwrite it.
    element->setPos({0, 0});
    step(0.125f);
    // (0, 0) held the offset of 25; the base is now -25, plus the offset of 50.
    EXPECT_FLOAT_EQ(element->getPos().x, 25.0f);
}

TEST_F(ValueAnimationsTest, ScaleAlphaAndColourEndAtTheirTargets) {
    std::vector<Engine::Color> colors;
    element->setColorUpdateEvent([&](Element&, Engine::Color, Engine::Color c, Engine::Color, float, float) { colors.push_back(c); });
    element->scaleAnim({2, 3}, 0.25f, false);
    element->alphaAnim(0.0f, 0.25f, false);
    element->colorAnim({0, 0, 0, 1}, {1, 1, 1, 1}, 0.5f, false);
    // Two steps finish the scale and the alpha at 0.25 s but bring the 0.5 s colour change just
    // half-way, to 0.5 grey.
    step(0.125f, 2);
    EXPECT_EQ(element->getScale(), (Vector2{2, 3}));
    EXPECT_FLOAT_EQ(element->getAlpha(), 0.0f);
    // Fading to zero does not switch the object off.
    EXPECT_TRUE(element->object()->isActiveSelf());
    // A new colour change while one runs starts from the current colour, not from "from".
    element->colorAnim({1, 0, 0, 1}, {0, 0, 0, 1}, 0.5f, false);
    step(0.125f);
    // Grey halfway through the first, a quarter of the way to black: 0.375 (from red it would be 0.75).
    ASSERT_EQ(colors.size(), 3u);
    EXPECT_FLOAT_EQ(colors[2].r, 0.375f);
    EXPECT_FLOAT_EQ(colors[2].g, 0.375f);
}

// A zero or negative time must not be divided by, which could give a NaN position. Both animations
// jump to their target at the next step, and the ended callback still runs once.
TEST_F(ValueAnimationsTest, ATimeOfZeroEndsAtTheNextStepAtTheTarget) {
    int ended = 0;
    element->setAlphaEndedEvent([&](Element&, float, float, float) { ++ended; });
    element->alphaAnim(0.25f, 0.0f, false);
    element->moveAnim({10, 0}, -1.0f, true);
    step(0.1f);
    EXPECT_FLOAT_EQ(element->getAlpha(), 0.25f);
    EXPECT_FLOAT_EQ(element->getPos().x, 20.0f);
    EXPECT_FALSE(std::isnan(element->getPos().x));
    EXPECT_EQ(ended, 1);
}

TEST_F(ValueAnimationsTest, TheWordNotFoundShakeVisitsFarthestPointsAndEndsAtItsBase) {
    // Start angle 0, first point 0, then the draws between the two farthest points.
    TestSupport::ScriptedRandom random({0, 0, 0, 0});
    std::vector<int> visited;
    int ended = 0;
    element->setQuakeUpdateEvent([&](Element& e, Vector2, float, float) {
        if (visited.empty() || visited.back() != e.getQuakeActiveIndex()) visited.push_back(e.getQuakeActiveIndex());
    });
    element->setQuakeEndedEvent([&](Element&, float) { ++ended; });
    float requiredTime = 0.0f;
    element->setQuakeStartedEvent([&](Element&, float t) { requiredTime = t; });
    element->quakeAnim(Game::Constants::quakeParametersWordNotFound, false);
    EXPECT_NEAR(requiredTime, 0.35f, 1e-6f);
    // The first point is chosen inside quakeAnim, so it is recorded here, before the first step.
    visited.push_back(element->getQuakeActiveIndex());
    int frames = 0;
    // The frame limit keeps a shake that does not end from hanging the test.
    while (element->getIsQuakeAnimating() && frames < 40) {
        step(0.025f);
        ++frames;
    }
    // 14 frames of 0.025 s make up the 0.35 s announced by the started callback.
    EXPECT_EQ(frames, 14);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(element->getQuakeOffset(), (Vector2{0, 0}));
    EXPECT_FLOAT_EQ(element->getPos().x, 10.0f);
    EXPECT_FLOAT_EQ(element->getPos().y, 20.0f);
    // All five points are visited before one repeats.
    EXPECT_EQ(visited, (std::vector<int>{0, 2, 4, 1, 3, 0, 2}));
    const auto& circle = element->getQuakeTotalAnglesDescs();
    for (std::size_t i = 1; i < visited.size(); ++i) {
        // Takes the shorter way round the circle. Points are 72 degrees apart, so going from 4 to
        // 1 gives a difference of 216, which becomes 360 - 216 = 144, two points away and the
        // farthest possible with five.
        float d = std::fabs(circle[static_cast<std::size_t>(visited[i])].angle - circle[static_cast<std::size_t>(visited[i - 1])].angle);
        EXPECT_NEAR(std::min(d, 360.0f - d), 144.0f, 1e-3f) << "leg " << i;
    }
    // The ranges asked for are the start angle, the first point, and twice a choice between two
    // candidates; the other four changes of point take no draw.
    EXPECT_EQ(random.draws(), (std::vector<TestSupport::ScriptedRandom::Draw>{{0, 360}, {0, 5}, {0, 2}, {0, 2}}));
}

// Each case breaks one rule: at least two points, a point time above zero, and a total time no
// shorter than one point time.
struct BadShake {
    const char* what;
    int points;
    float pointTime;
    float totalTime;
};

void PrintTo(const BadShake& c, std::ostream* out) { *out << c.what; }

class ValueAnimationsBadShakeTest : public ValueAnimationsTest, public ::testing::WithParamInterface<BadShake> {};

TEST_P(ValueAnimationsBadShakeTest, IsRefusedWithALoggedErrorAndDoesNotStart) {
    TestSupport::LogCapture logs;
    int started = 0;
    element->setQuakeStartedEvent([&](Element&, float) { ++started; });
    element->quakeAnim(GetParam().points, 4.0f, GetParam().pointTime, GetParam().totalTime, false);
    // Exactly one error, so a refused shake is reported once and no started callback follows.
    EXPECT_EQ(logs.count(Engine::Log::Type::error), 1u);
    EXPECT_FALSE(element->getIsQuakeAnimating());
    EXPECT_EQ(started, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ValueAnimationsBadShakeTest,
                         ::testing::Values(BadShake{"onePoint", 1, 0.05f, 0.3f}, BadShake{"zeroPointTime", 5, 0.0f, 0.3f},
                                           BadShake{"totalBelowPointTime", 5, 0.05f, 0.04f}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

TEST_F(ValueAnimationsTest, AShakeRestartedOnASmallerCircleStartsFreshFromTheCurrentOffset) {
    // The draws are a start angle and a first point for each shake: 0 and 4, then 90 and 1.
    TestSupport::ScriptedRandom random({0, 4, 90, 1});
    element->quakeAnim(5, 4.0f, 0.05f, 0.375f, true);
    ASSERT_EQ(element->getQuakeActiveIndex(), 4);
    step(0.0125f);
    Vector2 offset = element->getQuakeOffset();
    // Index 4 of the old circle does not exist among two points, so the restart must pick a new
    // index. The offset is kept as it was, which avoids a visible jump.
    element->quakeAnim(2, 4.0f, 0.05f, 0.1f, true);
    EXPECT_EQ(element->getQuakeActiveIndex(), 1);
    EXPECT_EQ(element->getQuakeOffset(), offset);
    EXPECT_TRUE(element->getIsQuakeAnimating());
    // With two points they lie 180 degrees apart, so index 1 is at 90 + 180 = 270. Half the point
    // time is enough to reach it from near the centre.
    step(0.025f);
    // Half a leg from the old offset to the new point at 270 degrees: (-4, 0).
    EXPECT_NEAR(element->getQuakeOffset().x, -4.0f, 1e-4f);
    EXPECT_NEAR(element->getQuakeOffset().y, 0.0f, 1e-4f);
}

// The pinned place is a fraction of the screen: half of 1080 by 1920 is (540, 960). The five steps
// cover 0.25 s, less than the 0.5 s move and the 0.35 s shake, so both are still running at each
// check.
TEST_F(ValueAnimationsTest, AScreenOffsetPinsTheElementWhateverRuns) {
    TestSupport::ScriptedRandom random({0, 0, 0, 0});
    element->setScreenOffset(true, {0.5f, 0.5f});
    element->moveAnim({300, 0}, 0.5f, true);
    element->quakeAnim(Game::Constants::quakeParametersWordNotFound, true);
    for (int i = 0; i < 5; ++i) {
        step(0.05f);
        EXPECT_FLOAT_EQ(element->getGlobalPos().x, 540.0f);
        EXPECT_FLOAT_EQ(element->getGlobalPos().y, 960.0f);
    }
}

} // namespace
