/*
 * Tests button clicks sent through the scene's driver, received both by listener callbacks and by
 * a coroutine that awaits the click event. A click on an object path has to find its way to the
 * button, which passes it on while the button and the groups above it are interactable.
 */
#include "engine/ui/Button.h"

#include "engine/ui/CanvasGroup.h"
#include "support/UiScene.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using TestSupport::UiScene;

TEST(Button, ClicksCallTheListenersWhileInteractable) {
    UiScene scene;
    auto& rect = scene.target("ButtonClose", {0, 0}, {200, 100});
    auto button = rect.getObject()->addComponent<Engine::UI::Button>();
    // Caption has no button of its own, so a click on it must reach the one on its parent.
    auto& caption = scene.target("Caption", {0, 0}, {100, 50}, rect.getObject());
    int first = 0;
    int second = 0;
    auto token = button->addClickListener([&] { ++first; });
    button->addClickListener([&] { ++second; });
    // The exception must not escape click(), or the test would fail there.
    button->addClickListener([] { throw std::runtime_error("listener fault"); });

    EXPECT_TRUE(scene.driver().click("Canvas/ButtonClose/Caption"));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    button->removeClickListener(token);
    button->setInteractable(false);
    scene.driver().click("Canvas/ButtonClose");
    button->setInteractable(true);
    // The group sits on the canvas above the button, so it disables the button although the
    // button's own flag is true again.
    auto group = scene.canvasObject()->addComponent<Engine::UI::CanvasGroup>();
    group->setInteractable(false);
    scene.driver().click("Canvas/ButtonClose");
    EXPECT_FALSE(button->isInteractable());
    group->setInteractable(true);
    scene.driver().click("Canvas/ButtonClose");
    EXPECT_EQ(first, 1);
    // The first and the last click count; the two between them, with the button and then the group
    // disabled, add nothing.
    EXPECT_EQ(second, 2);
    (void)caption;
    EXPECT_FALSE(scene.driver().click("Canvas/Missing"));
}

// A flow waits for the next click, and stops listening once it has it.
Engine::Async<int> waitClicks(Engine::UI::Button& button, int clicks) {
    for (int i = 0; i < clicks; ++i) co_await button.getClickEvent().next();
    co_return clicks;
}

TEST(Button, AFlowAwaitsItsClicks) {
    UiScene scene;
    auto& rect = scene.target("ButtonPlay", {0, 0}, {200, 100});
    auto button = rect.getObject()->addComponent<Engine::UI::Button>();
    int listened = 0;
    button->addClickListener([&] { ++listened; });
    // The flow runs up to its first wait inside this call, so two clicks are enough to finish it.
    auto clicks = waitClicks(*button, 2);
    scene.driver().click("Canvas/ButtonPlay");
    EXPECT_FALSE(clicks.isDone());
    scene.driver().click("Canvas/ButtonPlay");
    ASSERT_TRUE(clicks.isDone());
    EXPECT_EQ(clicks.result(), 2);
    // A finished flow leaves no waiter behind, while the ordinary listener stays registered and
    // has seen both clicks.
    EXPECT_EQ(button->getClickEvent().getWaiterCount(), 0u);
    EXPECT_EQ(listened, 2);
    EXPECT_EQ(button->getClickListenerCount(), 1u);
}

} // namespace
