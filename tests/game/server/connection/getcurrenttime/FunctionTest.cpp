/*
 * Checks where the current time comes from: the server when it answers, and the device's clock
 * when the request fails or the game is offline. The fallback still carries the network error
 * code, so a caller can tell the two apart. One test runs through failure, offline and back online
 * in that order, each step relying on the connection state left by the one before.
 */
#include "server/connection/getcurrenttime/Function.h"

#include "data/utils/TimeUtils.h"
#include "support/FrontsFixture.h"
#include "support/ScopedClock.h"

#include <gtest/gtest.h>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::Managers::Connection::GetCurrentTime::Function;
using Fault = TestSupport::ServerDouble::Fault;
using FaultKind = TestSupport::ServerDouble::FaultKind;

using GetCurrentTimeFront = TestSupport::FrontsFixture;

TEST_F(GetCurrentTimeFront, OfflineOrAfterANetworkFailureItAnswersTheNetworkErrorWithTheDevicesTime) {
    TestSupport::ScopedClock clock(TestSupport::utcTime(2024, 6, 1, 8, 30, 0));
    const std::string device = "2024 6 1 8 30 0";

    game.setFault("getCurrentTime", Fault::of(FaultKind::closeConnection, 1));
    auto failed = run(Function::callAsync(0.0f));
    EXPECT_EQ(failed.networkCode, Game::Network::Code::error);
    ASSERT_TRUE(failed.data.has_value());
    EXPECT_EQ(Game::Utils::TimeUtils::toCrossTimeStampString(failed.data->getTime()), device);
    EXPECT_FALSE(connection().getIsOnline());

    // Drops the failed request from the record, so the empty list below speaks for the offline
    // call alone.
    game.clearRequests();
    auto offline = run(Function::callAsync(0.0f));
    EXPECT_EQ(offline.networkCode, Game::Network::Code::error);
    EXPECT_EQ(Game::Utils::TimeUtils::toCrossTimeStampString(offline.data->getTime()), device);
    settle();
    EXPECT_TRUE(game.requests().empty());

    connection().setIsOnline(true, false);
    auto online = run(Function::callAsync(0.0f));
    ASSERT_TRUE(online.checkSuccess());
    // The server's date differs from the fixed device date of 1 June, which shows that this answer
    // is not the fallback.
    EXPECT_EQ(Game::Utils::TimeUtils::toCrossTimeStampString(online.data->getTime()), "2024 5 1 12 0 0");
}

} // namespace
