#include "ui/lesson/Placement.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Korvalin::Lumetria::Game::UI::Lesson::Placement;
using Engine::UI::Rect;

// A window 400 wide and 200 high in a layout 1000 high, centred across, asking for y.
struct Case {
    const char* name;
    float asked;
    std::vector<Rect> controls;
    float expected;
};

class LessonPlacement : public ::testing::TestWithParam<Case> {};

TEST_P(LessonPlacement, TheWindowTakesTheNearestHeightClearOfEveryControl) {
    const Case& c = GetParam();
    const Rect layout{-300.0f, -500.0f, 600.0f, 1000.0f};
    EXPECT_FLOAT_EQ(Placement::findClearY(c.asked, {400.0f, 200.0f}, 0.0f, c.controls, layout), c.expected);
}

// With the gap of 24 the window needs 124 units of room above and below its middle, 224 beside
// it; it moves in steps of 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, LessonPlacement,
    ::testing::Values(Case{"ClearWhereAsked", 0.0f, {{-50.0f, 200.0f, 100.0f, 100.0f}}, 0.0f},
                      // A control just above the asked place: down to the first step clear of it.
                      Case{"BelowAControlThatCoversTheAskedPlace", 0.0f, {{-50.0f, 60.0f, 100.0f, 100.0f}}, -64.0f},
                      // Up is nearer than down.
                      Case{"AboveAControlThatCoversTheAskedPlace", 0.0f, {{-50.0f, -150.0f, 100.0f, 100.0f}}, 80.0f},
                      // A control beside the window's width does not move it.
                      Case{"BesideIt", 0.0f, {{230.0f, -50.0f, 60.0f, 100.0f}}, 0.0f},
                      // Kept inside the layout: asked too near its top, down to where it fits.
                      Case{"InsideTheLayout", 450.0f, {}, 370.0f},
                      // No room anywhere: where it was asked.
                      Case{"NowhereClear", 0.0f, {{-300.0f, -500.0f, 600.0f, 1000.0f}}, 0.0f}),
    [](const ::testing::TestParamInfo<Case>& shot) { return std::string(shot.param.name); });

} // namespace
