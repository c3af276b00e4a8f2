#include "puzzle/scenecontrollers/Game.h"
#include "puzzle/scenecontrollers/GameSceneWordDescriptionDictionary.h"
#include "puzzle/ui/game/ring/Letter.h"
#include "puzzle/ui/game/ring/Letters.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryWindow.h"
#include "support/GameRenderScene.h"

#include <gtest/gtest.h>

#include <string>

namespace Game = Korvalin::Lumetria::Game;
using Engine::Color;
using Engine::Vector2;

namespace {

const std::string windowPath = std::string("Canvas/") + Game::SceneControllers::GameSceneWordDescriptionDictionary::windowName;

// Level 1 of a new English player drawn headless by the software renderer: "tea" dragged on
// the ring, then the dictionary opened with its "?" button and the picture taken.
class DictionaryRenderTest : public TestSupport::GameRenderScene {
protected:
    // Level 1's lesson would dim the scene; it was taught already.
    DictionaryRenderTest() : GameRenderScene({.lessonsPassed = true}) {}

    // The picture's pixel at the centre of an element found by path, moved by offset (y up).
    Color centreOf(const std::string& path, Vector2 offset = {}) const {
        Engine::UI::Driver driver(*host);
        auto* rect = driver.findRect(path);
        EXPECT_TRUE(rect) << path;
        if (!rect) return {};
        return at(Engine::UI::Driver::centreOf(*rect) + offset);
    }
};

} // namespace

TEST_F(DictionaryRenderTest, TheOpenDictionaryShowsItsTabsEntriesAndButtons) {
    auto rings = host->world().findObjectsOfType<Game::UI::Game::Letters>();
    ASSERT_EQ(rings.size(), 1u);
    Engine::UI::Driver driver(*host);
    dragOnRing(*rings.front(), "tea");
    run(1.0f);
    // Level 1 keeps the "?" button out of sight until its lesson; this is what it calls.
    auto controllers = host->world().findObjectsOfType<Game::SceneControllers::Game>();
    ASSERT_EQ(controllers.size(), 1u);
    controllers.front()->onButtonWordDescriptionDictionaryClicked();
    run(1.0f);
    auto windows = host->world().findObjectsOfType<Game::UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryWindow>();
    ASSERT_EQ(windows.size(), 1u);
    ASSERT_TRUE(windows.front()->getIsShown());

    ASSERT_TRUE(draw("game-dictionary.png"));

    // The dimmed scene at the screen's edge; the window's entries, its active and inactive
    // tabs and the closed word's first circle stand out from it and from each other.
    const Color dimmed = platform->getPixel(5, height / 2);
    const Color leftTab = centreOf(windowPath + "/Content/Tabs/LeftTab", {-60.0f, 0.0f});
    const Color rightTab = centreOf(windowPath + "/Content/Tabs/RightTab", {-60.0f, 0.0f});
    EXPECT_TRUE(differs(leftTab, dimmed));
    EXPECT_TRUE(differs(leftTab, rightTab)) << leftTab.r << " " << leftTab.g << " " << leftTab.b;
    const Color list = centreOf(windowPath + "/Content/Words/Crossword", {0.0f, -300.0f});
    EXPECT_TRUE(differs(list, dimmed));
    std::string closedCircle;
    for (int i = 0; i < 2; ++i) {
        const std::string circle = windowPath + "/Content/Words/Crossword/Content/Item" + std::to_string(i) + "/Circles/Circle0";
        if (driver.find(circle) && driver.find(circle)->isActiveInHierarchy()) closedCircle = circle;
    }
    ASSERT_FALSE(closedCircle.empty()) << driver.dump(windowPath + "/Content/Words/Crossword");
    const Color circle = centreOf(closedCircle);
    EXPECT_TRUE(differs(circle, Color::white())) << circle.r << " " << circle.g << " " << circle.b;
    EXPECT_TRUE(differs(circle, dimmed));
}
