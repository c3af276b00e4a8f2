/*
 * Drives the server call from form fields to decoded payload and checks which layer takes the
 * blame for each failure. The reply is an envelope whose data member is a string that holds JSON
 * of its own, so it is read in two stages: a bad envelope is a network error, a bad payload an
 * HTTP error. Most tests set a reply on a loopback server and step the host until the task ends;
 * raw bytes and a fake client cover the rest. The connection manager has to exist before a call is
 * made.
 */
#include "server/connection/Manager.h"
#include "data/network/http/server/JsonBase.h"
#include "data/network/http/server/JsonReader.h"
#include "server/network/http/server/Request.h"
#include "support/FakeHttpClient.h"
#include "support/HttpTestHost.h"
#include "support/LocalHttpServer.h"
#include "support/RawHttpServer.h"

#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <mutex>
#include <stdexcept>
#include <string>

namespace {

namespace Game = Korvalin::Lumetria::Game;
namespace Server = Game::Network::Http::Server;
using Game::Managers::Connection::Manager;
using Server::Request;

// Members missing from the payload keep the defaults set here, and members without a read call are
// ignored.
struct Payload : Server::JsonBase {
    std::string token;
    std::int32_t coins = 0;
    bool isOnline = false;
    void readJson(Server::JsonReader& reader) {
        reader.read("token", token);
        reader.read("coins", coins);
        reader.read("isOnline", isOnline);
    }
};

// The envelope against a real server on loopback: the reply body is what the test sets.
class ServerRequest : public ::testing::Test {
protected:
    void SetUp() override {
        // The handler runs on a server thread while the test changes the reply, so both sides go
        // through mutex_.
        server_.server().Post("/api", [this](const httplib::Request& req, httplib::Response& res) {
            int status = 200;
            std::string body;
            bool isHeld = false;
            {
                std::lock_guard lock(mutex_);
                bodies_.push_back(req.body);
                status = status_;
                body = reply_;
                isHeld = isHeld_;
            }
            // Held outside the lock, on copied values; otherwise reply and bodies would block the
            // test for as long as the request is held.
            if (isHeld) server_.hold();
            res.status = status;
            if (!body.empty()) res.set_content(body, "application/json");
        });
        server_.start();
        auto object = Engine::Object::create("Connection");
        object->addComponent<Manager>();
        host_.step();
    }

    // Stays in force for later requests until it is set again, so it has to be called before the
    // request is made.
    void reply(int status, std::string body, bool isHeld = false) {
        std::lock_guard lock(mutex_);
        status_ = status;
        reply_ = std::move(body);
        isHeld_ = isHeld;
    }
    // Returns a copy, because the server thread may add to the list at any time.
    std::vector<std::string> bodies() {
        std::lock_guard lock(mutex_);
        return bodies_;
    }

    template <typename T = Payload>
    Server::Result<T> call(Request::Parameters parameters = {{"protocolVersion", "1"}}, float timeout = 5.0f) {
        auto task = Request::callPostAsync<T>(server_.url("/api"), std::move(parameters), timeout);
        EXPECT_TRUE(host_.runUntil([&] { return task.isDone(); }));
        return task.result();
    }

