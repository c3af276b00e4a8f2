#include "puzzle/scenecontrollers/GameSceneTutorial.h"
#include "puzzle/ui/game/ring/Letter.h"
#include "puzzle/ui/game/ring/Letters.h"
#include "puzzle/ui/game/ring/LettersLines.h"
#include "puzzle/ui/tutorial/Controller.h"
#include "puzzle/ui/tutorial/Element.h"
#include "puzzle/ui/tutorial/Hand.h"
#include "puzzle/ui/tutorial/levels/Level1.h"
#include "ui/lesson/LayerBuilder.h"
#include "frame/base/window/DarknessScreen.h"
#include "frame/base/window/Manager.h"
#include "puzzle/ui/tutorial/Screen.h"
#include "puzzle/ui/tutorial/Window.h"
#include "support/GameRenderScene.h"
#include "ui/UniversalButton.h"
#include "ui/language/LanguageWindow.h"
#include "ui/settings/SettingsWindow.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Game = Korvalin::Lumetria::Game;
using Engine::Color;
using Engine::Vector2;

namespace {

// Level 1 of a new English player drawn headless by the software renderer while the lesson's
// hand demonstrates its word on the ring over the dark scene.
class TutorialRenderTest : public TestSupport::GameRenderScene {
protected:
    // The test steps the scene's start itself, to catch the hand mid-glide.
    TutorialRenderTest() : GameRenderScene({.settleSeconds = 0.0f}) {}
};

Vector2 worldOf(const Engine::Object* object) {
    auto position = Engine::UI::RectTransform::of(object)->getPosition();
    return {position.x, position.y};
}

} // namespace

TEST_F(TutorialRenderTest, TheLevelOneHandDrawsItsBandOnTheLiftedRingOverTheDarkScene) {
    // The scene starts and chooses its lessons.
    for (int i = 0; i < 30; ++i) {
        Engine::ResourceDatabase::waitForPendingLoads();
        host->step(frameTime);
    }
    auto tutorial = findOne<Game::UI::Tutorial::Controller>();
    auto ring = findOne<Game::UI::Game::Letters>();
    auto hand = findOne<Game::UI::Tutorial::Hand>();
    ASSERT_TRUE(tutorial && ring && hand);
    auto* lesson = dynamic_cast<Game::UI::Tutorial::Levels::Level1*>(tutorial->getMainTutorialLevel());
    ASSERT_NE(lesson, nullptr);
    const auto& letters = lesson->getWordLetters();
    ASSERT_GE(letters.size(), 2u);
    auto* lines = ring->getParts().uiLettersLines;
    // Well into the glide from the first letter to the second: the band is longer than two
    // letter radii.
    const float radius = letters[0]->getSize().x * 0.5f;
    ASSERT_TRUE(host->runUntil(
        [&] {
            Engine::ResourceDatabase::waitForPendingLoads();
            if (!hand->getIsMoveAnimating() || hand->getCurrentPosIndex() != 0) return false;
            Vector2 offset = hand->getMoveOffset();
            return std::sqrt(offset.x * offset.x + offset.y * offset.y) > 2.6f * radius;
        },
        frameTime, 600));
    ASSERT_TRUE(lines->getIsPointerStarting());

    ASSERT_TRUE(draw("tutorial-level1-hand.png"));

    // The scene is dark away from the ring; the hand is bright where it is; the first letter
    // is drawn undarkened; the band runs orange from the first letter towards the hand.
    const Color dark = platform->getPixel(5, height / 2);
    EXPECT_LT(brightness(dark), 0.2f) << dark.r << " " << dark.g << " " << dark.b;
    const Vector2 handAt = worldOf(hand->object());
    const Color handColor = at(handAt);
    EXPECT_GT(brightness(handColor), 2.4f) << handColor.r << " " << handColor.g << " " << handColor.b;
    const Vector2 first = worldOf(letters[0]->object());
    EXPECT_GT(brightness(at(first)), brightness(dark) + 0.5f);
    const Vector2 toHand = handAt - first;
    const float length = std::sqrt(toHand.x * toHand.x + toHand.y * toHand.y);
    ASSERT_GT(length, 2.0f * radius);
    const Vector2 onBand = first + toHand * ((radius * 1.4f) / length);
    const Color band = at(onBand);
    EXPECT_TRUE(near(band, Game::UI::Game::LettersLines::color, 0.25f)) << band.r << " " << band.g << " " << band.b;
}

