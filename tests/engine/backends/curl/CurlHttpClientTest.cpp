/*
 * Runs WebRequest against an HTTP server on this machine and checks results, errors and reply
 * texts. A request is built and sent, and then host frames are run until it is done, since
 * completion is delivered on the main thread inside a frame. The server's handlers run on other
 * threads, so what they saw crosses back through one record under a mutex. Error statuses and
 * redirects come out as protocolError, failures of the connection as connectionError, and an
 * oversized reply as dataProcessingError.
 */
#include "support/HttpTestHost.h"
#include "support/LocalHttpServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace {

using Engine::WebRequest;

class CurlHttpClientTest : public ::testing::Test {
protected:
    // What the server received in the last recorded request. The method stays empty until /echo or
    // /text is reached, which the redirect test relies on.
    struct Seen {
        std::string body;
        std::string contentType;
        bool hasExpect = false;
        std::string method;
    };

    // The routes are registered before start, so no request can arrive while they are still being
    // added.
    void SetUp() override {
        auto& s = server_.server();
        s.Post("/echo", [this](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.set_content("reply:" + std::to_string(req.body.size()), "text/plain");
        });
        s.Get("/text", [this](const httplib::Request& req, httplib::Response& res) {
            record(req);
            res.set_content("plain text", "text/plain");
        });
        // The wanted status and body come from form fields, which the server library reads out of
        // the urlencoded POST body into the request's parameters.
        s.Post("/status", [](const httplib::Request& req, httplib::Response& res) {
            res.status = std::stoi(req.get_param_value("code"));
            std::string body = req.get_param_value("body");
            if (!body.empty()) res.set_content(body, "text/plain");
        });
        s.Post("/redirect", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/echo"); });
        s.Get("/size", [](const httplib::Request& req, httplib::Response& res) {
            res.set_content(std::string(std::stoul(req.get_param_value("n")), 'x'), "text/plain");
        });
        // Keeps the reply back until the test calls release, so a request can be caught in flight.
        s.Post("/hold", [this](const httplib::Request&, httplib::Response& res) {
            server_.hold();
            res.set_content("late", "text/plain");
        });
        // Promises 100 bytes, then gives up without writing any, so the connection ends in the
        // middle of the reply.
        s.Post("/cut", [](const httplib::Request&, httplib::Response& res) {
            res.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, httplib::DataSink&) { return false; });
        });
        server_.start();
    }

    // Called on a server thread. The fields are written under one lock so that seen() cannot
    // return a mix of two requests.
    void record(const httplib::Request& req) {
        std::lock_guard lock(mutex_);
        seen_.body = req.body;
        seen_.contentType = req.get_header_value("Content-Type");
        seen_.hasExpect = req.has_header("Expect");
        seen_.method = req.method;
    }
    // Returns a copy, so the caller can read it after the lock is gone.
    Seen seen() {
        std::lock_guard lock(mutex_);
        return seen_;
    }

    // Sends a POST and runs frames until it is done. The wait is an EXPECT because a fatal
    // assertion works only in a function that returns void; after a timeout the caller gets the
    // unfinished request and has to notice that in its own checks.
    std::shared_ptr<WebRequest> post(const std::string& path, std::string body) {
        auto request = WebRequest::post(server_.url(path), std::move(body));
        request->send();
        EXPECT_TRUE(host_.waitFor(request));
        return request;
    }

    TestSupport::LocalHttpServer server_;
    TestSupport::HttpTestHost host_;
    std::mutex mutex_;
    Seen seen_;
};

TEST_F(CurlHttpClientTest, PostsTheBodyBytesAsAFormWithoutAnExpectHeader) {
    // Large enough for curl to ask "Expect: 100-continue" unless told not to.
    std::string body = "a=%20&b=" + std::string(8000, 'z');
    auto request = post("/echo", body);
    EXPECT_EQ(request->getResult(), WebRequest::Result::success);
    EXPECT_EQ(request->getResponseCode(), 200);
    EXPECT_EQ(request->getText(), "reply:" + std::to_string(body.size()));
    EXPECT_TRUE(request->getError().empty());
    Seen s = seen();
    EXPECT_EQ(s.method, "POST");
    // A plain comparison, so a failure does not print thousands of characters. The %20 has to
    // arrive as written; encoding it again would turn it into %2520.
    EXPECT_TRUE(s.body == body);
    EXPECT_EQ(s.contentType, "application/x-www-form-urlencoded");
    EXPECT_FALSE(s.hasExpect);
}

TEST_F(CurlHttpClientTest, GetFetchesTheReplyText) {
    auto request = WebRequest::get(server_.url("/text"));
    request->send();
    ASSERT_TRUE(host_.waitFor(request));
    EXPECT_EQ(request->getResult(), WebRequest::Result::success);
    EXPECT_EQ(request->getText(), "plain text");
    EXPECT_EQ(seen().method, "GET");
}

TEST_F(CurlHttpClientTest, CompletesOnTheMainThreadInsideAFrame) {
    auto request = WebRequest::post(server_.url("/echo"), "x=1");
    std::thread::id completedOn;
    request->addCompletedHandler([&] { completedOn = std::this_thread::get_id(); });
    request->send();
    // The server may have answered already, but no frame has run since send, so the request cannot
    // be done yet.
    EXPECT_FALSE(request->isDone());
    ASSERT_TRUE(host_.waitFor(request));
    EXPECT_EQ(completedOn, std::this_thread::get_id());
}

