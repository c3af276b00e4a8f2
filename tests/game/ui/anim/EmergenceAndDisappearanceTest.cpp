/*
 * Tests an element that appears and disappears by sliding past a screen edge or by popping its
 * scale. A subclass counts the effect hooks and records the scale targets, which shows the stages
 * an effect went through and not just where it ended. For slides, the element is placed first and
 * init() is called after, since init() takes the current position as the shown one and derives the
 * hidden and overshoot positions from it. No animator is given, so everything seen here comes from
 * the value animations.
 */
#include "ui/anim/EmergenceAndDisappearance.h"

#include "engine/ui/Image.h"
#include "support/UiElements.h"
#include "support/UiScene.h"

#include <gtest/gtest.h>

#include <ostream>

#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Effect = Game::UI::Anim::EmergenceAndDisappearance::Effect;
using Game::Enums::UI::Anim::EmergenceAndDisappearanceAnimType;
using Game::Enums::UI::Anim::EmergenceAndDisappearanceEndingShowEffect;
using Game::Enums::UI::Anim::EmergenceAndDisappearanceMoveEdge;
using Game::Enums::UI::Anim::EmergenceAndDisappearanceStartingHideEffect;
using Engine::Vector2;

// Counts the effect hooks and logs the scale targets the effects ask for.
class CountingEffect final : public Game::UI::Anim::EmergenceAndDisappearance {
public:
    using EmergenceAndDisappearance::EmergenceAndDisappearance;
    int showStarted = 0;
    int hideStarted = 0;
    std::vector<Vector2> scaleTargets;

protected:
    void onEmergenceAndDisappearanceShowStartedEvent() override { ++showStarted; }
    void onEmergenceAndDisappearanceHideStartedEvent() override { ++hideStarted; }
    // Records just the target of each stage; the start value and the time are ignored.
    void onScaleAnimStartedEvent(Vector2, Vector2 target, float) override { scaleTargets.push_back(target); }
};

// Positions are global x values. hiddenX puts the element's centre half its width beyond the edge,
// and additionalX lies past shownX by 5% of the distance between the two, on the side away from
// the edge.
struct SlideCase {
    const char* what;
    int screenWidth;
    EmergenceAndDisappearanceMoveEdge edge;
    float shownX;
    float hiddenX;
    float additionalX;
};

void PrintTo(const SlideCase& c, std::ostream* out) { *out << c.what; }

class SlideTest : public ::testing::TestWithParam<SlideCase> {};

TEST_P(SlideTest, InitPlacesTheElementBeyondItsEdgeAndShowBringsItBack) {
    const auto& c = GetParam();
    TestSupport::UiScene scene(c.screenWidth, 1920);
    Effect effect;
    effect.emergenceAndDisappearanceMoveEdge = c.edge;
    auto e = TestSupport::makeElement<CountingEffect>(scene.canvasObject(), "Slide", {0, 0}, {200, 100}, nullptr, effect,
                                                      Game::UI::Anim::Base::Settings{});
    scene.host().step(0.05f);
    e->setGlobalPos({c.shownX, 500.0f});
    e->init();
    EXPECT_FLOAT_EQ(e->getHiddenPos().x, c.hiddenX);
    EXPECT_FLOAT_EQ(e->getAdditionalPos().x, c.additionalX);
    EXPECT_FLOAT_EQ(e->getGlobalX(), c.hiddenX);
    e->showAnim();
    // Thirty frames of 1/60 give half a second, enough for the slide and its ending effect to
    // settle.
    for (int i = 0; i < 30; ++i) scene.host().step(1.0f / 60.0f);
    EXPECT_NEAR(e->getGlobalX(), c.shownX, 1e-3f);
    EXPECT_NEAR(e->getGlobalY(), 500.0f, 1e-3f);
    EXPECT_EQ(e->showStarted, 1);
    e->hideAnim();
    for (int i = 0; i < 30; ++i) scene.host().step(1.0f / 60.0f);
    EXPECT_NEAR(e->getGlobalX(), c.hiddenX, 1e-3f);
    EXPECT_EQ(e->hideStarted, 1);
    // A finished slide-out leaves the object active, merely off the screen.
    EXPECT_TRUE(e->object()->isActiveSelf());
}

// Left: half of 200 beyond 0 is -100, and 5% of the 400 travelled puts the overshoot at 300 + 20 =
// 320. Right: on a 540 screen the element is drawn at half size, so it hides at 540 + 50 = 590 and
// overshoots to 300 - 14.5 = 285.5.
INSTANTIATE_TEST_SUITE_P(Cases, SlideTest,
                         ::testing::Values(SlideCase{"left", 1080, EmergenceAndDisappearanceMoveEdge::left, 300.0f, -100.0f, 320.0f},
                                           SlideCase{"rightOnAHalfWidthScreen", 540, EmergenceAndDisappearanceMoveEdge::right, 300.0f,
                                                     590.0f, 300.0f - 290.0f * 0.05f}),
                         [](const auto& caseInfo) { return std::string(caseInfo.param.what); });

