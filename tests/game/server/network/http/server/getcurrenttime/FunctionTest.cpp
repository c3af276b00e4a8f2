/*
 * Sets the time that the server double gives out and checks how the call converts it. A real date
 * is read into its parts, while an impossible one turns the reply into an HTTP error that is also
 * reported to the log server.
 */
#include "server/network/http/server/getcurrenttime/Function.h"
#include "support/ServerFixture.h"

#include <gtest/gtest.h>

namespace {

namespace Server = Korvalin::Lumetria::Game::Network::Http::Server;

using GetCurrentTimeFunction = TestSupport::ServerFixture;

TEST_F(GetCurrentTimeFunction, ReadsTheServersTime) {
    // 2024 is a leap year, so 29 February has to be accepted.
    game.setCurrentTime("2024 02 29 23 59 07");
    auto result = run(Server::GetCurrentTime::Function::callAsync(0.0f));
    ASSERT_TRUE(result.checkSuccess()) << result.getErrorMessage();
    const auto& time = result.data->getTime();
    EXPECT_EQ(time.getYear(), 2024);
    EXPECT_EQ(time.getMonth(), 2);
    EXPECT_EQ(time.getDay(), 29);
    EXPECT_EQ(time.getHour(), 23);
    EXPECT_EQ(time.getSecond(), 7);
}

TEST_F(GetCurrentTimeFunction, ATimeThatIsNoStampIsAnInvalidPayloadAndIsReported) {
    // The form is fine, as single digits are allowed in stamps, but 2021 has no 29 February. The
    // date itself must be checked, not just the six numbers.
    game.setCurrentTime("2021 2 29 0 0 0");
    auto result = run(Server::GetCurrentTime::Function::callAsync(0.0f));
    EXPECT_EQ(result.httpCode, Korvalin::Lumetria::Game::Network::Http::Code::error);
    EXPECT_FALSE(result.data.has_value());
    // rfind with position 0 can match only at the start, so this tests a prefix and leaves the
    // detail after the bracket open.
    EXPECT_EQ(result.debugHttpData.rfind("Invalid payload: member \"time\" is not a cross time stamp (", 0), 0u)
        << result.debugHttpData;
    // The report is a request of its own that may arrive after the call has finished, so the test
    // waits for it before counting.
    EXPECT_TRUE(waitForLogRequests(1));
    ASSERT_EQ(log.requests().size(), 1u);
    EXPECT_EQ(log.requests()[0].field("message")->rfind("Network.GetCurrentTime: networkCode=ok, httpCode=error", 0), 0u);
}

} // namespace
