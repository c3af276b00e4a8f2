/*
 * Follows a web request from creation through send to its single completion, covering failure,
 * abort and the loss of the service. A request finds its client through the HttpService that
 * exists at the time, and the null client reports its failure during a host step. Failures found
 * by send itself, and aborts, complete at once without a step. No test needs a network.
 */
#include "engine/backends/null/NullHttpClient.h"
#include "engine/core/Host.h"
#include "engine/net/HttpService.h"
#include "engine/net/WebRequest.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Engine::WebRequest;

TEST(WebRequest, WithoutAnAddressFailsAtOnceAsAConnectionError) {
    Engine::Host host;
    Engine::HttpService http(host, std::make_unique<Engine::NullHttpClient>());
    auto request = WebRequest::post("", "a=1");
    request->send();
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->getResult(), WebRequest::Result::connectionError);
    EXPECT_EQ(request->getError(), "No server address is set");
    // The request failed before it reached the client, so there is nothing left to cancel or poll.
    EXPECT_EQ(http.getClient().getActiveCount(), 0u);
}

TEST(WebRequest, WithoutAClientFailsAtOnceAsAConnectionError) {
    // There is no host or service in this test, so send has no client to hand the request to and
    // the address is never contacted.
    auto request = WebRequest::get("http://127.0.0.1:1/");
    request->send();
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(request->getResult(), WebRequest::Result::connectionError);
}

TEST(WebRequest, TheNullClientFailsEveryRequestInTheNextFrame) {
    Engine::Host host;
    Engine::HttpService http(host, std::make_unique<Engine::NullHttpClient>());
    auto request = WebRequest::get("http://example.invalid/");
    int calls = 0;
    request->addCompletedHandler([&] { ++calls; });
    request->send();
    // Sending only hands the request over; the failure and the handler call arrive with the next
    // step.
    EXPECT_FALSE(request->isDone());
    host.step(0.1f);
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(request->getResult(), WebRequest::Result::connectionError);
    EXPECT_EQ(request->getError(), Engine::NullHttpClient::noNetworkError);
}

TEST(WebRequest, AbortCompletesAtOnceWithRequestAbortedAndTheClientForgetsIt) {
    Engine::Host host;
    Engine::HttpService http(host, std::make_unique<Engine::NullHttpClient>());
    auto request = WebRequest::get("http://example.invalid/");
    int calls = 0;
    request->addCompletedHandler([&] { ++calls; });
    request->abort(); // not sent yet: nothing happens
    EXPECT_FALSE(request->isDone());
    request->send();
    request->abort();
    ASSERT_TRUE(request->isDone());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(request->getResult(), WebRequest::Result::connectionError);
    EXPECT_EQ(request->getError(), "Request aborted");
    EXPECT_EQ(http.getClient().getActiveCount(), 0u);
    // Neither a later frame nor a second abort may complete the request again or replace its error
    // text.
    host.step(0.1f);
    request->abort();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(request->getError(), "Request aborted");
}

TEST(WebRequest, ARemovedHandlerIsNotCalledAndAThrowingOneDoesNotStopTheOthers) {
    Engine::Host host;
    Engine::HttpService http(host, std::make_unique<Engine::NullHttpClient>());
    auto request = WebRequest::get("http://example.invalid/");
    int calls = 0;
    // Adding 100 makes a wrong call visible: the expected total of 1 comes from the last handler
    // alone, and a call to the removed one would make it 101.
    auto removed = request->addCompletedHandler([&] { calls += 100; });
    request->addCompletedHandler([] { throw std::runtime_error("handler fault"); });
    request->addCompletedHandler([&] { ++calls; });
    request->removeCompletedHandler(removed);
    request->send();
    host.step(0.1f);
    EXPECT_EQ(calls, 1);
}

TEST(WebRequest, ADroppedServiceCompletesNothing) {
    Engine::Host host;
    auto request = WebRequest::get("http://example.invalid/");
    bool called = false;
    request->addCompletedHandler([&] { called = true; });
    {
        Engine::HttpService http(host, std::make_unique<Engine::NullHttpClient>());
        // The service goes out of scope while the request is still in flight, so no later step can
        // complete it.
        request->send();
    }
    host.step(0.1f);
    EXPECT_FALSE(request->isDone());
    EXPECT_FALSE(called);
    // Its client is gone; an abort still ends the request cleanly.
    request->abort();
    // The handler runs within abort itself, without a client or another step.
    EXPECT_TRUE(called);
}

} // namespace
