/*
 * Clicks a full-screen darkness element and counts what reaches the handler given to show. A later
 * show replaces the handler, even with null, and hide switches the object off at once, without a
 * step.
 */
#include "ui/DarknessScreen.h"

#include "engine/ui/Image.h"
#include "support/UiScene.h"

#include <gtest/gtest.h>

namespace {

namespace Game = Korvalin::Lumetria::Game;

TEST(DarknessScreen, ClicksReachTheKeptHandlerUntilItHides) {
    TestSupport::UiScene scene;
    auto& rect = scene.target("Darkness", {0, 0}, {1080, 1920});
    auto darkness = rect.getObject()->addComponent<Game::UI::DarknessScreen>();
    // Hidden first, so that checkShowPossibility is asked from the hidden state.
    darkness->hide();
    EXPECT_TRUE(darkness->checkShowPossibility());
    int clicks = 0;
    darkness->show([&] { ++clicks; });
    EXPECT_TRUE(darkness->checkHidePossibility());
    scene.driver().clickAt({540, 960});
    EXPECT_EQ(clicks, 1);
    // Shown without a handler, a click does nothing.
    darkness->show(nullptr);
    scene.driver().clickAt({540, 960});
    EXPECT_EQ(clicks, 1);
    darkness->hide();
    EXPECT_FALSE(rect.getObject()->isActiveSelf());
}

} // namespace
