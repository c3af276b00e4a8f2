/*
 * Drives the connection manager through simulated frames and watches its online state, its
 * countdown to the next check and the ageing of registered requests. Going offline records an owed
 * upload and starts a ten-second countdown; when it runs out the check hook is called, and its
 * code either brings the manager online, which runs the online hook, or restarts the countdown.
 * The first fixture answers the hooks itself, while the second, further down, lets the manager's
 * own check talk to a loopback server. Time passes only when the host steps, so frame counts and
 * lengths decide the results.
 */
#include "server/connection/Manager.h"
#include "data/internaldata/Manager.h"
#include "data/network/ServerSettings.h"
#include "data/save/FileUtils.h"
#include "data/save/Manager.h"
#include "support/AsyncWait.h"
#include "support/FakeHttpClient.h"
#include "support/LogCapture.h"
#include "support/SettingsOverride.h"
#include "support/TempDir.h"

#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "engine/net/HttpService.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::Managers::Connection::Manager;
using Game::Network::Code;

// The manager under simulated frames, with its check and its online work replaced by probes
// the test answers itself, and the real save files in a fresh folder for the owed-upload mark.
class ConnectionManager : public ::testing::Test {
protected:
    void SetUp() override {
        saves_.init();
        // The saves are loaded before the manager exists, so the network entity is there when it
        // first has to record an owed upload.
        TestSupport::finish(saves_.loadAsync());
        auto client = std::make_unique<TestSupport::FakeHttpClient>();
        client_ = client.get();
        http_ = std::make_unique<Engine::HttpService>(host_, std::move(client));
        Engine::Object::create("Connection")->addComponent<Manager>();
        manager_ = Manager::getInstance();
        manager_->setOnlineEvent([this](bool isOnline) { events_.push_back(isOnline); });
        manager_->setCheckOnlineHook([this] {
            ++checks_;
            // Every call puts a new source in place of the old one, so a test can answer only the
            // latest check, through check_->setValue. Until then the task stays pending, like a
            // request without a reply.
            check_ = std::make_unique<Engine::AsyncSource<Code>>();
            return check_->task();
        });
        manager_->setOnlineHook([this]() -> Engine::Async<void> {
            ++onlines_;
            co_return;
        });
        // No countdown is running yet, so this frame's 0.1 s does not shift the timings in the
        // tests.
        host_.step(0.1f);
    }
    void TearDown() override {
        // Pending completions, such as save writes, run while the saves and the folder still
        // exist. The HTTP service then goes before the host it was built on.
        TestSupport::drainCompletions();
        http_.reset();
    }

    Game::Managers::Save::Entity& network() { return *saves_.getNetworkEntity(); }
    // A front's network failure; counts the switches to offline that recorded the owed upload.
    void failByNetwork() {
        // Clearing the mark first shows whether this very call sets it. A failure while already
        // offline leaves it false and is not counted.
        network().addOrUpdate("isNeedSync", false);
        manager_->setIsOnline(false, false);
        if (network().getBool("isNeedSync")) ++offlines_;
    }

    void frames(int count, float deltaTime = 0.5f) {
        for (int i = 0; i < count; ++i) host_.step(deltaTime);
    }
    std::shared_ptr<Engine::WebRequest> send() {
        auto request = Engine::WebRequest::post("http://127.0.0.1:9/", "");
        request->send();
        return request;
    }

    // Declared ahead of the settings, whose initializer builds the data path from it. Members are
    // destroyed in reverse order, so the folder also outlasts the saves.
    TestSupport::TempDir dir_;
    // The checks go to a game server set on the command line, which the probes stand for.
    TestSupport::SettingsOverride settings_{[this](Engine::Settings& s) {
        s.persistentDataPath = (dir_ / "data").string();
        Game::Network::ServerSettings::setGameServerUrl(s, "http://127.0.0.1:9");
    }};
    Game::Managers::InternalData::Manager model_;
    Game::Managers::Save::Manager saves_;
    Engine::Host host_;
    std::unique_ptr<Engine::HttpService> http_;
    // Borrowed from http_, which owns the client, and valid only as long as that service lives.
    TestSupport::FakeHttpClient* client_ = nullptr;
    Manager* manager_ = nullptr;
    std::vector<bool> events_;
    std::unique_ptr<Engine::AsyncSource<Code>> check_;
    int checks_ = 0;
    int offlines_ = 0;
    int onlines_ = 0;
};

TEST_F(ConnectionManager, StartsOnlineWithNoCountdown) {
    EXPECT_TRUE(manager_->getIsOnline());
    EXPECT_FALSE(manager_->getIsNeedCheckOnline());
    // 40 frames of 0.5 s make 20 s, twice the check interval, so a countdown started by mistake
    // would show up as a check.
    frames(40);
    EXPECT_EQ(checks_, 0);
}

