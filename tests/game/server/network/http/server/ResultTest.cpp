/*
 * Checks the result type on its own, with no server or host. A result has three layers, network,
 * HTTP and server, and a later one counts only if those before it are ok; success, the token
 * checks and the error message follow that order. createData turns one payload into another and
 * can turn a success into an HTTP error, while createFrom carries an outcome over to a result of
 * another type without its data.
 */
#include "server/network/http/server/Result.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace Server = Korvalin::Lumetria::Game::Network::Http::Server;
namespace Network = Korvalin::Lumetria::Game::Network;
namespace Http = Korvalin::Lumetria::Game::Network::Http;

// Needs no JSON reading, since the tests fill the results by hand.
struct Payload {
    int value = 0;
};

TEST(ServerResult, AllZeroIsASuccessWithNoPayload) {
    // A fresh result reads as a success, so code that fails has to set one of the codes.
    Server::Result<Payload> result;
    EXPECT_TRUE(result.checkSuccess());
    EXPECT_FALSE(result.checkTokenExpired());
    EXPECT_FALSE(result.checkInvalidToken());
    EXPECT_FALSE(result.data.has_value());
    EXPECT_EQ(result.getErrorMessage(), "networkCode=ok, httpCode=ok, serverCode=ok");
}

TEST(ServerResult, ErrorMessagesStopAtTheFirstFailedLayer) {
    struct Case {
        Server::Result<Payload> result;
        const char* message;
    };
    // Starts from an all-ok result, so each case shows just the members it changes.
    auto make = [](auto change) {
        Server::Result<Payload> r;
        change(r);
        return r;
    };
    // The first case fails in two layers and reports the network alone. Server codes without a
    // name, 7 and 40 here, are printed as numbers, and a token code prints its debug members even
    // when they are empty.
    Case cases[] = {
        {make([](auto& r) {
             r.networkCode = Network::Code::error;
             r.debugNetworkData = "Timeout exceeded";
             r.httpCode = Http::Code::error;
         }),
         "networkCode=error, debugNetworkData=\"Timeout exceeded\""},
        {make([](auto& r) {
             r.httpCode = Http::Code::error;
             r.debugHttpData = "HTTP/1.1 404 Not Found";
         }),
         "networkCode=ok, httpCode=error, debugHttpData=\"HTTP/1.1 404 Not Found\""},
        {make([](auto& r) {
             r.serverCode = Server::Code::error;
             r.debugServerCode = Server::DebugCode::invalidValue;
             r.debugServerData = "bad coins";
         }),
         "networkCode=ok, httpCode=ok, serverCode=error, debugServerCode=invalidValue, debugServerData=\"bad coins\""},
        {make([](auto& r) { r.serverCode = Server::Code::tokenExpired; }),
         "networkCode=ok, httpCode=ok, serverCode=tokenExpired, debugServerCode=ok, debugServerData=\"\""},
        {make([](auto& r) {
             r.serverCode = static_cast<Server::Code>(7);
             r.debugServerCode = static_cast<Server::DebugCode>(40);
         }),
         "networkCode=ok, httpCode=ok, serverCode=7, debugServerCode=40, debugServerData=\"\""},
    };
    for (const Case& c : cases) EXPECT_EQ(c.result.getErrorMessage(), c.message);
}

TEST(ServerResult, TokenChecksNeedTheTransportToHaveWorked) {
    Server::Result<Payload> expired;
    expired.serverCode = Server::Code::tokenExpired;
    EXPECT_TRUE(expired.checkTokenExpired());
    Server::Result<Payload> invalid;
    invalid.serverCode = Server::Code::invalidToken;
    EXPECT_TRUE(invalid.checkInvalidToken());
    // The server code still says invalidToken, but with the HTTP layer failed it no longer counts.
    invalid.httpCode = Http::Code::error;
    EXPECT_FALSE(invalid.checkInvalidToken());
}

TEST(ServerResult, CreateDataConvertsOnlyASuccess) {
    // Doubles the value, so 21 must come out as 42 and a plain copy would be noticed.
    Server::Result<Payload>::Fun<Payload> twice = [](const Payload& p) { return Payload{p.value * 2}; };
    Server::Result<Payload> ok;
    ok.data = Payload{21};
    ok.rawData = "{\"value\":21}";
    ok.httpStatus = 200;
    auto converted = Server::Result<Payload>::createData(ok, twice);
    ASSERT_TRUE(converted.data.has_value());
    EXPECT_EQ(converted.data->value, 42);
    // The raw text is carried over from the source and still says 21; it is not rebuilt from the
    // converted value.
    EXPECT_EQ(converted.rawData, ok.rawData);
    EXPECT_EQ(converted.httpStatus, 200);

    // Counts the conversions to show that a failed result never reaches the function.
    int calls = 0;
    Server::Result<Payload>::Fun<Payload> counting = [&](const Payload& p) {
        ++calls;
        return p;
    };
    Server::Result<Payload> failed;
    failed.serverCode = Server::Code::error;
    failed.debugServerData = "why";
    auto copy = Server::Result<Payload>::createData(failed, counting);
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(copy.data.has_value());
    EXPECT_EQ(copy.debugServerData, "why");
}

TEST(ServerResult, ASuccessWithoutItsRequiredPayloadOrWithABadOneIsAnHttpError) {
    Server::Result<Payload>::Fun<Payload> copy = [](const Payload& p) { return p; };
    Server::Result<Payload> empty;
    // The last argument makes the payload required: a success without one becomes an HTTP error,
    // reported with the 0 bytes of its raw data.
    auto missing = Server::Result<Payload>::createData(empty, copy, true);
    EXPECT_EQ(missing.httpCode, Http::Code::error);
    EXPECT_EQ(missing.debugHttpData, "Invalid payload: no payload (0 bytes)");
    auto optional = Server::Result<Payload>::createData(empty, copy, false);
    EXPECT_TRUE(optional.checkSuccess());
    // When it is not required, the result holds data although the source had none.
    EXPECT_TRUE(optional.data.has_value());

    Server::Result<Payload> ok;
    ok.data = Payload{1};
    ok.rawData = "{\"time\":\"secret\"}";
    // A PayloadError thrown by the conversion does not leave createData; its text becomes the
    // debug text of an HTTP error.
    Server::Result<Payload>::Fun<Payload> failing = [](const Payload&) -> Payload {
        throw Server::PayloadError("member \"time\" is not a cross time stamp");
    };
    auto bad = Server::Result<Payload>::createData(ok, failing);
    EXPECT_FALSE(bad.checkSuccess());
    EXPECT_FALSE(bad.data.has_value());
    // The raw text goes as well; what remains of it is its length, 17 bytes for {"time":"secret"}.
    EXPECT_TRUE(bad.rawData.empty());
    EXPECT_EQ(bad.debugHttpData, "Invalid payload: member \"time\" is not a cross time stamp (17 bytes)");
}

TEST(ServerResult, CreateFromCopiesEverythingButTheData) {
    Server::Result<Payload> source;
    source.networkCode = Network::Code::error;
    source.debugNetworkData = "down";
    source.httpStatus = 503;
    // Set to show that it stays behind; the target holds another type and has no use for it.
    source.data = Payload{3};
    auto other = Server::Result<std::string>::createFrom(source);
    EXPECT_EQ(other.networkCode, Network::Code::error);
    EXPECT_EQ(other.debugNetworkData, "down");
    EXPECT_EQ(other.httpStatus, 503);
    EXPECT_FALSE(other.data.has_value());
}

} // namespace
