/*
 * Checks a list of callbacks that can be changed even while it is being called. Adding gives a
 * token that is needed to remove that one entry later, and a call runs the entries in the order
 * they were added. An exception from a callback goes to the log under the list's name instead of
 * reaching the caller.
 */
#include "data/types/CallbackList.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using Korvalin::Lumetria::Game::Types::CallbackList;

TEST(CallbackList, TheSameCallbackAddedTwiceIsCalledTwiceAndRemovedByToken) {
    CallbackList<int> list("test");
    std::vector<int> calls;
    auto record = [&](int value) { calls.push_back(value); };
    auto first = list.add(record);
    auto second = list.add(record);
    EXPECT_NE(first, 0u);
    EXPECT_NE(first, second);
    list.call(7);
    EXPECT_EQ(calls, (std::vector<int>{7, 7}));

    EXPECT_TRUE(list.remove(first));
    EXPECT_FALSE(list.remove(first)) << "a token is removed once";
    EXPECT_FALSE(list.remove(0));
    list.call(8);
    EXPECT_EQ(calls, (std::vector<int>{7, 7, 8}));
    // A null callback is not stored and gives token 0, which remove refuses, so the size below
    // still counts just the second entry.
    EXPECT_EQ(list.add(nullptr), 0u);
    EXPECT_EQ(list.size(), 1u);
}

TEST(CallbackList, ChangesDuringACallApplyToWhatIsStillToCome) {
    CallbackList<> list("test");
    std::vector<std::string> calls;
    // Both tokens are declared first because the callback captures them by reference and reads
    // them when it runs, after they have been assigned.
    CallbackList<>::Token self = 0;
    CallbackList<>::Token later = 0;
    self = list.add([&] {
        calls.push_back("self");
        list.remove(self);
        list.remove(later);
        list.add([&] { calls.push_back("added"); });
    });
    later = list.add([&] { calls.push_back("later"); });
    list.add([&] { calls.push_back("last"); });

    list.call();
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "last"})) << "removed ones are skipped, added ones wait";
    calls.clear();
    list.call();
    EXPECT_EQ(calls, (std::vector<std::string>{"last", "added"}));

    calls.clear();
    // Clearing during a call also drops what has not been reached: last and added come earlier and
    // still run, after clear does not.
    list.add([&] { list.clear(); });
    list.add([&] { calls.push_back("after clear"); });
    list.call();
    EXPECT_EQ(calls, (std::vector<std::string>{"last", "added"}));
    EXPECT_EQ(list.size(), 0u);
}

TEST(CallbackList, AThrowingCallbackIsLoggedAndTheOthersAreStillCalled) {
    TestSupport::LogCapture log;
    CallbackList<> list("a test callback");
    bool isLaterCalled = false;
    list.add([] { throw std::runtime_error("screen broke"); });
    list.add([&] { isLaterCalled = true; });
    list.call();
    EXPECT_TRUE(isLaterCalled);
    EXPECT_TRUE(log.contains("a test callback: screen broke", Engine::Log::Type::exception));
}