TEST_F(ConnectionManager, RepeatedFailuresGoOfflineOnceAndRestartTheCountdown) {
    failByNetwork();
    frames(10); // 5 s
    EXPECT_EQ(manager_->getCheckOnlineSeconds(), 5);
    // With 5 s left, two more failures put the countdown back to 10 and clear the part of a second
    // already passed. The event and the owed-upload mark belong to the switch itself, so they are
    // not repeated.
    failByNetwork();
    failByNetwork();
    EXPECT_EQ(offlines_, 1);
    EXPECT_EQ(events_, std::vector<bool>{false});
    EXPECT_TRUE(manager_->getIsNeedCheckOnline());
    EXPECT_EQ(manager_->getCheckOnlineSeconds(), 10);
    EXPECT_EQ(manager_->getPastCheckOnline(), 0.0f);
}

TEST_F(ConnectionManager, GoingOfflineSavesTheOwedUploadInTheNetworkFile) {
    manager_->setIsOnline(false, false);
    // The file is written asynchronously, so its bytes can be compared only after the pending
    // completions have run.
    TestSupport::drainCompletions();
    EXPECT_EQ(TestSupport::readBytes(Game::Managers::Save::FileUtils::getFullNetworkFileName()),
              "\xEF\xBB\xBF\nisNeedSync=true");
}

TEST_F(ConnectionManager, WithoutTheNetworkSaveGoingOfflineIsStillDoneAndTheFaultLogged) {
    TestSupport::LogCapture log;
    // With the save manager released there is nowhere to record the owed upload. The switch and
    // its event must still happen, with the loss reported in the log.
    Game::Managers::Save::Manager::release();
    manager_->setIsOnline(false, false);
    EXPECT_FALSE(manager_->getIsOnline());
    EXPECT_EQ(events_, std::vector<bool>{false});
    EXPECT_TRUE(log.contains("the owed upload is not recorded", Engine::Log::Type::error));
}

TEST_F(ConnectionManager, ChecksTenSecondsAfterGoingOfflineAndAgainAfterANetworkFailure) {
    manager_->setIsOnline(false, false);
    // 19 frames of 0.5 s reach 9.5 s, and the next one completes the 10 s and starts the check.
    frames(19);
    EXPECT_EQ(checks_, 0);
    frames(1);
    EXPECT_EQ(checks_, 1);
    EXPECT_FALSE(manager_->getIsNeedCheckOnline());
    frames(30); // no second check while the first is out
    EXPECT_EQ(checks_, 1);
    // A network failure keeps the manager offline and restarts the countdown. No second event is
    // sent, since the state has not changed.
    check_->setValue(Code::error);
    EXPECT_FALSE(manager_->getIsOnline());
    EXPECT_EQ(manager_->getCheckOnlineSeconds(), 10);
    EXPECT_EQ(events_, std::vector<bool>{false});
    frames(20);
    EXPECT_EQ(checks_, 2);
    // Any reply, an HTTP or server error included, counts as online.
    check_->setValue(Code::ok);
    EXPECT_TRUE(manager_->getIsOnline());
    EXPECT_FALSE(manager_->getIsNeedCheckOnline());
    EXPECT_EQ(onlines_, 1);
    EXPECT_EQ(events_, (std::vector<bool>{false, true}));
}

// With no game server set there is nothing to ask: the check comes due every 10 s and sends
// nothing, and the game stays offline.
TEST_F(ConnectionManager, WithNoGameServerTheDueCheckSendsNothingAndComesDueAgain) {
    // Lies over the fixture's address until the test ends, when the earlier settings come back.
    TestSupport::SettingsOverride noServer([](Engine::Settings& s) { Game::Network::ServerSettings::setGameServerUrl(s, ""); });
    manager_->setIsOnline(false, false);
    frames(20);
    EXPECT_EQ(checks_, 0);
    EXPECT_TRUE(manager_->getIsNeedCheckOnline());
    // The countdown has just run out and is already back at 10, so the manager keeps trying
    // without ever having called the hook.
    EXPECT_EQ(manager_->getCheckOnlineSeconds(), 10);
    frames(40);
    EXPECT_EQ(checks_, 0);
    EXPECT_FALSE(manager_->getIsOnline());
    EXPECT_EQ(events_, std::vector<bool>{false});
}

