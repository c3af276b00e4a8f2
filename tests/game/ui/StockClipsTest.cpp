/*
 * Checks the built-in animation clips, looked up by name, and the controllers made from them. A
 * clip's event list must open with a started event at zero and close with an ended event at the
 * clip's length. Other events, such as the one named "sync", fall between those two.
 */
#include "ui/StockClips.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Engine::Anim::ClipEvent;
using Korvalin::Lumetria::Game::UI::StockClips;

TEST(StockClips, EveryStockClipStartsAtZeroAndEndsAtItsLength) {
    for (std::string_view name : StockClips::getNames()) {
        auto clip = StockClips::get(name);
        // Stops the test on a missing clip, because the lines below dereference it.
        ASSERT_TRUE(clip) << name;
        const auto& events = clip->getEvents();
        // Two at least, so that front and back are separate events.
        ASSERT_GE(events.size(), 2u) << name;
        EXPECT_EQ(events.front().kind, ClipEvent::Kind::started) << name;
        EXPECT_EQ(events.front().time, 0.0f) << name;
        EXPECT_EQ(events.back().kind, ClipEvent::Kind::ended) << name;
        EXPECT_EQ(events.back().time, clip->getLength()) << name;
        EXPECT_GT(clip->getLength(), 0.0f) << name;
    }
}

TEST(StockClips, TheGameNamesAreAllThereAndRestStatesLastOneFrame) {
    for (const char* name : {"Show", "Hide", "Shown", "Hidden", "Open", "OpenedShown", "Sync"}) {
        EXPECT_TRUE(StockClips::get(name)) << name;
    }
    // One frame at 60 frames per second: a rest state holds a pose but still needs a length above
    // zero.
    EXPECT_FLOAT_EQ(StockClips::get("Shown")->getLength(), 1.0f / 60.0f);
    EXPECT_FLOAT_EQ(StockClips::get("Hidden")->getLength(), 1.0f / 60.0f);
}

TEST(StockClips, OpenRaisesSyncInsideTheClip) {
    auto open = StockClips::get("Open");
    const auto& events = open->getEvents();
    auto sync = std::find_if(events.begin(), events.end(), [](const ClipEvent& e) { return e.name == "sync"; });
    ASSERT_NE(sync, events.end());
    EXPECT_GT(sync->time, 0.0f);
    EXPECT_LT(sync->time, open->getLength());
}

TEST(StockClips, AControllerSkipsUnknownNamesWithAnError) {
    TestSupport::LogCapture log;
    // "Bounce" is no stock clip, so the controller is still built, with "Show" alone.
    auto controller = StockClips::controller({"Show", "Bounce"});
    EXPECT_EQ(controller->getClips().size(), 1u);
    EXPECT_TRUE(log.contains("Bounce", Engine::Log::Type::error));
    EXPECT_EQ(StockClips::cellController()->getClips().size(), 7u);
    EXPECT_FLOAT_EQ(controller->getParameters().at("speed"), 1.0f);
}

} // namespace