class EffectTest : public ::testing::Test {
protected:
    std::shared_ptr<CountingEffect> make(Effect effect) {
        auto e = TestSupport::makeElement<CountingEffect>(scene.canvasObject(), "Effect", {0, 0}, {200, 100}, nullptr, effect,
                                                          Game::UI::Anim::Base::Settings{});
        e->object()->addComponent<Engine::UI::Image>();
        scene.host().step(0.05f);
        return e;
    }
    // Steps until the summed time reaches the request, so it can run slightly past it but does not
    // stop short.
    void run(float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 120.0f) scene.host().step(1.0f / 120.0f);
    }

    TestSupport::UiScene scene;
};

TEST_F(EffectTest, APopKeepsAMirroredElementMirrored) {
    Effect effect;
    effect.emergenceAndDisappearanceAnimType = EmergenceAndDisappearanceAnimType::scale;
    auto e = make(effect);
    e->setScale(-1.0f, 1.0f);
    e->showAnim();
    // The small scale and zero alpha are set by the call itself, so no frame shows the element at
    // full size first.
    EXPECT_EQ(e->getScale(), (Vector2{-0.4f, 0.4f}));
    EXPECT_FLOAT_EQ(e->getAlpha(), 0.0f);
    run(0.3f);
    EXPECT_EQ(e->scaleTargets, (std::vector<Vector2>{{-1.0f, 1.0f}, {-1.1f, 1.1f}, {-1.0f, 1.0f}}));
    EXPECT_EQ(e->getScale(), (Vector2{-1.0f, 1.0f}));
    EXPECT_FLOAT_EQ(e->getAlpha(), 1.0f);
    EXPECT_EQ(e->showStarted, 1);
}

// Hiding swells first, to 1.05, returns to 1 and then shrinks to 0.4 while alpha goes to 0. The
// name in the effect selects 1.05 in place of the 1.1 seen in the pop above.
TEST_F(EffectTest, ACrosswordCellPopsToTheSmallerOvershoot) {
    Effect effect;
    effect.emergenceAndDisappearanceAnimType = EmergenceAndDisappearanceAnimType::scale;
    effect.emergenceAndDisappearanceName = Game::UI::Anim::EmergenceAndDisappearance::crosswordCellName;
    auto e = make(effect);
    e->hideAnim();
    run(0.3f);
    EXPECT_EQ(e->scaleTargets, (std::vector<Vector2>{{1.05f, 1.05f}, {1.0f, 1.0f}, {0.4f, 0.4f}}));
    EXPECT_FLOAT_EQ(e->getAlpha(), 0.0f);
    EXPECT_EQ(e->hideStarted, 1);
    EXPECT_TRUE(e->object()->isActiveSelf());
}

TEST_F(EffectTest, WithoutAnEndingEffectTheHookRunsWhenTheSlideEndsAndTheCallbackIsCleared) {
    Effect effect;
    effect.emergenceAndDisappearanceEndingShowEffect = EmergenceAndDisappearanceEndingShowEffect::none;
    auto e = make(effect);
    e->setGlobalPos({300.0f, 500.0f});
    e->init();
    e->showAnim();
    scene.host().step(0.05f);
    // After 0.05 s the slide is still under way, so the hook has not run; the second step finishes
    // it.
    EXPECT_EQ(e->showStarted, 0);
    scene.host().step(0.05f);
    EXPECT_EQ(e->showStarted, 1);
    // Another move ends with no effect callback left to run.
    e->globalMoveAnim({10, 0}, 0.05f, false);
    // The extra move needs exactly this step, ending at 300 + 10 = 310 with the hook count
    // unchanged.
    scene.host().step(0.05f);
    EXPECT_EQ(e->showStarted, 1);
    EXPECT_NEAR(e->getGlobalX(), 310.0f, 1e-3f);
}

TEST_F(EffectTest, ASlideOutWithoutAStartingEffectLeavesTheMoveEndedCallback) {
    Effect effect;
    effect.emergenceAndDisappearanceStartingHideEffect = EmergenceAndDisappearanceStartingHideEffect::none;
    auto e = make(effect);
    e->setGlobalPos({300.0f, 500.0f});
    e->init();
    int ended = 0;
    e->setMoveEndedEvent([&](Game::UI::Anim::Base&, Vector2, Vector2, float) { ++ended; });
    e->hideAnim();
    // With no starting effect to wait for, the hook runs inside hideAnim, before any step.
    EXPECT_EQ(e->hideStarted, 1);
    run(0.15f);
    // The slide must not take over the slot for the caller's own move-ended callback, which still
    // runs once.
    EXPECT_EQ(ended, 1);
}

} // namespace
