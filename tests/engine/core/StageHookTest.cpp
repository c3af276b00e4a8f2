/*
 * Checks that a stage hook follows whichever host is current: it registers on request, drops its
 * registration when that host goes, and leaves a living host when the hook itself is destroyed.
 * Calls are counted by stepping hosts.
 */
#include "engine/core/Host.h"
#include "engine/core/StageHook.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Engine::Host;
using Engine::StageHook;

TEST(EngineStageHook, AttachesOnceToTheCurrentHostAndAgainToTheNextOne) {
    int calls = 0;
    StageHook hook(Host::Stage::animation, [&](float) { ++calls; });
    EXPECT_FALSE(hook.attach());  // no host yet
    {
        Host first;
        EXPECT_TRUE(hook.attach());
        // Attaching again succeeds without registering twice, so one step adds one call.
        EXPECT_TRUE(hook.attach());
        first.step(0.1f);
        EXPECT_EQ(calls, 1);
    }
    EXPECT_FALSE(hook.isAttached());
    auto second = std::make_unique<Host>();
    EXPECT_FALSE(hook.isAttached());
    EXPECT_TRUE(hook.attach());
    second->step(0.1f);
    second->step(0.1f);
    EXPECT_EQ(calls, 3);
}

TEST(EngineStageHook, LeavesTheHostWhenDestroyedFirst) {
    Host host;
    int calls = 0;
    {
        StageHook hook(Host::Stage::render, [&](float) { ++calls; });
        hook.attach();
        host.step(0.1f);
    }
    host.step(0.1f);
    EXPECT_EQ(calls, 1);
}

} // namespace
