/*
 * Runs the renderer for many equal frames and checks that the smoothed frame time, and the text
 * made from it, settle on that frame length.
 */
#include "data/FPSRenderer.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

namespace Game = Korvalin::Lumetria::Game;

TEST(FPSRenderer, SmoothsTheFrameTimeAndShowsItAtTheTop) {
    Engine::Host host;
    auto aid = Engine::Object::create("FPS")->addComponent<Game::FPSRenderer>();
    for (int i = 0; i < 200; ++i) host.step(1.0f / 60.0f);
    EXPECT_NEAR(aid->getDelta(), 1.0f / 60.0f, 1e-4f);
    auto texts = host.world().findObjectsOfType<Engine::UI::Text>();
    ASSERT_EQ(texts.size(), 1u);
    // 1/60 s is 16.67 ms, which is shown with one decimal.
    EXPECT_EQ(texts.front()->getText(), "16.7 ms (60 fps)");
    EXPECT_EQ(Game::FPSRenderer::format(0.05f), "50.0 ms (20 fps)");
}
