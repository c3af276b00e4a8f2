/*
 * Plays a new player's first eight levels and checks the lesson of each. A table says which text a
 * level shows, how the player answers and which flag is saved, and one loop works through it: load
 * the scene, check the lesson, answer it, open the remaining words, wait for the victory scene and
 * read the flags. The model and the save file carry over from one pass to the next, so a level
 * depends on those before it being won. The pointers to scene objects are looked up anew in each
 * pass.
 */
#include "data/save/FileUtils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "puzzle/ui/game/wordarea/WordArea.h"
#include "support/CaseNames.h"
#include "support/GameSceneFixture.h"
#include "puzzle/ui/tutorial/Controller.h"
#include "puzzle/ui/tutorial/Element.h"
#include "puzzle/ui/tutorial/Screen.h"
#include "puzzle/ui/tutorial/Window.h"
#include "puzzle/ui/tutorial/levels/LevelBase.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace TestSupport::GameSceneTypes;
using TestSupport::dragWord;
using Game::Enums::UI::Anim::VisibilityState;

// How the player answers each level's lesson.
enum class Answer : std::uint8_t { none, dragRing, tapShuffle, tapDarkScreen, tapDarkRing };

// One row of the play-through. A null textID means that the level shows no lesson, and flagName is
// the key in the common save file that must turn true once the level is won.
struct LevelScript {
    int levelNumber;
    const char* textID;
    Answer answer;
    const char* flagName;
};

// The rows have to start at level 1 and run without gaps: the loop never sets the level but relies
// on each win moving the model up by one.
const LevelScript scripts[] = {
    {1, "tutorial.level1", Answer::dragRing, "isTutorialLevel1Passed"},
    {2, "tutorial.level2", Answer::tapShuffle, "isTutorialLevel2Passed"},
    {3, "tutorial.level3", Answer::dragRing, "isTutorialLevel3Passed"},
    // The hint buttons are out of sight until a hint is bought: the window is closed instead.
    {4, "tutorial.level4", Answer::tapDarkRing, "isTutorialLevel4Passed"},
    {5, "tutorial.dictionary", Answer::tapDarkScreen, "isTutorialLevel5Passed"},
    {6, "tutorial.level6", Answer::tapDarkScreen, "isTutorialLevel6Passed"},
    {7, nullptr, Answer::none, "isTutorialLevel7Passed"},
    {8, "tutorial.level8", Answer::tapDarkScreen, "isTutorialLevel8Passed"},
};

class TutorialPlayThrough : public TestSupport::GameSceneFixture, public ::testing::WithParamInterface<const char*> {};