TEST_F(ConnectionManager, ACheckThatThrowsKeepsTheChecksGoing) {
    TestSupport::LogCapture log;
    // With no co_await or co_return in it, this lambda is not a coroutine. The exception leaves
    // the hook call itself, before there is a task to wait for, and the manager must catch it
    // there and start the next countdown.
    manager_->setCheckOnlineHook([this]() -> Engine::Async<Code> {
        ++checks_;
        throw std::runtime_error("no model");
    });
    manager_->setIsOnline(false, false);
    frames(20);
    EXPECT_EQ(checks_, 1);
    EXPECT_TRUE(manager_->getIsNeedCheckOnline());
    frames(20);
    EXPECT_EQ(checks_, 2);
    EXPECT_TRUE(log.contains("the connection check failed: no model", Engine::Log::Type::exception));
}

TEST_F(ConnectionManager, GoingOnlineWhileOnlineOnlyStopsTheCountdown) {
    // Starts a countdown while the manager is still online, a state that setIsOnline(true) has to
    // clear without treating it as a reconnection.
    manager_->setCheckOnline(10);
    manager_->setIsOnline(true, false);
    EXPECT_FALSE(manager_->getIsNeedCheckOnline());
    EXPECT_EQ(onlines_, 0);
    EXPECT_TRUE(events_.empty());
}

TEST_F(ConnectionManager, SkippingTheEventSuppressesOnlyTheCallbackOfGoingOnline) {
    manager_->setIsOnline(false, true);
    EXPECT_EQ(events_, std::vector<bool>{false});
    // The second argument silences the event for going online but not the online hook, so onlines_
    // still rises. The same argument did not hold back the offline event above.
    manager_->setIsOnline(true, true);
    EXPECT_EQ(events_, std::vector<bool>{false});
    EXPECT_EQ(onlines_, 1);
}

TEST_F(ConnectionManager, ALongFrameCountsOneSecondAndLeavesItsRest) {
    manager_->setCheckOnline(10);
    // A frame takes at most one second off the countdown and carries the rest over. 3.5 s gives 9
    // with 2.5 left; the next short frames leave 1.51 and then 0.52, counting 8 and 7; the last
    // reaches just 0.53, so the count stays at 7.
    host_.step(3.5f);
    EXPECT_EQ(manager_->getCheckOnlineSeconds(), 9);
    EXPECT_FLOAT_EQ(manager_->getPastCheckOnline(), 2.5f);
    host_.step(0.01f);
    EXPECT_EQ(manager_->getCheckOnlineSeconds(), 8);
    host_.step(0.01f);
    EXPECT_EQ(manager_->getCheckOnlineSeconds(), 7);
    host_.step(0.01f);
    EXPECT_EQ(manager_->getCheckOnlineSeconds(), 7);
}

TEST_F(ConnectionManager, ARequestIsAbortedInThePassWhereItReachesItsTimeOutAndOnlyOnce) {
    auto request = send();
    manager_->addRequest(request, 1.5f);
    // A new request waits apart until the next frame's pass merges it, so it is not active
    // straight after addRequest.
    EXPECT_FALSE(manager_->getIsActive(*request));
    host_.step(0.5f); // merged, not aged
    EXPECT_TRUE(manager_->getIsActive(*request));
    EXPECT_EQ(manager_->getRequestElapsedTime(*request), 0.0f);
    EXPECT_EQ(manager_->getRequestMaxElapsedTime(*request), 1.5f);
    host_.step(0.5f);
    // The age is 1.0 s after this frame. The following one brings it to exactly 1.5 s, and
    // reaching the limit is enough for the abort.
    host_.step(0.5f);
    EXPECT_FALSE(request->isDone());
    host_.step(0.5f);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->getError(), "Request aborted");
    EXPECT_EQ(client_->cancelCount(), 1);
    frames(4);
    // The entry stays registered after the abort, but its age stands still and it is not cancelled
    // again. It goes once removeRequest has been called and a frame has passed.
    EXPECT_EQ(manager_->getRequestElapsedTime(*request), 1.5f);
    EXPECT_EQ(client_->cancelCount(), 1);
    manager_->removeRequest(request);
    host_.step(0.5f);
    EXPECT_FALSE(manager_->getIsActive(*request));
}

TEST_F(ConnectionManager, ARequestRegisteredAndUnregisteredInOneFrameIsNeverActive) {
    auto request = send();
    manager_->addRequest(request, 0.1f);
    // Both calls come before any pass, so the request is never merged. Three frames of 0.5 s would
    // otherwise have aborted it at its 0.1 s limit.
    manager_->removeRequest(request);
    frames(3);
    EXPECT_FALSE(manager_->getIsActive(*request));
    EXPECT_FALSE(request->isDone());
}

