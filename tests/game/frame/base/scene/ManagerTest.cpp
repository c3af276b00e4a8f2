/*
 * Watches an asynchronous scene load through the scene manager and through the awaiter built for
 * it. The host advances frames by hand and the progress callback records what it is told, so that
 * values and order can be compared.
 */
#include "frame/base/awaiters/StartLoadSceneAwaiter.h"
#include "frame/base/scene/Manager.h"
#include "support/ManagersFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Game = Korvalin::Lumetria::Game;

using SceneManager = TestSupport::ManagersFixture;

TEST_F(SceneManager, ReportsAtOnceThenOnlyWhenTheEngineProgressChanges) {
    auto operation = host.world().loadSceneAsync("Start");
    operation->setAllowSceneActivation(false);
    std::vector<float> reports;
    Game::Managers::Scene::Manager::getInstance()->setAsyncOperation(operation, [&](float p) { reports.push_back(p); });
    EXPECT_EQ(reports, std::vector<float>{0.0f});
    host.runFor(1.0f, 0.1f);  // held at 0.9 for most of these frames
    // Engine progress is divided by 0.9, where a held load stops: 0.3 becomes a third, 0.6 two
    // thirds and 0.9 exactly 1. Repeated values are not reported.
    EXPECT_EQ(reports, (std::vector<float>{0.0f, 0.3f / 0.9f, 0.6f / 0.9f, 1.0f}));
    Game::Managers::Scene::Manager::getInstance()->unsetAsyncOperation();
    // The load moves on after the operation was unset, so a count that stays at 4 shows that the
    // callback was let go.
    operation->setAllowSceneActivation(true);
    host.runFor(0.5f, 0.1f);
    EXPECT_EQ(reports.size(), 4u);
}

TEST_F(SceneManager, AwaiterPassesEveryReportOnBeforeItsContinuationRuns) {
    std::vector<std::string> events;
    // The lambda needs a name that outlives the flow: a coroutine reads captures from the lambda
    // object, which is not copied into the coroutine frame.
    auto body = [&]() -> Engine::Async<void> {
        auto operation = host.world().loadSceneAsync("Start");
        auto awaiter = Game::Awaiters::StartLoadSceneAwaiter::create(
            operation, [&](float p) { events.push_back(p == 1.0f ? "one" : "report"); });
        co_await *awaiter;
        events.push_back("resumed");
    };
    auto flow = body();
    host.runUntil([&] { return flow.isDone(); }, 0.1f, 20);
    ASSERT_TRUE(flow.isDone());
    ASSERT_GE(events.size(), 2u);
    EXPECT_EQ(events[events.size() - 2], "one");
    EXPECT_EQ(events.back(), "resumed");
}
