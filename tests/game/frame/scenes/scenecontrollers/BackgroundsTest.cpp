/*
 * Follows the backgrounds scene through both of its uses: the change of picture after a block of
 * levels is finished, and a plain visit that the player ends with the back button. Each test
 * prepares the player at a level, loads the catalogue, registers the scenes and then plays by
 * taps, comparing the catalogue before and after. The catalogue must be loaded before the first
 * scene, since the tests hold a reference to it across the scene changes.
 */
#include "frame/scenes/scenecontrollers/Backgrounds.h"

#include "data/backgrounds/Manager.h"
#include "support/CaseNames.h"
#include "support/LevelRoad.h"
#include "ui/UniversalButton.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using namespace TestSupport::GameSceneTypes;
using BackgroundsController = Game::SceneControllers::Backgrounds;

// The parameter is the player's language. The plain test further down shares the fixture and sets
// its language itself, so it must not ask for the parameter.
class BackgroundsRoad : public TestSupport::LevelRoad, public ::testing::WithParamInterface<const char*> {
protected:
    // Runs the asynchronous load to its end before returning, so the caller can read the numbers
    // at once. The fixture keeps the manager; a second call would replace it and leave earlier
    // references dangling.
    Game::Managers::Backgrounds::Manager& loadCatalogue() {
        catalogue = std::make_unique<Game::Managers::Backgrounds::Manager>();
        runToEnd(catalogue->loadAsync());
        return *catalogue;
    }

    std::unique_ptr<Game::Managers::Backgrounds::Manager> catalogue;
};

// Level 5 ends the first background block: its victory leads to "Backgrounds", where the next
// picture slides in with no button to leave early, and the menu follows with the catalogue on
// the second background.
TEST_P(BackgroundsRoad, Level5sVictoryChangesTheBackgroundAndGoesOnToTheMainMenu) {
    prepare(GetParam(), 5);
    markLessonsPassed();
    auto& backgrounds = loadCatalogue();
    ASSERT_EQ(backgrounds.getCurrentBackgroundNumber(), 1);
    registerGameScenes();
    Engine::UI::Driver driver(host);
    Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
    ASSERT_TRUE(host.world().loadScene("Game"));
    ASSERT_TRUE(winLevel(driver));
    // The victory has only marked the change as due; the number moves from 1 to 2 later, by the
    // time the menu is active.
    EXPECT_TRUE(backgrounds.getIsNeedChangeBackground());
    ASSERT_TRUE(pressContinue(driver));
    ASSERT_TRUE(runUntilActive("Backgrounds"));
    host.step(frameTime);
    auto* scene = findOneRaw<BackgroundsController>();
    ASSERT_TRUE(scene && scene->getBackButton());
    EXPECT_FALSE(scene->getBackButton()->getObject()->isActiveInHierarchy());
    // Taken before the change, because afterwards the next picture would be a different one. It
    // must turn up as the current picture in the menu.
    const auto next = backgrounds.getNextBackgroundSprite();
    EXPECT_TRUE(next);

    ASSERT_TRUE(runUntilActive("MainMenu", 900));
    EXPECT_EQ(backgrounds.getCurrentBackgroundNumber(), 2);
    EXPECT_EQ(backgrounds.getCurrentBackgroundSprite(), next);
    EXPECT_FALSE(backgrounds.getIsNeedChangeBackground());
    EXPECT_EQ(activated, (std::vector<std::string>{"Game", "Victory", "Backgrounds", "MainMenu"}));
}

INSTANTIATE_TEST_SUITE_P(Languages, BackgroundsRoad, ::testing::Values("en", "ru"), TestSupport::LanguageName());

// Without a change due the scene only shows the background; its button leads back to the menu
// and the catalogue stays.
TEST_F(BackgroundsRoad, WithNoChangeDueTheBackButtonLeadsToTheMenu) {
    prepare("en", 9);
    auto& backgrounds = loadCatalogue();
    const int number = backgrounds.getCurrentBackgroundNumber();
    registerGameScenes();
    Engine::UI::Driver driver(host);
    Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
    ASSERT_TRUE(host.world().loadScene("Backgrounds"));
    // Two seconds without input show that the scene waits for the player when no change is due.
    runSettledFor(2.0f);
    EXPECT_EQ(host.world().getActiveSceneName(), "Backgrounds");
    auto* scene = findOneRaw<BackgroundsController>();
    ASSERT_TRUE(scene && scene->getBackButton());
    ASSERT_TRUE(scene->getBackButton()->getObject()->isActiveInHierarchy());
    EXPECT_EQ(scene->getBackButton()->getCaption(), localization->getText("backgrounds.back"));
    tap(driver, *scene->getBackButton());
    ASSERT_TRUE(runUntilActive("MainMenu"));
    EXPECT_EQ(backgrounds.getCurrentBackgroundNumber(), number);
}

} // namespace