    TestSupport::LocalHttpServer server_;
    TestSupport::HttpTestHost host_;
    std::mutex mutex_;
    std::vector<std::string> bodies_;
    int status_ = 200;
    std::string reply_;
    bool isHeld_ = false;
};

TEST_F(ServerRequest, PostsTheFieldsInOrderAndDecodesThePayload) {
    reply(200, R"({"code":0,"debugCode":0,"data":"{\"token\":\"t1\",\"coins\":50,\"extra\":[1]}","more":true})");
    // The last token has characters that need escaping: the blank becomes %20, not a plus, and the
    // slash and plus become %2f and %2b in lower case.
    auto result = call({{"protocolVersion", "1"}, {"function", "getData"}, {"userID", "7"}, {"token", "a b/+"}});
    EXPECT_TRUE(result.checkSuccess());
    ASSERT_TRUE(result.data.has_value());
    EXPECT_EQ(result.data->token, "t1");
    EXPECT_EQ(result.data->coins, 50);
    // Not sent, so the default stays.
    EXPECT_FALSE(result.data->isOnline);
    // The raw data is the inner text with the envelope's escaping removed, including the member
    // that was not read.
    EXPECT_EQ(result.rawData, R"({"token":"t1","coins":50,"extra":[1]})");
    EXPECT_EQ(result.httpStatus, 200);
    ASSERT_EQ(bodies().size(), 1u);
    EXPECT_EQ(bodies()[0], "protocolVersion=1&function=getData&userID=7&token=a%20b%2f%2b");
}

TEST_F(ServerRequest, ServerCodesComeBackAsCodes) {
    // With code 5 the data member is error text for the debug field, not a payload to decode.
    reply(200, R"({"code":5,"debugCode":12,"data":"database is down"})");
    auto error = call();
    EXPECT_EQ(error.serverCode, Server::Code::error);
    EXPECT_FALSE(error.data.has_value());
    EXPECT_TRUE(error.rawData.empty());
    EXPECT_EQ(error.debugServerData, "database is down");
    EXPECT_EQ(error.getErrorMessage(),
              "networkCode=ok, httpCode=ok, serverCode=error, debugServerCode=database, debugServerData=\"database is down\"");

    // Text sent along with a token code is dropped, unlike that of an error.
    reply(200, R"({"code":2,"data":"ignored"})");
    auto expired = call();
    EXPECT_TRUE(expired.checkTokenExpired());
    EXPECT_TRUE(expired.debugServerData.empty());
    EXPECT_FALSE(expired.data.has_value());

    reply(200, R"({"code":3})");
    EXPECT_TRUE(call().checkInvalidToken());

    // A number without a name is kept and printed as a number. It counts as a failure, so even a
    // readable payload is not decoded.
    reply(200, R"({"code":7,"data":"{}"})");
    auto undefined = call();
    EXPECT_FALSE(undefined.checkSuccess());
    EXPECT_FALSE(undefined.data.has_value());
    EXPECT_NE(undefined.getErrorMessage().find("serverCode=7"), std::string::npos);

    // Empty data means success without a payload; it is not parsed as JSON, which would fail.
    reply(200, R"({"code":0,"data":""})");
    auto empty = call();
    EXPECT_TRUE(empty.checkSuccess());
    EXPECT_FALSE(empty.data.has_value());

    // A missing code reads as 0, so an empty object is a success as well.
    reply(200, R"({})");
    EXPECT_TRUE(call().checkSuccess());
}

TEST_F(ServerRequest, AnHttpErrorCarriesTheBodyOrTheStatusLineAndKeepsTheStatus) {
    reply(404, "no such function");
    auto withBody = call();
    EXPECT_EQ(withBody.networkCode, Game::Network::Code::ok);
    EXPECT_EQ(withBody.httpCode, Game::Network::Http::Code::error);
    EXPECT_EQ(withBody.debugHttpData, "no such function");
    EXPECT_EQ(withBody.httpStatus, 404);

    // With no body to quote, the status line takes its place.
    reply(500, "");
    auto blank = call();
    EXPECT_EQ(blank.debugHttpData, "HTTP/1.1 500 Internal Server Error");
    EXPECT_EQ(blank.httpStatus, 500);
}

TEST_F(ServerRequest, AClosedPortIsANetworkError) {
    auto task = Request::callPostAsync<Payload>(
        "http://127.0.0.1:" + std::to_string(TestSupport::LocalHttpServer::closedPort()) + "/api", {}, 5.0f);
    ASSERT_TRUE(host_.runUntil([&] { return task.isDone(); }));
    auto result = task.result();
    EXPECT_EQ(result.networkCode, Game::Network::Code::error);
    EXPECT_FALSE(result.debugNetworkData.empty());
    // A refused connection keeps its own text, so it can be told apart from a time-out.
    EXPECT_NE(result.debugNetworkData, "Timeout exceeded");
}

TEST_F(ServerRequest, AnEmptyAddressFailsCleanly) {
    auto task = Request::callPostAsync<Payload>("", {{"a", "b"}}, 0.0f);
    ASSERT_TRUE(host_.runUntil([&] { return task.isDone(); }));
    auto result = task.result();
    EXPECT_EQ(result.networkCode, Game::Network::Code::error);
    EXPECT_EQ(result.debugNetworkData, "No server address is set");
}

TEST_F(ServerRequest, ARequestWithNoAnswerIsAbortedWhenFrameTimeReachesItsLimit) {
    reply(200, R"({"code":0})", true);
    auto task = Request::callPostAsync<Payload>(server_.url("/api"), {}, 1.0f);
    // Waits until the request has reached the server, so that the time-out hits a call in
    // progress. The frames spent here count towards the limit too.
    ASSERT_TRUE(host_.runUntil([&] { return server_.heldCount() == 1; }));
    // Frame time, not wall time: four frames of 0.25 s reach the limit of 1 s.
    int frames = 0;
    // The cap of 20 keeps the test from running forever if the limit never takes effect.
    while (!task.isDone() && frames < 20) {
        host_.step(0.25f);
        ++frames;
    }
    ASSERT_TRUE(task.isDone());
    // Two frames of slack over the four that the limit needs.
    EXPECT_LE(frames, 6);
    auto result = task.result();
    EXPECT_EQ(result.networkCode, Game::Network::Code::error);
    EXPECT_EQ(result.debugNetworkData, "Timeout exceeded");
    EXPECT_EQ(result.getErrorMessage(), "networkCode=error, debugNetworkData=\"Timeout exceeded\"");
    server_.release();
}

TEST_F(ServerRequest, ATimeOutOfZeroGivesFifteenSeconds) {
    reply(200, R"({"code":0})", true);
    auto task = Request::callPostAsync<Payload>(server_.url("/api"), {}, 0.0f);
    host_.step();
    auto* manager = Manager::getInstance();
    ASSERT_EQ(manager->getActiveRequestCount(), 1u);
    // 29 frames of half a second come to 14.5 s, still inside the limit; the next one brings the
    // total to 15 s.
    host_.host().runFor(14.5f, 0.5f);
    EXPECT_FALSE(task.isDone());
    host_.step(0.5f);
    ASSERT_TRUE(task.isDone());
    EXPECT_EQ(task.result().debugNetworkData, "Timeout exceeded");
    server_.release();
}

// The envelope may hold a token, so the message gives a reason and the length of the body, never
// its text. An empty body with status 200 fails too.
TEST_F(ServerRequest, UnreadableRepliesAreNetworkErrorsThatNeverQuoteTheBody) {
    // Besides broken JSON these are well-formed replies of the wrong shape: a payload sent as an
    // object instead of a string, and codes that are negative, fractional or as large as 256.
    const char* bodies[] = {"<html>portal secret</html>", "[\"secret\"]", "", R"({"code":"secret"})",
                            R"({"code":0,"data":{"token":"secret"}})", R"({"code":256})", R"({"code":-1})",
                            R"({"code":0.5})", R"({"debugCode":"secret"})", "\"secret\"", R"({"code":0,"data":"x")"};
    for (const char* body : bodies) {
        reply(200, body);
        auto result = call();
        EXPECT_EQ(result.networkCode, Game::Network::Code::error) << body;
        // A find from the right limited to position 0 tests whether the text starts with the
        // prefix.
        EXPECT_EQ(result.debugNetworkData.rfind("Invalid reply: ", 0), 0u) << result.debugNetworkData;
        EXPECT_EQ(result.debugNetworkData.find("secret"), std::string::npos) << result.debugNetworkData;
        EXPECT_NE(result.debugNetworkData.find(std::to_string(std::string(body).size()) + " bytes"), std::string::npos)
            << result.debugNetworkData;
    }
}

TEST_F(ServerRequest, APayloadThatDoesNotDecodeIsAnHttpError) {
    // All five envelopes are readable; the fault is inside data. 1e3 is refused although its value
    // is whole, and 3000000000 is above the int32 limit of 2147483647.
    const char* replies[] = {R"({"code":0,"data":"{secret"})", R"({"code":0,"data":"[\"secret\"]"})",
                             R"({"code":0,"data":"{\"coins\":\"secret\"}"})", R"({"code":0,"data":"{\"coins\":1e3}"})",
                             R"({"code":0,"data":"{\"coins\":3000000000}"})"};
    for (const char* body : replies) {
        reply(200, body);
        auto result = call();
        EXPECT_EQ(result.networkCode, Game::Network::Code::ok) << body;
        EXPECT_EQ(result.httpCode, Game::Network::Http::Code::error) << body;
        EXPECT_FALSE(result.data.has_value());
        // The text that failed to decode is not kept in the result either.
        EXPECT_TRUE(result.rawData.empty());
        EXPECT_EQ(result.debugHttpData.rfind("Invalid payload: ", 0), 0u) << result.debugHttpData;
        EXPECT_EQ(result.debugHttpData.find("secret"), std::string::npos) << result.debugHttpData;
    }
    reply(200, R"({"code":0,"data":"{\"coins\":\"x\"}"})");
    // The 13 bytes are those of {"coins":"x"}, counted without the envelope and its backslashes.
    EXPECT_EQ(call().debugHttpData, "Invalid payload: member \"coins\" is not an integer (13 bytes)");
}

