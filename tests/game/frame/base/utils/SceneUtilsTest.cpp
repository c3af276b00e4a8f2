/*
 * Exercises the scene utilities, which keep a previous and a current scene name next to the
 * engine's own active scene. The names move as soon as a load is requested, while the engine's
 * scene follows only on activation, so the tests compare both.
 */
#include "frame/base/utils/SceneUtils.h"
#include "support/ManagersFixture.h"

#include <gtest/gtest.h>

namespace Utils = Korvalin::Lumetria::Game::Utils;

using SceneUtils = TestSupport::ManagersFixture;

TEST_F(SceneUtils, KnowsTheFirstSceneUntilALoadMovesTheNames) {
    EXPECT_TRUE(Utils::SceneUtils::getIsFirstScene());
    EXPECT_EQ(Utils::SceneUtils::getCurrentSceneName(), "First");
    auto load = Utils::SceneUtils::loadAsync("MainMenu");
    // Already false with the load still running: the names follow the request, not its completion.
    EXPECT_FALSE(Utils::SceneUtils::getIsFirstScene());
    EXPECT_EQ(Utils::SceneUtils::getPreviousSceneName(), "First");
    EXPECT_EQ(Utils::SceneUtils::getCurrentSceneName(), "MainMenu");
    EXPECT_FALSE(load.isDone());
    host.runUntil([&] { return load.isDone(); }, 0.1f, 20);
    EXPECT_TRUE(load.isDone());
    EXPECT_EQ(host.world().getActiveSceneName(), "MainMenu");
}

TEST_F(SceneUtils, HeldLoadReportsUpToExactlyOneThenActivatesOnRequest) {
    std::vector<float> reports;
    auto start = Utils::SceneUtils::startLoadAsync("Start", [&](float p) { reports.push_back(p); });
    host.runUntil([&] { return start.isDone(); }, 0.1f, 20);
    ASSERT_TRUE(start.isDone());
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.front(), 0.0f);
    EXPECT_EQ(reports.back(), 1.0f);
    EXPECT_TRUE(std::is_sorted(reports.begin(), reports.end()));
    auto operation = start.result();
    // The held load is given a further second to show that time alone does not activate it.
    host.runFor(1.0f, 0.1f);
    EXPECT_FALSE(operation->isDone());
    EXPECT_EQ(host.world().getActiveSceneName(), "First");

    auto end = Utils::SceneUtils::endLoadAsync(operation);
    host.runUntil([&] { return end.isDone(); }, 0.1f, 5);
    EXPECT_TRUE(end.isDone());
    EXPECT_EQ(host.world().getActiveSceneName(), "Start");
    // The names moved once, at the start of the held load.
    EXPECT_EQ(Utils::SceneUtils::getPreviousSceneName(), "First");
    EXPECT_EQ(Utils::SceneUtils::getCurrentSceneName(), "Start");
}

TEST_F(SceneUtils, UnknownSceneFailsTheTaskAfterTheNamesMoved) {
    auto load = Utils::SceneUtils::loadAsync("Nowhere");
    // The failure is there without a frame step, and the names are not rolled back, so the current
    // name can be that of a scene that does not exist.
    EXPECT_TRUE(load.isFailed());
    EXPECT_EQ(Utils::SceneUtils::getCurrentSceneName(), "Nowhere");
}
