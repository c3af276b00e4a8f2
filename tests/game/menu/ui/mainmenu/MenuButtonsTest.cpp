/*
 * Builds two menu buttons through the scene's own builders on a bare UI scene and taps them at
 * screen points. Each test steps the scene after building so that the button is in place, then
 * checks what its handler receives.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "menu/scenecontrollers/MainMenuSceneButtons.h"
#include "menu/ui/mainmenu/ButtonBackground.h"
#include "menu/ui/mainmenu/PromoButton.h"
#include "menu/ui/mainmenu/PromoIcon.h"
#include "support/UiScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;

} // namespace

TEST(MenuButtons, TheBackgroundsButtonCountsTheLevelsOfTheBlockAndReportsItsTaps) {
    TestSupport::UiScene scene;
    auto& button = Game::SceneControllers::MainMenuSceneButtons::buildButtonBackground(scene.canvasObject(), {0.5f, 0.5f});
    scene.step();
    button.init();
    button.setValues(3, 5);
    EXPECT_EQ(button.getParts().uiText->getText(), "3/5");
    int clicks = 0;
    button.setClickEvent(button, [&] { ++clicks; });
    // The handler was set after the first init(), so init() runs once more before the tap; the
    // count of 1 below also shows that the two calls don't make one tap report twice.
    button.init();
    scene.step();
    scene.driver().clickAt({540.0f, 960.0f});
    EXPECT_EQ(clicks, 1);
}

// A tap on the promo button or on its picture, or click(), reports the button; without a
// handler nothing happens.
TEST(MenuButtons, APromoButtonReportsItselfForATapOnItOrItsPictureOrAClick) {
    TestSupport::UiScene scene;
    auto& promo = Game::SceneControllers::MainMenuSceneButtons::buildPromoButton(scene.canvasObject(), "PromoGift", {0.5f, 0.5f});
    scene.step();
    promo.init();
    promo.click();
    std::vector<Game::UI::MainMenu::PromoButton*> reported;
    promo.setClickEvent([&](Game::UI::MainMenu::PromoButton& button) { reported.push_back(&button); });
    scene.driver().clickAt({540.0f, 960.0f});
    scene.driver().clickAt({540.0f + 80.0f, 960.0f - 80.0f});
    promo.click();
    // Addresses are compared, so each of the three reports must carry this very button.
    EXPECT_EQ(reported, (std::vector<Game::UI::MainMenu::PromoButton*>{&promo, &promo, &promo}));
}