TEST_F(ServerRequest, AFieldGivenTwiceEndsTheCallBeforeAnythingIsSent) {
    auto task = Request::callPostAsync<Payload>(server_.url("/api"), {{"userID", "1"}, {"userID", "2"}}, 0.0f);
    // Finished without a single frame; the exception waits in the task until the result is read.
    ASSERT_TRUE(task.isDone());
    EXPECT_THROW(task.result(), std::invalid_argument);
    // Gives a wrongly sent request time to arrive before the list is checked.
    host_.host().runFor(0.2f, TestSupport::HttpTestHost::frameTime);
    EXPECT_TRUE(bodies().empty());
}

struct HostileReply {
    const char* name;
    std::string bytes;
    // Selects which debug text of the result a case looks at, as the layers report in different
    // members.
    std::string Server::Result<Payload>::*field;
    std::string expected;
};

// The server's bytes reach a log line and the log server only without their control characters.
TEST(ServerRequestHostile, ControlCharactersFromTheServerBecomeBlanks) {
    // The bell is a literal of its own because D is a hex digit and would be read as part of the
    // escape. In the error body the two bytes C2 85 are one control character and give one blank.
    // In the last case the controls are JSON escapes, so they have to be blanked after decoding.
    const HostileReply cases[] = {
        {"reason phrase", "HTTP/1.1 503 Bad\x1b[2J\x07" "Day\r\nContent-Length: 0\r\nConnection: close\r\n\r\n",
         &Server::Result<Payload>::debugHttpData, "HTTP/1.1 503 Bad [2J Day"},
        {"error body", "HTTP/1.1 404 Not Found\r\nContent-Length: 11\r\nConnection: close\r\n\r\nno\x1b\xC2\x85such\x7F!",
         &Server::Result<Payload>::debugHttpData, "no  such !"},
        {"server's error data",
         "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: 55\r\nConnection: close\r\n\r\n"
         "{\"code\":5,\"debugCode\":12,\"data\":\"down\\u001b[1m\\r\\nnow\"}",
         &Server::Result<Payload>::debugServerData, "down [1m  now"},
    };
    for (const HostileReply& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::RawHttpServer server;
        // The reply is given as whole bytes, header included, so each Content-Length must match
        // its body: 11 and 55 here.
        server.setReply(c.bytes);
        TestSupport::HttpTestHost host;
        auto object = Engine::Object::create("Connection");
        object->addComponent<Manager>();
        host.step();
        auto task = Request::callPostAsync<Payload>(server.url("/api"), {{"protocolVersion", "1"}}, 5.0f);
        ASSERT_TRUE(host.runUntil([&] { return task.isDone(); }));
        auto result = task.result();
        EXPECT_EQ(result.*c.field, c.expected);
        const std::string message = result.getErrorMessage();
        for (char byte : message) EXPECT_FALSE(static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F) << message;
        // This control character lies above 0x7F in UTF-8, so the byte check in the loop does not
        // see it.
        EXPECT_EQ(message.find("\xC2\x85"), std::string::npos) << message;
    }
}

