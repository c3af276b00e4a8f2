/*
 * Plays one level per language through the loaded scene, from its first hidden word to the victory
 * screen. A level with exactly five hidden words is searched for, the model gets its daily word
 * and 100 coins before the scene loads, and the hidden words are then dragged on the ring one at a
 * time. The test keeps its own coin sum beside the model's and checks window, progress bar and
 * experience timer against the two chest steps, three and five. The crossword words come last,
 * because solving them leaves the scene.
 */
#include "puzzle/scenecontrollers/Game.h"

#include "engine/ui/Driver.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "puzzle/ui/game/hiddenwords/AdditionalWordsButton.h"
#include "puzzle/ui/game/hiddenwords/AdditionalWordsProgressBar.h"
#include "puzzle/ui/game/hiddenwords/AdditionalWordsWindow.h"
#include "puzzle/ui/game/ring/Letters.h"
#include "puzzle/ui/game/ScreenReplica.h"
#include "support/AdditionalWordsSteps.h"
#include "support/GameSceneFixture.h"
#include "support/SolveLevel.h"
#include "ui/gift/GiftScreen.h"

#include <gtest/gtest.h>

#include <string>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using namespace TestSupport::GameSceneTypes;
using Game::Enums::UI::Anim::VisibilityState;
using Game::UI::Game::AdditionalWordsWindow;
using TestSupport::dragWord;

struct PlayCase {
    const char* languageID;
    // Where the search for a level with five hidden words starts: past the lessons.
    int fromLevel;
};

// The first shipped level from `from` on with five hidden words: the bar's chest at three, the
// main chest at five. Read from the files, since a level's hidden list may grow.
int levelWithFiveHiddenWords(const std::string& languageID, int from) {
    const int pool = languageID == "ru" ? 6 : 8;
    // With from at 16 this tries levels 16 to 115. A result of 0 means no match, which the test
    // turns into a failure before it loads a scene.
    for (int n = from; n < from + 100; ++n) {
        if (TestSupport::readShippedLevel(languageID, pool, n).getAdditionalWords().size() == 5) return n;
    }
    return 0;
}

class AdditionalWordsPlayThrough : public TestSupport::GameSceneFixture,
                                   public ::testing::WithParamInterface<PlayCase> {};

TEST_P(AdditionalWordsPlayThrough, FoundWordsFillTheWindowItsChestsPayAndTheLevelIsWon) {
    const PlayCase c = GetParam();
    const int levelNumber = levelWithFiveHiddenWords(c.languageID, c.fromLevel);
    ASSERT_NE(levelNumber, 0) << "no level with five hidden words";
    prepare(c.languageID, levelNumber);
    model->setDailyWord(LetterString(std::string(c.languageID) == "ru" ? "слово" : "apple"));
    model->setCoinsCount(100);
    registerGameScenes();
    Engine::UI::Driver driver(host);
    Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
    ASSERT_TRUE(host.world().loadScene("Game"));
    runSettledFor(1.0f);
    auto game = findOne<GameController>();
    auto ring = findOne<Game::UI::Game::Letters>();
    auto window = findOne<AdditionalWordsWindow>();
    auto replica = findOne<Game::UI::Game::ScreenReplica>();
    auto button = findOne<Game::UI::Game::AdditionalWordsButton>();
    ASSERT_TRUE(game && ring && window && replica && button);
    ASSERT_TRUE(game->getIsLevelLoaded());
    EXPECT_EQ(button->getObject()->getName(), "additionalWordsButton");
    const Level& level = game->getLevel();
    ASSERT_EQ(level.getAdditionalWords().size(), 5u);
    const std::string ribbon = localization->getText("game.replica.hiddenWord");

    // Expected balance: 2 coins a word and 10 more with the fifth, so 102, 104, 106, 108 and 120.
    // The chest at three adds no coins.
    int coins = 100;
    for (std::size_t i = 0; i < level.getAdditionalWords().size(); ++i) {
        const int found = static_cast<int>(i) + 1;
        SCOPED_TRACE(std::to_string(found) + " hidden words found");
        dragWord(driver, *ring, level.getAdditionalWords()[i]);
        coins += 2;
        host.step(frameTime);
        EXPECT_EQ(replica->getParts().uiTextReplica->getText(), ribbon);
        const bool isDue = found == 3 || found == 5;
        EXPECT_EQ(game->getIsExperienceTimerPaused(), isDue);
        if (isDue) {
            ASSERT_TRUE(host.runUntil([&] { return window->getAnimVisibilityState() != VisibilityState::hidden; }, frameTime, 600));
            // A tap beside the window while its chest is on the way changes nothing.
            driver.clickAt({540.0f, 1880.0f});
            host.step(frameTime);
            EXPECT_NE(window->getAnimVisibilityState(), VisibilityState::hidden);
            EXPECT_TRUE(window->getIsCantCloseWindow());
        }
        // Called in each round, not just the due ones, so rounds 1, 2 and 4 also prove that no
        // chest turns up.
        const bool isOpened = TestSupport::pickUpAdditionalWordsGift(host, driver, 4.0f, frameTime);
        EXPECT_EQ(isOpened, isDue);
        // Gone again: the ring takes words and the series goes on.
        EXPECT_FALSE(game->getIsExperienceTimerPaused());
        if (found == 5) coins += 10;
        // Over the five rounds this expects 0, 0, 3, 3, 5: the fourth word leaves the bar at three
        // until the window comes back with the fifth.
        EXPECT_EQ(window->getProgressBar()->getCurrentProgress(), isDue ? found : found == 4 ? 3 : 0);
        EXPECT_EQ(model->getCoinsCount(), coins);
    }
    EXPECT_TRUE(window->getIsCompleted());
    EXPECT_NE(model->getDailyWordOpenedLetters(), "");

    // The "+" button shows the list again; the player closes it on the dimming layer.
    driver.clickAt(Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(button->getObject())));
    ASSERT_TRUE(host.runUntil([&] { return window->getAnimVisibilityState() == VisibilityState::shown; }, frameTime, 120));
    EXPECT_FALSE(window->getIsCantCloseWindow());
    // The same point that was ignored while a chest was on its way closes the window now, since it
    // was opened by hand.
    driver.clickAt({540.0f, 1880.0f});
    ASSERT_TRUE(host.runUntil([&] { return !window->getObject()->isActiveSelf(); }, frameTime, 120));

    const auto& words = level.getCrossword().getWords();
    for (std::size_t i = 0; i < words.size(); ++i) {
        dragWord(driver, *ring, words[i].getWord());
        runSettledFor(1.0f);
        // The winning word changes the scene, so the loop stops instead of dragging on a ring
        // whose scene is no longer active.
        if (host.world().getActiveSceneName() != "Game") break;
    }
    ASSERT_TRUE(runUntilActive("Victory"));
    EXPECT_EQ(model->getLevelNumber(), levelNumber + 1);
}

// The language code becomes the suffix of the test's name, and those must be unique: a second "en"
// case would need another naming rule.
INSTANTIATE_TEST_SUITE_P(Languages, AdditionalWordsPlayThrough,
                         ::testing::Values(PlayCase{"en", 16}, PlayCase{"ru", 16}),
                         [](const ::testing::TestParamInfo<PlayCase>& param) { return std::string(param.param.languageID); });

} // namespace
