#include "support/GameScenes.h"
#include "support/LogCapture.h"

#include "engine/core/Worker.h"
#include "engine/resources/ResourceDatabase.h"

#include <gtest/gtest.h>

namespace {

using SceneLeftDuringStartUp = TestSupport::GameScenes;

// The first scene waits for its start-up's loads; left meanwhile, its elements are gone, and
// the start-up's end must not start a controller on them.
TEST_F(SceneLeftDuringStartUp, StartsNoControllerOnTheElementsOfTheSceneLeft) {
    TestSupport::LogCapture log;
    registerGameScenes();
    ASSERT_TRUE(host.world().loadScene("Game"));
    host.step(1.0f / 60.0f);
    ASSERT_TRUE(host.world().loadScene("Victory"));
    host.runUntil(
        [&] {
            Engine::ResourceDatabase::waitForPendingLoads();
            Engine::Worker::io().waitIdle();
            return log.contains("the scene was left before its start-up ended", Engine::Log::Type::warning);
        },
        1.0f / 60.0f, 600);
    EXPECT_TRUE(log.contains("the scene was left before its start-up ended", Engine::Log::Type::warning));
    TestSupport::runSettledFor(host, 1.0f, 1.0f / 60.0f);
    EXPECT_EQ(host.world().getActiveSceneName(), "Victory");
}

} // namespace