// Outcomes a real server cannot be made to produce.
class ServerRequestFake : public ::testing::Test {
protected:
    void SetUp() override {
        auto client = std::make_unique<TestSupport::FakeHttpClient>();
        // Kept before ownership moves into the service; the pointer is usable until TearDown.
        client_ = client.get();
        http_ = std::make_unique<Engine::HttpService>(host_, std::move(client));
        Engine::Object::create("Connection")->addComponent<Manager>();
        host_.step(0.1f);
    }
    // Ends the service while host_, which it was built on, still exists.
    void TearDown() override { http_.reset(); }

    // Starts a call and ends it by hand, with no frames between. Exactly one request may be open,
    // so a finished one has to leave the client's list before the next call.
    Server::Result<Payload> finishWith(Engine::WebRequest::Completion completion) {
        auto task = Request::callPostAsync<Payload>("http://127.0.0.1:9/api", {}, 0.0f);
        EXPECT_EQ(client_->requests().size(), 1u);
        client_->finish(std::move(completion));
        EXPECT_TRUE(task.isDone());
        return task.result();
    }

    Engine::Host host_;
    std::unique_ptr<Engine::HttpService> http_;
    TestSupport::FakeHttpClient* client_ = nullptr;
};

TEST_F(ServerRequestFake, ADataProcessingErrorIsAnHttpErrorOfUnknownKind) {
    // Neither of the two texts given here reaches the result, and the status stays 200 although
    // the call failed.
    auto result = finishWith({Engine::WebRequest::Result::dataProcessingError, "Reply body is larger than 4 MiB", 200,
                              {}, "Reply body is larger than 4 MiB"});
    EXPECT_EQ(result.httpCode, Game::Network::Http::Code::error);
    EXPECT_EQ(result.debugHttpData, "Unknown error!");
    EXPECT_EQ(result.httpStatus, 200);
}