// A new player's first eight levels on the real scenes: each lesson appears on its level, the
// player answers it as a player would, wins the level, and the passed flags are saved.
TEST_P(TutorialPlayThrough, ANewPlayerIsTaughtOverTheFirstEightLevels) {
    const std::string languageID = GetParam();
    // Done once, before the loop. Preparing again for each level would lose the progress and flags
    // that the later checks build on.
    prepare(languageID, 1);
    registerGameScenes();
    Engine::UI::Driver driver(host);
    const auto commonFile = Game::Managers::Save::FileUtils::getFullCommonFileName().filename().string();
    for (const auto& script : scripts) {
        // Adds the level to each failure message, since all eight levels share the same
        // assertions.
        SCOPED_TRACE("level " + std::to_string(script.levelNumber));
        // From the second pass on the player really comes from the victory scene, so the origin is
        // set again before each load.
        Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
        ASSERT_TRUE(host.world().loadScene("Game"));
        runSettledFor(1.5f);
        // Raw pointers into the scene just loaded; they must not be used after the next load.
        auto* game = findOneRaw<GameController>();
        auto* ring = findOneRaw<Game::UI::Game::Letters>();
        auto* window = findOneRaw<Game::UI::Tutorial::Window>();
        auto* screen = findOneRaw<Game::UI::Tutorial::Screen>();
        ASSERT_TRUE(game && ring && window && screen);
        ASSERT_TRUE(game->getIsLevelLoaded());
        const Level& level = game->getLevel();

        if (script.textID) {
            ASSERT_EQ(window->getAnimVisibilityState(), VisibilityState::shown);
            // The expected text is looked up in the localization, so the same table serves both
            // languages.
            EXPECT_EQ(window->getParts().uiTextDescription->getText(), localization->getText(script.textID));
            EXPECT_TRUE(screen->getIsInputCaptured());
        } else {
            // Without a lesson the screen must leave input alone, or the ring could not be played.
            EXPECT_NE(window->getAnimVisibilityState(), VisibilityState::shown);
            EXPECT_FALSE(screen->getIsInputCaptured());
        }
        const auto& words = level.getCrossword().getWords();
        // Index of the first word still to be opened after the lesson. It becomes 1 when the
        // answer itself opens words[0].
        std::size_t firstWord = 0;
        switch (script.answer) {
        case Answer::dragRing:
            // The lifted ring takes the drag over the dark screen; the first word opens.
            dragWord(driver, *ring, words.front().getWord());
            firstWord = 1;
            runSettledFor(1.0f);
            break;
        case Answer::tapShuffle: {
            auto* shuffle = ring->getParts().uiButtonShuffle;
            // While the lesson runs, the button sits in the container of lifted elements; after
            // the tap it must have been put back.
            ASSERT_TRUE(element("shuffleButton")->getIsInElementsContainer());
            // Lifted, it stays in the middle of the ring, where the player sees it.
            const auto ringAt = Engine::UI::RectTransform::of(ring->object())->getPosition();
            const auto shuffleAt = Engine::UI::RectTransform::of(shuffle->object())->getPosition();
            EXPECT_NEAR(shuffleAt.x, ringAt.x, 1.0f);
            EXPECT_NEAR(shuffleAt.y, ringAt.y, 1.0f);
            driver.clickAt(Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(shuffle->object())));
            host.runFor(1.5f, frameTime);
            EXPECT_FALSE(element("shuffleButton")->getIsInElementsContainer());
            break;
        }
        case Answer::tapDarkScreen:
            // A point close to the screen's corner, away from the ring and the buttons, so the tap
            // lands on the dark screen.
            driver.clickAt({4.0f, 4.0f});
            host.runFor(1.0f, frameTime);
            break;
        case Answer::tapDarkRing: {
            // The ring under the dark screen: the tap reaches the screen, not the letter.
            const auto* letter = ring->getAllUILetters().front();
            // Aims at a real letter to show that the dark screen covers it: the lesson closes, yet
            // no letter becomes selected.
            driver.clickAt(Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(letter->object())));
            host.runFor(1.0f, frameTime);
            EXPECT_TRUE(ring->getSelectedUILetters().empty());
            EXPECT_FALSE(letter->getIsSelected());
            break;
        }
        case Answer::none: break;
        }
        // Holds for each row, whatever the answer: a window that is still hiding passes too, but
        // input must already be free.
        EXPECT_NE(window->getAnimVisibilityState(), VisibilityState::shown);
        EXPECT_FALSE(screen->getIsInputCaptured());
        if (script.answer == Answer::dragRing || script.answer == Answer::tapShuffle) {
            // Lessons answered by playing must also leave no main tutorial level behind in the
            // controller.
            EXPECT_EQ(findOneRaw<Game::UI::Tutorial::Controller>()->getMainTutorialLevel(), nullptr);
        }

        for (std::size_t i = firstWord; i < words.size(); ++i) {
            dragWord(driver, *ring, words[i].getWord());
            // The last word wins the level, so its waiting is left to the steps below. With three
            // words after a ring lesson, words 1 and 2 are dragged and the pause comes after word
            // 1.
            if (i + 1 == words.size()) break;
            runSettledFor(1.0f);
        }
        // An offer may come between the last word and the victory scene, so it is dealt with
        // before waiting for that scene.
        passOfferIfShown(driver);
        ASSERT_TRUE(runUntilActive("Victory"));
        settle();
        EXPECT_EQ(model->getLevelNumber(), script.levelNumber + 1);
        for (const auto& passed : scripts) {
            // All flags are checked after each level, not just the newest. After level 3 the first
            // three must read "true" and the other five "false", so a flag set too early is
            // noticed. Level 7 gets its flag although it shows no lesson.
            const bool isPassed = passed.levelNumber <= script.levelNumber;
            EXPECT_EQ(savedLevelValue(commonFile, passed.flagName), isPassed ? "true" : "false") << passed.flagName;
        }
        // The lesson of level 5 is the dictionary one and sets this second flag along with the
        // level's own, so it reads "true" from that level on.
        EXPECT_EQ(savedLevelValue(commonFile, "isTutorialDictionaryPassed"), script.levelNumber >= 5 ? "true" : "false");
    }
}

// The whole play-through runs once per language, each time from a new player's state.
INSTANTIATE_TEST_SUITE_P(Languages, TutorialPlayThrough, ::testing::Values("en", "ru"), TestSupport::LanguageName());

} // namespace
