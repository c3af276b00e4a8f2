/*
 * Checks how listeners are registered and told which kind of data has changed. The manager holds
 * each listener once, however often it is added, and calls them in the order they were added. The
 * test listener records the types it gets and can then run an action, which lets a test change the
 * set or throw in the middle of a call.
 */
#include "data/updatedata/Manager.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

namespace UpdateData = Korvalin::Lumetria::Game::Managers::UpdateData;

namespace {

struct Listener : UpdateData::IUpdateData {
    std::vector<UpdateData::UpdateDataType> seen;
    // Runs after the type is recorded, so seen also counts a call whose action throws.
    std::function<void()> during;
    void onUpdateData(UpdateData::UpdateDataType type) override {
        seen.push_back(type);
        if (during) during();
    }
};

struct NotifierFixture : ::testing::Test {
    // Listeners are locals of the test bodies, so they are destroyed before the manager that the
    // fixture owns.
    std::unique_ptr<UpdateData::Manager> manager = std::make_unique<UpdateData::Manager>();
};

} // namespace

using DataChangeNotifier = NotifierFixture;

TEST_F(DataChangeNotifier, ListenerAddedTwiceIsCalledOnceAndOneRemoveTakesItOut) {
    Listener a;
    manager->add(&a);
    manager->add(&a);
    manager->call(UpdateData::UpdateDataType::coins);
    EXPECT_EQ(a.seen.size(), 1u);
    manager->remove(&a);
    manager->call(UpdateData::UpdateDataType::coins);
    EXPECT_EQ(a.seen.size(), 1u);
    manager->call(UpdateData::UpdateDataType::level);  // nobody listening: nothing happens
}

TEST_F(DataChangeNotifier, ClearLeavesNobodyToCall) {
    Listener a, b;
    manager->add(&a);
    manager->add(&b);
    manager->clear();
    manager->call(UpdateData::UpdateDataType::experience);
    EXPECT_TRUE(a.seen.empty());
    EXPECT_TRUE(b.seen.empty());
}

TEST_F(DataChangeNotifier, ListenerRemovedDuringACallIsNotCalledAndAddedOneWaits) {
    Listener a, b, c;
    // a is called first, so b is taken out before its turn, and c is not called until the next
    // round.
    a.during = [&] {
        manager->remove(&b);
        manager->add(&c);
    };
    manager->add(&a);
    manager->add(&b);
    manager->call(UpdateData::UpdateDataType::stars);
    EXPECT_EQ(a.seen.size(), 1u);
    EXPECT_TRUE(b.seen.empty());
    EXPECT_TRUE(c.seen.empty());
    manager->call(UpdateData::UpdateDataType::stars);
    EXPECT_EQ(c.seen.size(), 1u);
}

TEST_F(DataChangeNotifier, FailingListenerEndsTheCallAndKeepsTheSet) {
    Listener a, b;
    a.during = [] { throw std::runtime_error("listener failed"); };
    manager->add(&a);
    manager->add(&b);
    // The exception leaves call() at once: b comes after a and is not told, yet both stay
    // registered.
    EXPECT_THROW(manager->call(UpdateData::UpdateDataType::coins), std::runtime_error);
    EXPECT_TRUE(b.seen.empty());
    EXPECT_EQ(manager->size(), 2u);
}

TEST_F(DataChangeNotifier, DestroyedListenerLeavesTheSet) {
    {
        // There is no remove() for this one; its destruction at the end of the block is enough to
        // take it out.
        Listener gone;
        manager->add(&gone);
        EXPECT_EQ(manager->size(), 1u);
    }
    EXPECT_EQ(manager->size(), 0u);
    manager->call(UpdateData::UpdateDataType::coins);
}