// The error is the status line with its reason phrase, while the body of the reply, empty or not,
// stays readable as text.
TEST_F(CurlHttpClientTest, AnHttpErrorStatusIsAProtocolErrorWithTheStatusKept) {
    struct Case {
        int code;
        const char* body;
        const char* error;
    };
    for (const Case& c : {Case{404, "no such function", "HTTP/1.1 404 Not Found"},
                          Case{500, "", "HTTP/1.1 500 Internal Server Error"},
                          Case{503, "", "HTTP/1.1 503 Service Unavailable"},
                          Case{429, "slow down", "HTTP/1.1 429 Too Many Requests"}}) {
        auto request = post("/status", "code=" + std::to_string(c.code) + "&body=" + c.body);
        EXPECT_EQ(request->getResult(), WebRequest::Result::protocolError) << c.code;
        EXPECT_EQ(request->getResponseCode(), c.code);
        EXPECT_EQ(request->getError(), c.error);
        EXPECT_EQ(request->getText(), c.body);
    }
}

TEST_F(CurlHttpClientTest, ARedirectIsNotFollowed) {
    auto request = post("/redirect", "x=1");
    EXPECT_EQ(request->getResult(), WebRequest::Result::protocolError);
    EXPECT_EQ(request->getResponseCode(), 302);
    EXPECT_EQ(request->getError(), "HTTP/1.1 302 Found");
    // The redirect points to /echo, which would have recorded the method; an empty one shows that
    // the client never went there.
    EXPECT_TRUE(seen().method.empty());
}

// One reply is exactly at the limit and the other one byte over, which pins the comparison: the
// limit itself still passes. Both requests run at the same time, and the oversized one leaves no
// partial text behind.
TEST_F(CurlHttpClientTest, AReplyBodyOverFourMebibytesIsADataProcessingError) {
    const std::size_t cap = WebRequest::maxBodyBytes;
    auto fits = WebRequest::get(server_.url("/size?n=" + std::to_string(cap)));
    auto over = WebRequest::get(server_.url("/size?n=" + std::to_string(cap + 1)));
    fits->send();
    over->send();
    ASSERT_TRUE(host_.runUntil([&] { return fits->isDone() && over->isDone(); }));
    EXPECT_EQ(fits->getResult(), WebRequest::Result::success);
    EXPECT_EQ(fits->getText().size(), cap);
    EXPECT_EQ(over->getResult(), WebRequest::Result::dataProcessingError);
    EXPECT_TRUE(over->getText().empty());
    EXPECT_EQ(over->getBodyHandlerError(), "Reply body is larger than 4 MiB");
}

// Nothing listens on the port, so no status line arrives and the response code stays 0, unlike
// with a protocol error.
TEST_F(CurlHttpClientTest, AClosedPortIsAConnectionError) {
    auto request = WebRequest::post("http://127.0.0.1:" + std::to_string(TestSupport::LocalHttpServer::closedPort()) + "/",
                                    "x=1");
    request->send();
    ASSERT_TRUE(host_.waitFor(request));
    EXPECT_EQ(request->getResult(), WebRequest::Result::connectionError);
    EXPECT_EQ(request->getResponseCode(), 0);
    EXPECT_FALSE(request->getError().empty());
}

// The headers do arrive here, but the body falls short of its promised length, and that alone
// makes the result a connection error.
TEST_F(CurlHttpClientTest, AConnectionCutMidReplyIsAConnectionError) {
    auto request = post("/cut", "x=1");
    EXPECT_EQ(request->getResult(), WebRequest::Result::connectionError);
    EXPECT_FALSE(request->getError().empty());
}

// curl can be built to read file URLs, so the refusal has to come from limiting the schemes the
// client accepts.
TEST_F(CurlHttpClientTest, OnlyHttpAndHttpsAreSpoken) {
    auto request = WebRequest::get("file:///etc/hostname");
    request->send();
    ASSERT_TRUE(host_.waitFor(request));
    EXPECT_EQ(request->getResult(), WebRequest::Result::connectionError);
    EXPECT_TRUE(request->getText().empty());
}

TEST_F(CurlHttpClientTest, AbortStopsARequestInFlight) {
    auto request = WebRequest::post(server_.url("/hold"), "x=1");
    request->send();
    // Waits until the handler really holds the request, so that abort meets a transfer in flight
    // and not one still to be sent.
    ASSERT_TRUE(host_.runUntil([&] { return server_.heldCount() == 1; }));
    EXPECT_FALSE(request->isDone());
    request->abort();
    // No frame runs between abort and these checks: the request is finished, and gone from the
    // active count, at once.
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->getResult(), WebRequest::Result::connectionError);
    EXPECT_EQ(request->getError(), "Request aborted");
    EXPECT_EQ(host_.client().getActiveCount(), 0u);
    // Lets the held handler send its late reply; the frames that follow show that it does not
    // overwrite the aborted result.
    server_.release();
    host_.host().runFor(0.2f, TestSupport::HttpTestHost::frameTime);
    EXPECT_EQ(request->getError(), "Request aborted");
}

} // namespace
