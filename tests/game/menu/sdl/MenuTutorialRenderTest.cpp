#include "engine/ui/Text.h"
#include "menu/ui/tutorial2/Controller.h"
#include "menu/ui/tutorial2/Element.h"
#include "menu/ui/tutorial2/Frame.h"
#include "menu/ui/tutorial2/Window.h"
#include "support/GameRenderScene.h"
#include "support/MenuTutorialScene.h"
#include "ui/Style.h"
#include "ui/lesson/LayerBuilder.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Engine::Color;
using Engine::Vector2;

struct Shot {
    const char* name;
    const char* tutorialName;
    const char* elementID;
    const char* textID;
    TestSupport::GameRenderStart start;
};

void PrintTo(const Shot& shot, std::ostream* os) { *os << shot.name; }

const Shot shots[] = {
    {"PlayEnglish", "Play", "buttonPlay", "tutorial.play", {.settleSeconds = 1.5f}},
    {"DailyWordRussian", "DailyWord", "dailyWordButton", "tutorial.dailyWord",
     {.language = "ru", .culture = "ru-RU", .levelPoolNumber = 6, .levelNumber = 3, .settleSeconds = 1.5f}},
};

// The small test menu of the menu tutorials drawn by the software renderer once its lesson
// has shown.
class MenuTutorialRenderTest : public TestSupport::GameRenderScene, public ::testing::WithParamInterface<Shot> {
protected:
    MenuTutorialRenderTest() : GameRenderScene(GetParam().start) {}

    void openScene(const Game::SceneInit::ManagerTemplates& templates) override {
        TestSupport::MenuTutorialScene::registerScenes(host->world(), templates, GetParam().tutorialName);
        Game::Utils::SceneUtils::assumeEnteredFrom("Game");
        ASSERT_TRUE(host->world().loadScene("MainMenu"));
    }
};

// The menu lies dark; the taught button stands lit inside its gold frame, the window's plate
// at its lesson's height with the lesson's text on it.
TEST_P(MenuTutorialRenderTest, TheTaughtButtonIsFramedAboveTheDarkMenuUnderTheLessonsWindow) {
    const Shot& shot = GetParam();
    Game::UI::Tutorial2::Element* taught = nullptr;
    for (const auto& element : host->world().findObjectsOfType<Game::UI::Tutorial2::Element>()) {
        if (element->getID() == shot.elementID) taught = element.get();
    }
    auto window = findOne<Game::UI::Tutorial2::Window>();
    ASSERT_TRUE(taught && window && taught->getFrame());
    ASSERT_TRUE(draw((std::string("menu-tutorial-") + shot.name + ".png").c_str()));

    const Color dark = platform->getPixel(5, 5);
    EXPECT_LT(brightness(dark), 0.2f) << dark.r << " " << dark.g << " " << dark.b;
    const auto* rect = Engine::UI::RectTransform::of(taught->object());
    const Vector2 centre = centreOf(*taught->object());
    const Color button = at(centre);
    EXPECT_TRUE(differs(button, dark)) << button.r << " " << button.g << " " << button.b;
    // The frame's gold in the rim it has above the button.
    const float frameTop = rect->getSize().y * TestSupport::MenuTutorialScene::frameScale * 0.5f;
    const Color rim = at({centre.x, centre.y + frameTop - 6.0f});
    EXPECT_TRUE(near(rim, Game::UI::Lesson::LayerBuilder::frameColor, 0.3f)) << rim.r << " " << rim.g << " " << rim.b;
    // The plate a little inside its left edge, at the window's height (clear of the buttons).
    const float windowY = centreOf(*window->object()).y;
    const float plateLeft = static_cast<float>(width) * 0.5f -
                            Game::SceneControllers::MainMenuSceneTutorial::windowSize.x * 0.5f;
    const Color plate = at({plateLeft + 30.0f, windowY});
    EXPECT_TRUE(near(plate, Game::UI::Style::plate, 0.1f)) << plate.r << " " << plate.g << " " << plate.b;
    EXPECT_EQ(window->getTextDescription()->getText(), localization->getText(shot.textID));
}

INSTANTIATE_TEST_SUITE_P(Shots, MenuTutorialRenderTest, ::testing::ValuesIn(shots),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace
