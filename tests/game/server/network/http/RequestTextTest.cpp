/*
 * Fetches plain text from a real loopback server and checks how the outcome is sorted into network
 * and HTTP results. The fixture sets up the routes, starts the server and creates the connection
 * manager before a test calls fetch, which steps the host until the task is done. Time limits
 * follow the frame time passed to the host, not the clock.
 */
#include "server/connection/Manager.h"
#include "server/network/http/RequestText.h"
#include "support/HttpTestHost.h"
#include "support/LocalHttpServer.h"

#include "engine/core/Object.h"

#include <gtest/gtest.h>

namespace {

namespace Http = Korvalin::Lumetria::Game::Network::Http;
namespace Network = Korvalin::Lumetria::Game::Network;

class RequestText : public ::testing::Test {
protected:
    void SetUp() override {
        // The routes answer GET, although the call under test is named callPostAsync; a POST would
        // find no route here.
        server_.server().Get("/text", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("hello", "text/plain");
        });
        server_.server().Get("/missing", [](const httplib::Request&, httplib::Response& res) { res.status = 404; });
        server_.server().Get("/big", [](const httplib::Request&, httplib::Response& res) {
            // One byte over the limit is enough to have the body refused.
            res.set_content(std::string(Engine::WebRequest::maxBodyBytes + 1, 'x'), "text/plain");
        });
        server_.server().Get("/hold", [this](const httplib::Request&, httplib::Response& res) {
            server_.hold();
            res.set_content("late", "text/plain");
        });
        server_.start();
        Engine::Object::create("Connection")->addComponent<Korvalin::Lumetria::Game::Managers::Connection::Manager>();
        host_.step();
    }

    // A larger deltaTime makes the time limit arrive in fewer frames. The class is written with
    // its namespace because the fixture has the same name.
    Http::ResultText fetch(const std::string& path, float timeout = 5.0f, float deltaTime = TestSupport::HttpTestHost::frameTime) {
        auto task = Http::RequestText::callPostAsync(server_.url(path), timeout);
        EXPECT_TRUE(host_.runUntil([&] { return task.isDone(); }, 2000, deltaTime));
        return task.result();
    }

    TestSupport::LocalHttpServer server_;
    TestSupport::HttpTestHost host_;
};

TEST_F(RequestText, FetchesTheText) {
    auto result = fetch("/text");
    EXPECT_TRUE(result.checkSuccess());
    EXPECT_EQ(result.text, "hello");
    // There is no server code here, as plain text comes without an envelope.
    EXPECT_EQ(result.getErrorMessage(), "networkCode=ok, httpCode=ok");
}

TEST_F(RequestText, AnHttpErrorOrAnOversizedBodyIsAnHttpError) {
    auto missing = fetch("/missing");
    EXPECT_EQ(missing.httpCode, Http::Code::error);
    EXPECT_EQ(missing.httpStatus, 404);
    EXPECT_EQ(missing.getErrorMessage(), "networkCode=ok, httpCode=error, debugHttpData=\"HTTP/1.1 404 Not Found\"");
    auto big = fetch("/big");
    EXPECT_EQ(big.httpCode, Http::Code::error);
    // Nothing of an oversized body is handed over, not even the part that would fit.
    EXPECT_TRUE(big.text.empty());
    EXPECT_EQ(big.debugHttpData, "Unknown error!");
}

TEST_F(RequestText, TimesOutInFrameTime) {
    // At 0.25 s a frame, the limit of 1 s is reached after about four frames while the server
    // holds its reply.
    auto result = fetch("/hold", 1.0f, 0.25f);
    EXPECT_EQ(result.networkCode, Network::Code::error);
    EXPECT_EQ(result.debugNetworkData, "Timeout exceeded");
    // Lets the handler that is still held return.
    server_.release();
}

} // namespace
