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
    auto& caption = scene.target("Caption", {0, 0}, {100, 50}, rect.getObject());
    int first = 0;
    int second = 0;
    auto token = button->addClickListener([&] { ++first; });
    button->addClickListener([&] { ++second; });
    button->addClickListener([] { throw std::runtime_error("listener fault"); });

    EXPECT_TRUE(scene.driver().click("Canvas/ButtonClose/Caption"));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    button->removeClickListener(token);
    button->setInteractable(false);
    scene.driver().click("Canvas/ButtonClose");
    button->setInteractable(true);
    auto group = scene.canvasObject()->addComponent<Engine::UI::CanvasGroup>();
    group->setInteractable(false);
    scene.driver().click("Canvas/ButtonClose");
    EXPECT_FALSE(button->isInteractable());
    group->setInteractable(true);
    scene.driver().click("Canvas/ButtonClose");
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    (void)caption;
    EXPECT_FALSE(scene.driver().click("Canvas/Missing"));
}

} // namespace