TEST_F(ServerRequestFake, AProtocolErrorReadingRequestAbortedCountsAsTheTimeOut) {
    auto result = finishWith({Engine::WebRequest::Result::protocolError, "HTTP/1.1 408 Request Timeout", 408,
                              "Request aborted", {}});
    // The text is that of a time-out, but the server did reply, so the network layer stays ok; a
    // limit reached by frame time is a network error instead.
    EXPECT_EQ(result.networkCode, Game::Network::Code::ok);
    EXPECT_EQ(result.httpCode, Game::Network::Http::Code::error);
    EXPECT_EQ(result.debugHttpData, "Timeout exceeded");
}

TEST_F(ServerRequestFake, TheBodyHandlersErrorComesBeforeTheBody) {
    auto result = finishWith({Engine::WebRequest::Result::protocolError, "HTTP/1.1 502 Bad Gateway", 502, "body",
                              "collector fault"});
    EXPECT_EQ(result.debugHttpData, "collector fault");
    // Text made of blanks counts as missing, both for the handler's error and for the body, so the
    // status line is left.
    auto blank = finishWith({Engine::WebRequest::Result::protocolError, "HTTP/1.1 502 Bad Gateway", 502, " \n", " "});
    EXPECT_EQ(blank.debugHttpData, "HTTP/1.1 502 Bad Gateway");
}

} // namespace