TEST_F(ConnectionManager, AnUnregisteredRequestIsNoLongerAged) {
    auto request = send();
    manager_->addRequest(request, 1.0f);
    host_.step(0.5f);
    host_.step(0.5f);
    manager_->removeRequest(request);
    // The request was 0.5 s old when removed. These 2 s would have taken it past its 1.0 s limit
    // if it were still aged.
    frames(4);
    EXPECT_FALSE(request->isDone());
    EXPECT_FALSE(manager_->getIsActive(*request));
}

TEST_F(ConnectionManager, AnAbortThatEndsTheCheckInsideTheAgeingIsSafe) {
    // The check's own request times out while its pass waits for it.
    manager_->setCheckOnlineHook([this]() -> Engine::Async<Code> {
        ++checks_;
        auto request = send();
        manager_->addRequest(request, 1.0f);
        Engine::AsyncSource<Code> done;
        // The abort calls this handler in the middle of the ageing pass. It resumes the coroutine
        // there, which calls removeRequest while the manager is still going through its requests,
        // so the pass must cope with a removal made from inside it. The source captured by
        // reference lives in the coroutine's frame, which waits for it.
        request->addCompletedHandler([&done] { done.setValue(Code::error); });
        Code code = co_await done.task();
        manager_->removeRequest(request);
        co_return code;
    });
    manager_->setIsOnline(false, false);
    frames(20);
    EXPECT_EQ(checks_, 1);
    // Enough frames to merge the request, age it to 0.5 s and 1.0 s, abort it and let the check
    // end with an error, which starts the next countdown.
    frames(4);
    EXPECT_TRUE(manager_->getIsNeedCheckOnline());
    EXPECT_EQ(manager_->getActiveRequestCount(), 0u);
    frames(20);
    EXPECT_EQ(checks_, 2);
}

TEST_F(ConnectionManager, NoFrameNoCount) {
    manager_->setIsOnline(false, false);
    auto request = send();
    manager_->addRequest(request, 1.0f);
    host_.setFocus(false);
    // The background: no frame runs, so nothing advances.
    EXPECT_EQ(manager_->getCheckOnlineSeconds(), 10);
    EXPECT_FALSE(request->isDone());
}

} // namespace

#include "support/ServerFixture.h"

namespace {

// The manager's own check, the plain checkOnline request, against the loopback server.
class ConnectionManagerCheck : public TestSupport::ServerFixture {
protected:
    Manager& manager() { return *Manager::getInstance(); }
    void seconds(float total) { host.host().runFor(total, 0.5f); }
};

TEST_F(ConnectionManagerCheck, TheCheckGoesOutAfterTenSecondsAndAReplyComesBackOnline) {
    std::vector<bool> events;
    manager().setOnlineEvent([&](bool isOnline) { events.push_back(isOnline); });
    manager().setIsOnline(false, false);
    // 9.5 s is one half-second frame short of the check.
    seconds(9.5f);
    EXPECT_TRUE(game.requests("checkOnline").empty());
    // The reply comes from a loopback server, so the number of frames it takes is not fixed. The
    // test waits for the state, up to 400 frames.
    ASSERT_TRUE(host.runUntil([&] { return manager().getIsOnline(); }, 400, 0.5f));
    ASSERT_EQ(game.requests("checkOnline").size(), 1u);
    EXPECT_EQ(events, (std::vector<bool>{false, true}));
}

TEST_F(ConnectionManagerCheck, ACheckWithNoAnswerTimesOutInFrameTimeAndTheCountdownRestarts) {
    game.setFault("checkOnline", TestSupport::ServerDouble::Fault::of(TestSupport::ServerDouble::FaultKind::neverAnswer));
    manager().setIsOnline(false, false);
    ASSERT_TRUE(host.runUntil([&] { return game.requests("checkOnline").size() == 1; }, 400, 0.5f));
    EXPECT_FALSE(manager().getIsNeedCheckOnline());
    // Long enough in frame time for the check's own time-out to abort it, yet too short for the
    // restarted countdown to run out as well.
    seconds(15.0f);
    EXPECT_TRUE(manager().getIsNeedCheckOnline());
    EXPECT_FALSE(manager().getIsOnline());
    EXPECT_EQ(manager().getActiveRequestCount(), 0u);
    EXPECT_TRUE(log.requests().empty());
    game.http().release();
}

TEST_F(ConnectionManagerCheck, AnHttpErrorToTheCheckCountsAsOnline) {
    // A 503 still proves that the server can be reached, and that is all the check asks.
    game.setFault("checkOnline", TestSupport::ServerDouble::Fault::http(503, ""));
    manager().setIsOnline(false, false);
    ASSERT_TRUE(host.runUntil([&] { return manager().getIsOnline(); }, 400, 0.5f));
}

} // namespace