namespace {

// Level 4 of a player who has passed the first three lessons: the light hint's lesson frames
// its button, lifted over the dark scene.
class TutorialLevel4RenderTest : public TestSupport::GameRenderScene {
protected:
    TutorialLevel4RenderTest() : GameRenderScene({.levelNumber = 4, .settleSeconds = 2.5f}) {}
    void prepareModel(Model& lessons) override {
        lessons.setIsTutorialLevel1Passed(true);
        lessons.setIsTutorialLevel2Passed(true);
        lessons.setIsTutorialLevel3Passed(true);
        lessons.setIsTutorialDictionaryHintPassed(true);
    }
};

} // namespace

TEST_F(TutorialLevel4RenderTest, TheLightHintButtonIsFramedAboveTheDarkScene) {
    auto tutorial = findOne<Game::UI::Tutorial::Controller>();
    ASSERT_TRUE(tutorial && tutorial->getIsAnyTutorialRunning());
    Game::UI::Tutorial::Element* light = nullptr;
    for (const auto& element : host->world().findObjectsOfType<Game::UI::Tutorial::Element>()) {
        if (element->getID() == "lightHintButton") light = element.get();
    }
    ASSERT_TRUE(light);
    ASSERT_TRUE(light->getIsInElementsContainer());
    ASSERT_TRUE(light->getFrame());
    ASSERT_TRUE(draw("tutorial-level4-light.png"));

    // Dark away from the button; the button drawn undarkened; the frame's gold in the rim the
    // frame has beyond the button's own rectangle.
    const Color dark = platform->getPixel(5, height / 2);
    EXPECT_LT(brightness(dark), 0.2f) << dark.r << " " << dark.g << " " << dark.b;
    const Vector2 centre = worldOf(light->object());
    const Color button = at(centre);
    EXPECT_GT(brightness(button), brightness(dark) + 0.5f) << button.r << " " << button.g << " " << button.b;
    const float halfWidth = Engine::UI::RectTransform::of(light->object())->getSize().x * 0.5f;
    const Color rim = at({centre.x - halfWidth * 1.03f, centre.y});
    EXPECT_TRUE(near(rim, Game::UI::Lesson::LayerBuilder::frameColor, 0.3f))
        << rim.r << " " << rim.g << " " << rim.b;
}

namespace {

// The canvas child an object stands under: its place in the drawing order.
std::size_t drawnAt(const Engine::Object& object) {
    const Engine::Object* child = &object;
    while (child->getParent() && child->getParent()->getParent()) child = child->getParent().get();
    return child->getSiblingIndex();
}

} // namespace

// The settings window opened while level 1's lesson holds the scene: the window and its
// dimming stand over the hand, the lesson's window and its screen, and the window's own
// buttons take the taps, so its language window opens.
TEST_F(TutorialRenderTest, TheSettingsWindowOpenedOverTheLessonCoversItAndTakesTheTaps) {
    run(2.5f);
    auto tutorial = findOne<Game::UI::Tutorial::Controller>();
    auto hand = findOne<Game::UI::Tutorial::Hand>();
    auto settings = findOne<Game::UI::Settings::SettingsWindow>();
    ASSERT_TRUE(tutorial && hand && settings);
    ASSERT_TRUE(tutorial->getIsAnyTutorialRunning());
    settings->showAnim();
    run(1.0f);
    ASSERT_TRUE(draw("tutorial-level1-under-settings.png"));

    auto* stack = Game::Managers::Window::Manager::getInstance();
    ASSERT_TRUE(stack && stack->getDarknessScreen());
    const std::size_t dimming = drawnAt(*stack->getDarknessScreen()->object());
    EXPECT_LT(dimming, drawnAt(*settings->object()));
    EXPECT_LT(drawnAt(*hand->object()), dimming);
    EXPECT_LT(drawnAt(*findOne<Game::UI::Tutorial::Window>()->object()), dimming);
    EXPECT_LT(drawnAt(*findOne<Game::UI::Tutorial::Screen>()->object()), dimming);

    Engine::UI::Driver driver(*host);
    driver.clickAt(centreOf(*settings->getParts().uiButtonLanguage->object()));
    run(1.0f);
    auto* language = settings->getLanguageWindow();
    ASSERT_TRUE(language);
    EXPECT_TRUE(language->getObject()->isActiveInHierarchy());
    EXPECT_EQ(stack->getTop(), language);
    EXPECT_LT(drawnAt(*hand->object()), drawnAt(*stack->getDarknessScreen()->object()));
}
