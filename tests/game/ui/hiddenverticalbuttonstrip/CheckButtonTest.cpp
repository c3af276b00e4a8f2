/*
 * Builds a check button by hand on a scene target and checks that clicks both toggle it and report
 * the new state, while setting the state from code does not report.
 */
#include "ui/hiddenverticalbuttonstrip/CheckButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/UiScene.h"
#include "ui/anim/ElementClips.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::UI::HiddenVerticalButtonStrip::CheckButton;

TEST(CheckButton, AClickTogglesAndReportsWhileSetIsCheckedStaysQuiet) {
    TestSupport::UiScene scene;
    auto& rect = scene.target("Music", {0, 0}, {138, 138});
    auto object = rect.getObject();
    auto image = object->getComponent<Engine::UI::Image>();
    auto engineButton = object->addComponent<Engine::UI::Button>();
    // The image and the animator are put on the object before the check button, which is given the
    // image's address and the stock clips.
    Game::UI::Anim::ElementClips::addAnimator(object);
    CheckButton::Parts parts;
    parts.uiImage = image.get();
    Game::UI::Anim::Base::Settings settings;
    settings.animations = Game::UI::Anim::ElementClips::animations();
    auto button = object->addComponent<CheckButton>(parts, settings);
    std::vector<bool> reported;
    button->setCheckedEvent([&](CheckButton&, bool isChecked) { reported.push_back(isChecked); });
    scene.step();
    EXPECT_TRUE(button->getIsAnimationSystemInitialized());
    EXPECT_TRUE(scene.driver().click("Canvas/Music"));
    EXPECT_TRUE(button->getIsChecked());
    // The first click went through the scene's pointer; this one calls the engine button directly
    // and must reach the same toggle.
    engineButton->click();
    EXPECT_FALSE(button->getIsChecked());
    // Changes the state from false to true, yet the list below still holds the two clicks alone.
    button->setIsChecked(true);
    EXPECT_TRUE(button->getIsChecked());
    EXPECT_EQ(reported, (std::vector<bool>{true, false}));
    EXPECT_TRUE(button->getIsNeedToCloseStrip());
}

} // namespace
