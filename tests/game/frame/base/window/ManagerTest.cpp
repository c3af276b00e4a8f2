/*
 * Checks the window stack of a scene and the dimming screen tied to it. The fixture builds a
 * canvas with a stack on it; pushing and popping windows must keep the dimming screen in step with
 * the count. The odd cases are a pop on an empty stack, a click on the dimming screen without a
 * window, and the removal of the manager.
 */
#include "frame/base/window/Manager.h"

#include "frame/base/window/DarknessScreen.h"
#include "support/LogCapture.h"
#include "support/UiScene.h"
#include "support/UniversalWindowScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
namespace Scene = TestSupport::UniversalWindowScene;

class WindowManagerTest : public ::testing::Test {
protected:
    void SetUp() override { stack = Scene::makeStack(scene.canvasObject()); }
    bool isDimmed() const { return stack.darkness->object()->isActiveSelf(); }

    TestSupport::UiScene scene;
    Scene::Stack stack;
    std::vector<std::string> log;
};

TEST_F(WindowManagerTest, TheDimmingScreenIsOnExactlyWhileTheStackHoldsAWindow) {
    auto first = Scene::makeWindow(scene.canvasObject(), "First", &log);
    auto second = Scene::makeWindow(scene.canvasObject(), "Second", &log);
    ASSERT_EQ(Game::Managers::Window::Manager::getInstance(), stack.manager.get());
    std::vector<std::pair<std::size_t, bool>> seen;
    // Count and dimming are sampled together at five points, so the whole run is compared at once:
    // 0 off, 1 on, 2 on, 1 on, 0 off.
    auto note = [&] { seen.emplace_back(stack.manager->getCount(), isDimmed()); };
    note();
    stack.manager->pushUILogic(*first.logic);
    note();
    stack.manager->pushUILogic(*second.logic);
    note();
    EXPECT_EQ(stack.manager->getTop(), second.logic.get());
    stack.manager->popUILogic();
    note();
    EXPECT_EQ(stack.manager->getTop(), first.logic.get());
    stack.manager->popUILogic();
    note();
    EXPECT_EQ(seen, (std::vector<std::pair<std::size_t, bool>>{{0, false}, {1, true}, {2, true}, {1, true}, {0, false}}));
}

TEST_F(WindowManagerTest, PoppingAnEmptyStackLogsAnErrorAndChangesNothing) {
    TestSupport::LogCapture capture;
    stack.manager->popUILogic();
    EXPECT_EQ(stack.manager->getCount(), 0u);
    EXPECT_FALSE(isDimmed());
    EXPECT_TRUE(capture.contains("empty stack", Engine::Log::Type::error));
}

TEST_F(WindowManagerTest, AClickOnADimmingScreenShownWithNoWindowLogsNo) {
    // Shown directly, bypassing the push, to reach a state in which the screen is on with a count
    // of 0.
    stack.darkness->show();
    // Starts after the screen is shown, so the single expected error has to come from the click.
    TestSupport::LogCapture capture;
    scene.driver().clickAt({540, 100});
    ASSERT_EQ(capture.count(Engine::Log::Type::error), 1u);
    EXPECT_EQ(capture.entries().back().message, "NO");
    EXPECT_TRUE(isDimmed());
    EXPECT_EQ(stack.manager->getCount(), 0u);
}

TEST_F(WindowManagerTest, TheStackGoesWithItsScene) {
    Engine::Object::destroy(stack.manager->getObject());
    scene.step();
    // The fixture still holds its own pointer to the manager, so a null result shows that the
    // lookup itself was cleared.
    EXPECT_EQ(Game::Managers::Window::Manager::getInstance(), nullptr);
}

} // namespace
