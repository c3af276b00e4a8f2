/*
 * Tests the game scene's controller from its static rules up to whole levels played by dragging
 * words. The first tests call pure functions for the experience scale, saved progress, next level,
 * prizes, stars and save parameters. The scene tests prepare a model, start the scene, feed it
 * words and read the results from the recorder, the model and the saved files. The last ones load
 * the full scene and drive it through the UI, on through victory and menu, or into a quit. In all
 * scene tests the model must be filled before the scene starts, as it restores from it.
 */
#include "puzzle/scenecontrollers/Game.h"
#include "puzzle/scenecontrollers/GameSceneBoard.h"

#include "common/Random.h"
#include "data/Constants.h"
#include "data/internaldata/Manager.h"
#include "frame/base/utils/SceneUtils.h"
#include "data/backgrounds/Manager.h"
#include "data/localization/Manager.h"
#include "data/save/AtomicFile.h"
#include "data/save/Entity.h"
#include "data/save/FileUtils.h"
#include "data/save/Manager.h"
#include "frame/scenes/sceneinit/Game.h"
#include "menu/scenecontrollers/MainMenu.h"
#include "menu/ui/mainmenu/ButtonDailyWord.h"
#include "menu/ui/mainmenu/DailyWordLetter.h"
#include "menu/ui/mainmenu/DailyWordLettersBlock.h"
#include "menu/ui/mainmenu/DailyWordWindow.h"
#include "server/utils/DailyWordUtils.h"
#include "ui/universalwindow/UniversalWindow.h"
#include "puzzle/ui/game/crossword/Crossword.h"
#include "puzzle/ui/game/crossword/CrosswordCell.h"
#include "puzzle/ui/game/hints/HintExperience.h"
#include "puzzle/ui/game/ring/Letter.h"
#include "puzzle/ui/game/ring/Letters.h"
#include "shop/ShopControlPanel.h"
#include "support/AdditionalWordsSteps.h"
#include "support/AsyncWait.h"
#include "support/CaseNames.h"
#include "support/GameScenes.h"
#include "support/LevelRoad.h"
#include "support/LogCapture.h"
#include "support/SettingsOverride.h"
#include "support/TempDir.h"
#include "support/TempResources.h"

#include "engine/core/Object.h"
#include "engine/core/Worker.h"
#include "engine/ui/Driver.h"
#include "engine/ui/RectTransform.h"
#include "engine/resources/ResourceDatabase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "support/GameSceneFixture.h"

namespace Game = Korvalin::Lumetria::Game;
using Game::Enums::Game::CrosswordResultCheck;
using Game::Enums::Game::ScreenReplicaType;
using Game::SceneControllers::GameBoard;
using GameController = Game::SceneControllers::Game;
using Korvalin::Common::LetterString;
using Korvalin::Common::LumetriaBase::Level;


using namespace TestSupport::GameSceneTypes;
using TestSupport::dragWord;
using TestSupport::findWrongWord;

namespace {

class GameScene : public TestSupport::GameSceneFixture {};

// Turns level text into a Level. In the text below, a count comes before each word list: 2
// crossword words with their placement, then 2 hidden words. An index in saved progress is a
// position in one of these lists.
Level level(std::string_view bytes) { return Level::load(bytes); }

// "tea" and "ate" (3 letters each) cross; "eat" and "tae" are hidden.
const char* const smallLevel = "level\n1\ntae\n3 3\n2\ntea 0 0 0 0\nate 1 2 1 0\n2\neat\ntae\n";

} // namespace

// The base is 5 points a letter, so 30 letters give 150. Up to level 10 the full bar is that base,
// from 11 to 20 it is a third more (200), and from 21 on, or once all levels are passed, it is
// double (300). The half mark stays at the base and the quarter mark at half of it, whatever the
// level.
TEST(GameExperienceScale, FollowsTheLevelNumberUntilAllLevelsArePassed) {
    struct Case {
        int letters, levelNumber;
        bool isLevelsPassed;
        int full, half, quarter;
    };
    const Case cases[] = {
        {30, 1, false, 150, 150, 75},   {30, 10, false, 150, 150, 75},  {30, 11, false, 200, 150, 75},
        {30, 20, false, 200, 150, 75},  {30, 21, false, 300, 150, 75},  {30, 10, true, 300, 150, 75},
        {13, 15, false, 86, 65, 32},
    };
    // The 13-letter case pins the rounding: the base is 65, a third more is 86.67 and gives 86,
    // and half the base is 32.5 and gives 32.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.letters) + " letters, level " + std::to_string(c.levelNumber));
        auto scale = GameController::calcExperienceScale(c.letters, c.levelNumber, c.isLevelsPassed);
        EXPECT_EQ(scale.experienceCountOf100Percent, c.full);
        EXPECT_EQ(scale.experienceCountOf50Percent, c.half);
        EXPECT_EQ(scale.experienceCountOf25Percent, c.quarter);
    }
}

// Saved words and hidden words are lists of indices split by spaces, and saved letters are pairs
// of word and letter index. Extra spaces are accepted, but a sign, a missing part, a third part or
// a number too large for an integer rejects the progress. With this level, "0-2" is the last
// letter of word 0, while "1-3" is one past the end of word 1.
TEST(GameSavedProgress, EveryEntryMustBeAnIndexOfTheLevel) {
    struct Case {
        const char* words;
        const char* letters;
        const char* additional;
        bool isValid;
    };
    // Two crossword words of 3 letters, two hidden words.
    const Case cases[] = {
        {"", "", "", true},
        {"   ", " ", "  ", true},
        {"0 1", "0-2 1-0", "1 0", true},
        {"0  1 ", "", "", true},
        {"0 3", "", "", false},
        {"2", "", "", false},
        {"", "1-3", "", false},
        {"", "1", "", false},
        {"", "1-x", "", false},
        {"", "-1-0", "", false},
        {"", "1--0", "", false},
        {"", "1-0-0", "", false},
        {"", "0-", "", false},
        {"-1", "", "", false},
        {"a", "", "", false},
        {"", "", "2", false},
        {"", "", "+1", false},
        {"99999999999999999999", "", "", false},
    };
    auto small = level(smallLevel);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.words + "\" \"" + c.letters + "\" \"" + c.additional + "\"");
        EXPECT_EQ(GameController::checkSavedProgress(small, c.words, c.letters, c.additional), c.isValid);
    }
}

// The flag goes both ways: passing the last level sets it, and once set it makes any later choice
// a draw instead of the next number. Draws come from 2 up to the total less 2, so 1674 of 1676,
// and leave out the level just played.
TEST(GameNextLevel, GoesOnUntilTheLastThenDrawsAnotherPlayableLevel) {
    bool isPassed = false;
    EXPECT_EQ(GameController::chooseNextLevel(5, 1676, isPassed), 6);
    EXPECT_FALSE(isPassed);
    EXPECT_EQ(GameController::chooseNextLevel(1675, 1676, isPassed), 1676);
    EXPECT_FALSE(isPassed);

    std::set<int> drawn;
    for (int round = 0; round < 300; ++round) {
        isPassed = false;
        auto next = GameController::chooseNextLevel(1676, 1676, isPassed);
        ASSERT_TRUE(next);
        EXPECT_TRUE(isPassed);
        EXPECT_GE(*next, 2);
        EXPECT_LE(*next, 1674);
        drawn.insert(*next);
        // The flag is still true from the call above, so level 500 leads to a draw and not to 501.
        auto after = GameController::chooseNextLevel(500, 1676, isPassed);
        ASSERT_TRUE(after);
        EXPECT_NE(*after, 500);
        EXPECT_GE(*after, 2);
        EXPECT_LE(*after, 1674);
    }
    // An even draw of 300 from these 1673 levels gives about 275 different ones, so the bound of
    // 100 leaves wide room for chance and still catches a draw that keeps to a few levels.
    EXPECT_GT(drawn.size(), 100u);

    // The draw takes the first of the shuffled candidates 2 .. 4 without 3.
    auto previous = Korvalin::Common::Random::setSource([](int min, int) { return min; });
    // With 6 levels the range is 2 to 4, and leaving out level 3 keeps 2 and 4. The random source
    // is shared by the whole process, so the previous one is put back right after the call; EXPECT
    // does not leave the test on a failure, so the line that restores it is still reached.
    isPassed = true;
    EXPECT_EQ(GameController::chooseNextLevel(3, 6, isPassed), 4);
    Korvalin::Common::Random::setSource(previous);

    // With no levels at all there is nothing to choose: the result is empty, and the flag is left
    // as it was.
    isPassed = false;
    EXPECT_EQ(GameController::chooseNextLevel(1, 0, isPassed), std::nullopt);
    EXPECT_FALSE(isPassed);
}

// The first three prizes come in a fixed order, and the running tournament may add a fourth. A
// tournament for additional words adds none, because their count is already the third prize.
TEST(GameVictoryPrizes, ComeInTheirOrderWithTheRunningTournamentsPrizeLast) {
    using Game::Enums::Victory::PrizeType;
    using Game::Managers::Tournaments::TournamentType;
    using Prizes = Game::Managers::InternalData::Manager::VictoryPrizes;
    struct Case {
        std::optional<TournamentType> tournament;
        Prizes prizes;
    };
    const Case cases[] = {
        {std::nullopt, {{PrizeType::experience, 40}, {PrizeType::coins, 19}, {PrizeType::additionalWords, 2}}},
        {TournamentType::stars,
         {{PrizeType::experience, 40}, {PrizeType::coins, 19}, {PrizeType::additionalWords, 2}, {PrizeType::stars, 3}}},
        {TournamentType::crosswordWordLetters,
         {{PrizeType::experience, 40},
          {PrizeType::coins, 19},
          {PrizeType::additionalWords, 2},
          {PrizeType::crosswordWordLetter, 6}}},
        {TournamentType::additionalWords,
         {{PrizeType::experience, 40}, {PrizeType::coins, 19}, {PrizeType::additionalWords, 2}}},
    };
    Game::Managers::InternalData::Manager model;
    for (const auto& c : cases) {
        // The model starts with a leftover coin prize, so the comparison also proves that the new
        // list replaces the old one and is not appended to it.
        model.setVictoryPrizes({{PrizeType::coins, 1}});
        GameController::addVictoryPrizes(model, 40, 19, 2, 3, 6, c.tournament);
        EXPECT_EQ(model.getVictoryPrizes(), c.prizes);
    }
}

// A bar with no stars, or even a negative count, still gives one star for a won level, and a count
// above three gives three.
TEST(GameVictoryStars, AreTheBarsStarsBetweenOneAndThree) {
    const std::pair<int, int> cases[] = {{-1, 1}, {0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 3}};
    for (auto [bar, stars] : cases) EXPECT_EQ(GameController::clampStars(bar), stars) << bar;
}

// The parameters are compared as an ordered list, so moving a name fails the test just as renaming
// it does. Four of the names end in the language: the level pool, the level, the passed flag and
// the level's experience. That keeps "experience", the player's total, apart from "experienceEn",
// which belongs to the current level.
TEST(GameSaveData, SendsItsSeventeenNamesInOrder) {
    for (const char* languageID : {"en", "ru"}) {
        SCOPED_TRACE(languageID);
        Game::Managers::InternalData::Manager model;
        model.setLanguageID(languageID);
        model.setExperienceCount(120);
        model.setCoinsCount(45);
        model.setStarsCount(7);
        model.setLevelPoolNumber(8);
        model.setLevelNumber(4);
        model.setIsLevelsPassed(true);
        // Zero is sent as "0" and not left out, just as the lessons not yet passed are sent as
        // "false".
        model.setLevelExperienceCount(0);
        model.setIsTutorialLevel2Passed(true);
        model.setIsTutorialDictionaryHintPassed(true);
        std::string suffix = std::string(languageID) == "en" ? "En" : "Ru";
        std::vector<std::pair<std::string, std::string>> expected = {
            {"experience", "120"},
            {"coins", "45"},
            {"stars", "7"},
            {"levelPool" + suffix, "8"},
            {"level" + suffix, "4"},
            {"isLevelsPassed" + suffix, "true"},
            {"experience" + suffix, "0"},
            {"isTutorialLevel1Passed", "false"},
            {"isTutorialLevel2Passed", "true"},
            {"isTutorialLevel3Passed", "false"},
            {"isTutorialLevel4Passed", "false"},
            {"isTutorialLevel5Passed", "false"},
            {"isTutorialLevel6Passed", "false"},
            {"isTutorialLevel7Passed", "false"},
            {"isTutorialLevel8Passed", "false"},
            {"isTutorialDictionaryPassed", "false"},
            {"isTutorialDictionaryHintPassed", "true"},
        };
        EXPECT_EQ(GameController::makeSaveDataParameters(model), expected);
    }
}

// Takes one level through the possible answers to a word: too short, new, already open, hidden and
// wrong. The recorder's calls are cleared before each word, so each expected list holds what that
// word alone caused.
TEST_F(GameScene, JudgesEachKindOfWord) {
    prepare("en", 1);
    start();
    ASSERT_TRUE(controller());
    ASSERT_TRUE(controller()->getIsLevelLoaded());
    EXPECT_EQ(record_->crosswordWords, (std::vector<std::string>{"tea", "ate"}));
    EXPECT_EQ(record_->count("letters:tae"), 1);
    record_->calls.clear();

    // Two letters are too few to be judged as a word, so no mistake is counted.
    check("te");
    EXPECT_EQ(record_->calls, std::vector<std::string>{"notEnough"});
    EXPECT_EQ(controller()->getMistakesCountOnLevel(), 0);

    record_->calls.clear();
    check("tea");
    EXPECT_EQ(record_->calls, (std::vector<std::string>{"justOpened", "open:tea"}));
    // A crossword word pays 5 points a letter, here 3 times 5. The progress string then holds the
    // word's index, 0, and not its text.
    EXPECT_EQ(model->getLevelExperienceCount(), 15);
    EXPECT_EQ(controller()->getSeriesCount(), 1);
    EXPECT_EQ(model->getOpenedWords(), "0");

    record_->calls.clear();
    check("tea");
    EXPECT_EQ(record_->calls, (std::vector<std::string>{"alreadyOpen", "quake:tea"}));
    EXPECT_EQ(record_->banners, std::vector<std::string>{localization->getText("game.wordAlreadyOpen")});

    record_->calls.clear();
    check("eat");
    EXPECT_EQ(record_->calls, (std::vector<std::string>{"justOpened", "replica:10/2/1"}));
    EXPECT_EQ(record_->replicaTexts.back(), localization->getText("game.replica.hiddenWord"));
    // 10 for the find and, the level's only hidden word, the top-up to a quarter: 15 - 10.
    EXPECT_EQ(model->getLevelExperienceCount(), 15 + 10 + 5);
    // The replica above carries the same amounts, 10 experience and 2 coins. The 5 points of the
    // top-up go to the level's experience without showing in it.
    EXPECT_EQ(controller()->getEarnedCoinsCountOnLevel(), 2);
    EXPECT_EQ(record_->coinsCount, model->getCoinsCount());

    record_->calls.clear();
    check("eat");
    EXPECT_EQ(record_->calls, std::vector<std::string>{"alreadyOpen"});
    // The size is still 1 from the repeated crossword word: repeating a hidden word shows no
    // banner and shakes nothing on the grid.
    EXPECT_TRUE(record_->banners.size() == 1);

    record_->calls.clear();
    // "tee" needs a second "e" that the ring does not have. A wrong word ends the series, stops
    // its timer and counts as a mistake in both the controller and the model.
    check("tee");
    EXPECT_EQ(record_->calls, std::vector<std::string>{"notFound"});
    EXPECT_EQ(controller()->getSeriesCount(), 0);
    EXPECT_FALSE(controller()->getIsExperienceTimerEnabled());
    EXPECT_EQ(controller()->getMistakesCountOnLevel(), 1);
    EXPECT_EQ(model->getMistakesCountOnLevel(), 1);

    // Saves may still be under way when check() returns, so the files are read after settling.
    settle();
    auto levelFile = Game::Managers::Save::FileUtils::getFullLevelEnFileName().filename().string();
    EXPECT_EQ(savedLevelValue(levelFile, "mistakes"), "1");
    EXPECT_EQ(savedLevelValue(levelFile, "earnedCoins"), "2");
    EXPECT_EQ(savedLevelValue(levelFile, "openedAdditionalWords"), "0");
    // The hidden word's coins land with it, not at the next full save.
    EXPECT_EQ(savedLevelValue(Game::Managers::Save::FileUtils::getFullCommonFileName().filename().string(), "coins"),
              std::to_string(model->getCoinsCount()));
    EXPECT_EQ(host.world().getActiveSceneName(), "Game");
}

// Each crossword word pays 5 points a letter, and from the second word of a series on a bonus is
// added: 10 for the second, 20 for the third. The first word gets neither a bonus nor a replica,
// so the texts start with the second word.
TEST_F(GameScene, ASeriesPaysItsBonusesAndEndsAfterTenSeconds) {
    // mane, name, man, men.
    prepare("en", 10);
    start();
    ASSERT_TRUE(controller());
    const auto& seriesTexts = localization->getTextArray("game.replica.series");
    ASSERT_GE(seriesTexts.size(), 2u);

    check("mane");
    host.runFor(2.0f, frameTime);
    check("name");
    host.runFor(2.0f, frameTime);
    check("man");
    EXPECT_EQ(model->getLevelExperienceCount(), 20 + (20 + 10) + (15 + 20));
    EXPECT_EQ(record_->replicaTexts, (std::vector<std::string>{seriesTexts[0], seriesTexts[1]}));
    EXPECT_EQ(record_->count("replica:10/0/0"), 1);
    EXPECT_EQ(record_->count("replica:20/0/0"), 1);
    EXPECT_EQ(controller()->getSeriesCount(), 3);

    // The series' ten seconds run from its first word.
    host.runFor(5.5f, frameTime);
    EXPECT_EQ(controller()->getSeriesCount(), 3);
    host.runFor(1.0f, frameTime);
    EXPECT_EQ(controller()->getSeriesCount(), 0);
    EXPECT_FALSE(controller()->getIsExperienceTimerEnabled());
}

// A hidden word sets the timer back to zero but is not counted in the series itself. The second
// wait ends 17.5 seconds after the first word, which would be far too late without "amen", yet
// only 9.5 seconds after it. So the series still stands at 1, and "name" makes it 2.
TEST_F(GameScene, AHiddenWordGivesTheSeriesAnotherTenSeconds) {
    prepare("en", 10);
    start();
    check("mane");
    host.runFor(8.0f, frameTime);
    check("amen");
    EXPECT_EQ(controller()->getExperienceTimerElapsedTime(), 0);
    host.runFor(9.5f, frameTime);
    EXPECT_EQ(controller()->getSeriesCount(), 1);
    check("name");
    EXPECT_EQ(controller()->getSeriesCount(), 2);
}

TEST_F(GameScene, PraisesTheFifthWordOfTheLevelOutsideASeries) {
    // forest, fort, rose, sort, rot, for, toe.
    prepare("en", 100);
    start();
    const auto& praise = localization->getTextArray("game.replica");
    // The pause of 10.5 seconds after each word outlasts the ten seconds of a series, so no series
    // bonus gets in the way. The first four words therefore bring no replica at all.
    for (const char* word : {"forest", "fort", "rose", "sort"}) {
        check(word);
        host.runFor(10.5f, 0.25f);
    }
    EXPECT_TRUE(record_->replicaTexts.empty());
    check("rot");
    ASSERT_EQ(record_->replicaTexts.size(), 1u);
    // Any text of the praise list is accepted, so the test does not depend on which one is picked.
    // The recorded zeros show that the praise pays nothing.
    EXPECT_NE(std::find(praise.begin(), praise.end(), record_->replicaTexts[0]), praise.end());
    EXPECT_EQ(record_->count("replica:0/0/0"), 1);
}

// The hidden word comes first because the last crossword word locks the level, after which nothing
// more can be found. The mistakes and used hints set beforehand must be gone by the time the
// victory screen is up, in the model as well as on disk.
TEST_F(GameScene, TheLastWordWinsTheLevelAndSavesTheNextOne) {
    prepare("en", 1);
    model->setCoinsCount(100);
    model->setMistakesCountOnLevel(2);
    model->setUsedLightHintsCount(1);
    model->setIsUsedCrosswordWordDescsHint(true);
    start();
    check("eat");
    check("tea");
    check("ate");
    EXPECT_TRUE(controller()->getIsVictoryLocked());
    EXPECT_TRUE(record_->isLettersLocked);
    // The found words are dropped as soon as the victory is locked, before the scene changes, so
    // they cannot be taken for progress on the next level.
    EXPECT_EQ(model->getOpenedWords(), "");
    EXPECT_EQ(model->getOpenedAdditionalWords(), "");

    // Input after the victory changes nothing.
    check("tee");
    EXPECT_EQ(controller()->getMistakesCountOnLevel(), 2);

    ASSERT_TRUE(runUntilActive("Victory"));
    EXPECT_EQ(model->getLevelNumber(), 2);
    EXPECT_EQ(model->getMaxLevelNumber(), 2);
    EXPECT_EQ(model->getLevelPoolNumber(), 8);
    EXPECT_FALSE(model->getIsLevelsPassed());
    EXPECT_EQ(model->getLevelExperienceCount(), 0);
    // 15 + 15 for the words (the last one earns no series bonus), 10 + 5 for the only hidden
    // word; coins 2 + 15.
    EXPECT_EQ(model->getExperienceCount(), 45);
    // The player had 100 coins, the hidden word paid 2 and the level 15. The coin prize further
    // down is 17, since it counts what the level earned and not what the player already owned.
    EXPECT_EQ(model->getCoinsCount(), 117);
    // Six crossword letters on level 1 make a full bar of 30, and the 45 points earned are past
    // it, which gives all three stars.
    EXPECT_EQ(model->getVictoryStarsCount(), 3);
    EXPECT_EQ(model->getStarsCount(), 3);
    EXPECT_EQ(model->getPrevStarsCount(), 0);
    using Game::Enums::Victory::PrizeType;
    EXPECT_EQ(model->getVictoryPrizes(), (Game::Managers::InternalData::Manager::VictoryPrizes{
                                             {PrizeType::experience, 45}, {PrizeType::coins, 17}, {PrizeType::additionalWords, 1}}));
    EXPECT_EQ(model->getMistakesCountOnLevel(), 0);
    EXPECT_EQ(model->getUsedLightHintsCount(), 0);
    EXPECT_FALSE(model->getIsUsedCrosswordWordDescsHint());

    settle();
    auto levelFile = Game::Managers::Save::FileUtils::getFullLevelEnFileName().filename().string();
    // The level file already describes level 2 with empty progress, so a game started from it
    // would not find level 1's words or counters.
    EXPECT_EQ(savedLevelValue(levelFile, "number"), "2");
    EXPECT_EQ(savedLevelValue(levelFile, "openedWords"), "");
    EXPECT_EQ(savedLevelValue(levelFile, "experience"), "0");
    for (const char* key : {"mistakes", "earnedCoins", "usedLightHints", "usedHammerHints", "usedZipperHints",
                            "usedCrosswordWordDescsAdvertisement", "usedAdditionalWordDescsAdvertisement"}) {
        EXPECT_EQ(savedLevelValue(levelFile, key), "0") << key;
    }
    EXPECT_EQ(savedLevelValue(levelFile, "isUsedCrosswordWordDescsHint"), "false");
    EXPECT_EQ(record_->count("hideElements"), 1);
}

// A disk that refuses every save of the level and the common values costs the player nothing
// on screen: the failures are logged, the victory comes, and the files keep what they held.
TEST_F(GameScene, SavesThatFailDuringPlayAreLoggedAndTheVictoryStillComes) {
    prepare("en", 1);
    start();
    // The saves of the start must be finished first, so that the bytes noted below are the files'
    // final state before the disk starts to refuse.
    settle();
    std::vector<std::pair<std::filesystem::path, std::string>> files;
    using Game::Managers::Save::FileUtils;
    for (const auto& file : {FileUtils::getFullLevelEnFileName(), FileUtils::getFullCommonFileName()}) {
        files.emplace_back(file, TestSupport::readBytes(file));
        // A save is written to a temporary path first. A directory standing at that path keeps the
        // temporary file from being opened, so the save fails before it can touch the real file.
        std::filesystem::create_directory(Game::Managers::Save::AtomicFile::temporaryPath(file));
    }
    TestSupport::LogCapture log;
    // The mistake and the hidden word ask for saves during play, and the last two words bring the
    // victory's own, so failures come both before and during the win.
    check("tee");
    check("eat");
    check("tea");
    check("ate");
    ASSERT_TRUE(runUntilActive("Victory"));
    EXPECT_EQ(model->getLevelNumber(), 2);
    EXPECT_TRUE(log.contains("saving the level failed", Engine::Log::Type::error));
    EXPECT_TRUE(log.contains("the full save failed", Engine::Log::Type::error));
    settle();
    for (const auto& [file, bytes] : files) EXPECT_EQ(TestSupport::readBytes(file), bytes) << file;
}

// One pass of level 5. The highest level reached decides whether it is the first pass (5) or a
// replay (6). The experience and coins are the gift expected on top of the level's pay, and the
// last flag is the state expected after the victory.
struct BackgroundGiftCase {
    const char* name;
    int maxLevelNumber;
    bool isNeedChangeBackgroundBefore;
    int experience, coins;
    bool isNeedChangeBackground;
};

// Adds the case to the scene fixture, so each pass runs in a fresh scene with its own model.
class GameSceneBackgroundGift : public GameScene, public ::testing::WithParamInterface<BackgroundGiftCase> {};

TEST_P(GameSceneBackgroundGift, IsPaidOnlyOnTheFirstPassOfTheLevelThatEndsABackground) {
    const auto& c = GetParam();
    prepare("en", 5);
    model->setMaxLevelNumber(c.maxLevelNumber);
    auto backgrounds = std::make_unique<Game::Managers::Backgrounds::Manager>();
    runToEnd(backgrounds->loadAsync());
    // The flag is set before the level starts so that a replay can show it is left alone: a change
    // that was already due stays due, and one that was not is not asked for.
    backgrounds->setIsNeedChangeBackground(c.isNeedChangeBackgroundBefore);
    start();
    // The words are copied before the loop, since the recorder they come from stays in use while
    // check() runs.
    for (const auto& word : std::vector<std::string>(record_->crosswordWords)) check(word);
    ASSERT_TRUE(runUntilActive("Victory"));
    const auto& prizes = model->getVictoryPrizes();
    ASSERT_EQ(prizes.size(), 3u);
    // The experience prize is the level's own; the gift comes on top of it.
    EXPECT_EQ(model->getExperienceCount(), prizes[0].second + c.experience);
    // On the first pass this is 15 for the level and 5 levels times 10 for the background, 65 in
    // all. The prize list below still names 15, so the gift is not shown as a prize of the level.
    EXPECT_EQ(model->getCoinsCount(), 15 + c.coins);
    EXPECT_EQ(prizes[1].second, 15);
    EXPECT_EQ(backgrounds->getIsNeedChangeBackground(), c.isNeedChangeBackground);
    EXPECT_EQ(model->getLevelNumber(), 6);
    finishScenes();
}

// Level 5 ends the first background of the first pack (5 levels a background): 20 and 10 a level.
INSTANTIATE_TEST_SUITE_P(Passes, GameSceneBackgroundGift,
                         ::testing::Values(BackgroundGiftCase{"FirstPass", 5, false, 100, 50, true},
                                           BackgroundGiftCase{"ReplayWithAChangeDue", 6, true, 0, 0, true},
                                           BackgroundGiftCase{"Replay", 6, false, 0, 0, false}),
                         TestSupport::CaseName());

// Passing the last level sets the passed flag and draws the next level from 2 up to the total less
// 2. The highest level stays where it is, as there is none beyond it. The 15 coins are the level's
// own pay, with no gift on top even though this is a first pass.
TEST_F(GameScene, TheLastLevelPassesAllLevelsAndDrawsAnotherWithoutAGift) {
    const int last = Game::Constants::totalLevelsEnCount;
    prepare("en", last);
    model->setMaxLevelNumber(last);
    start();
    for (const auto& word : std::vector<std::string>(record_->crosswordWords)) check(word);
    ASSERT_TRUE(runUntilActive("Victory"));
    EXPECT_TRUE(model->getIsLevelsPassed());
    EXPECT_GE(model->getLevelNumber(), 2);
    EXPECT_LE(model->getLevelNumber(), last - 2);
    EXPECT_EQ(model->getLevelPoolNumber(), 8);
    EXPECT_EQ(model->getMaxLevelNumber(), last);
    EXPECT_EQ(model->getCoinsCount(), 15);
    settle();
    auto levelFile = Game::Managers::Save::FileUtils::getFullLevelEnFileName().filename().string();
    EXPECT_EQ(savedLevelValue(levelFile, "isLevelsPassed"), "true");
    EXPECT_EQ(savedLevelValue(levelFile, "number"), std::to_string(model->getLevelNumber()));
}

// The saved words already cover the whole crossword, so the victory must come without any input.
// Word 1 is listed twice but restored once.
TEST_F(GameScene, ASolvedRestoreWinsOnceTheSceneIsShown) {
    prepare("ru", 1);
    model->setOpenedWords("1 0 1");
    model->setLevelExperienceCount(30);
    start();
    EXPECT_EQ(record_->count("restore:кот"), 1);
    EXPECT_EQ(record_->count("restore:ток"), 1);
    ASSERT_TRUE(runUntilActive("Victory"));
    EXPECT_EQ(model->getLevelNumber(), 2);
    // The 30 points are the saved experience of the level, moved to the player's total. Restoring
    // the words pays nothing again.
    EXPECT_EQ(model->getExperienceCount(), 30);
    EXPECT_EQ(model->getLevelPoolNumber(), 6);
}

// One bad index throws away the whole saved progress, not just the bad entry. Words, letters,
// descriptions and experience describe the same level together, so the entries that would be valid
// alone are cleared too.
TEST_F(GameScene, ARejectedProgressStartsTheLevelAfresh) {
    // mane, name, man, men: word 4 does not exist.
    prepare("en", 10);
    // The level has four crossword words, with indices 0 to 3. Word 0 is fine and still must not
    // be restored.
    model->setOpenedWords("0 4");
    model->setOpenedLetters("1-0");
    model->setOpenedAdditionalWords("0");
    model->setOpenedCrosswordWordDescs("0");
    model->setOpenedAdditionalWordDescs("1");
    model->setLevelExperienceCount(55);
    start();
    EXPECT_EQ(model->getOpenedWords(), "");
    EXPECT_EQ(model->getOpenedLetters(), "");
    EXPECT_EQ(model->getOpenedAdditionalWords(), "");
    EXPECT_EQ(model->getOpenedCrosswordWordDescs(), "");
    EXPECT_EQ(model->getOpenedAdditionalWordDescs(), "");
    EXPECT_EQ(model->getLevelExperienceCount(), 0);
    EXPECT_EQ(record_->count("restore:mane"), 0);
    EXPECT_EQ(record_->count("letter:name-0"), 0);
    // "amen" was not restored as found: it is found anew.
    record_->calls.clear();
    check("amen");
    EXPECT_EQ(record_->calls.front(), "justOpened");
}

// Repeated entries are opened once: "2 2" restores "man" a single time, and the doubled "1-0"
// opens the first letter of "name" a single time. A restore starts no series and shows no replica.
TEST_F(GameScene, ARestoreOpensWordsAndLettersSilently) {
    prepare("en", 10);
    model->setOpenedWords("2 2");
    model->setOpenedLetters("1-0 1-0 1-3");
    model->setOpenedAdditionalWords("1");
    model->setLevelExperienceCount(35);
    start();
    EXPECT_EQ(record_->count("restore:man"), 1);
    EXPECT_EQ(record_->count("letter:name-0"), 1);
    EXPECT_EQ(record_->count("letter:name-3"), 1);
    EXPECT_TRUE(record_->replicaTexts.empty());
    EXPECT_EQ(controller()->getSeriesCount(), 0);
    // 14 letters on level 10: the full bar is 70.
    EXPECT_FLOAT_EQ(record_->starsProgress, 35.0f / 70.0f);
    record_->calls.clear();
    // Hidden word 1 is "mean". Judging it as already open proves that it was restored, since a
    // hidden word leaves no trace on the grid to look at.
    check("mean");
    EXPECT_EQ(record_->calls, std::vector<std::string>{"alreadyOpen"});
}

// The parameter is both the number of the level to start and the kind of damage its file has.
class GameSceneBadLevel : public GameScene, public ::testing::WithParamInterface<int> {};

TEST_P(GameSceneBadLevel, LeavesForTheMainMenuWithNothingSaved) {
    // The shipped folder is noted before the temporary one takes its place. Texts, dictionaries
    // and daily words are copied from it, so that the level files are the one thing that is
    // broken.
    const std::string shipped = Engine::Settings::get().resourcesPath;
    TestSupport::TempResources resources;
    for (const char* folder : {"Localization", "Dictionaries", "DailyWords"}) {
        std::filesystem::copy(std::filesystem::path(shipped) / folder, resources.folder() / folder,
                              std::filesystem::copy_options::recursive);
    }
    // 1 does not parse, 2 repeats a word, 3 is missing.
    resources.write("Levels/EN/Pools/8/Common/1.txt", "level\n1\ntae\n3 3\nmany\n");
    resources.write("Levels/EN/Pools/8/Common/2.txt", "level\n1\ntae\n3 3\n2\ntea 0 0 0 0\ntea 1 2 1 0\n0\n");
    const int levelNumber = GetParam();
    TestSupport::LogCapture log;
    prepare("en", levelNumber);
    // Progress is set for a level that cannot be loaded. It must survive the way out to the menu,
    // because a level that failed to load says nothing about whether the progress is valid.
    model->setOpenedWords("0");
    start();
    ASSERT_TRUE(runUntilActive("MainMenu"));
    EXPECT_TRUE(log.contains("Levels/EN/Pools/8/Common/" + std::to_string(levelNumber), Engine::Log::Type::error));
    EXPECT_EQ(model->getLevelNumber(), levelNumber);
    EXPECT_EQ(model->getOpenedWords(), "0");
    settle();
    // No level file exists at all, so neither the failed start nor the way to the menu has saved
    // anything.
    EXPECT_FALSE(std::filesystem::exists(Game::Managers::Save::FileUtils::getFullLevelEnFileName()));
    // The scenes are ended here because the temporary resources are a local of this test and go
    // away when it returns.
    finishScenes();
}

// The level number is the index into the names, and the empty first entry stands for the unused 0.
// A new bad level needs a name here as well, or the index runs past the end.
std::string badLevelName(const ::testing::TestParamInfo<int>& level) {
    constexpr const char* names[] = {"", "DoesNotParse", "RepeatsAWord", "IsMissing"};
    return names[level.param];
}

INSTANTIATE_TEST_SUITE_P(UnreadableLevels, GameSceneBadLevel, ::testing::Values(1, 2, 3), badLevelName);


// Runs the whole road once for each language, which is the parameter.
class GamePlayThrough : public TestSupport::LevelRoad, public ::testing::WithParamInterface<const char*> {};

// From each victory the road goes through the menu, whose Play opens the next level. The menu
// takes a daily word at level 3, and after level 3 its window shows the letter that level's
// main chest won.
TEST_P(GamePlayThrough, PlaysTheFirstThreeLevelsToTheirVictoriesThroughTheMenuOffline) {
    const std::string languageID = GetParam();
    prepare(languageID, 1);
    // The lessons of these levels hold the input; their own play-through is in TutorialTest.
    model->setIsTutorialLevel1Passed(true);
    model->setIsTutorialLevel2Passed(true);
    model->setIsTutorialLevel3Passed(true);
    model->setIsTutorialDictionaryHintPassed(true);
    // And so do the menu's; theirs is in the menu's play-through.
    markMenuLessonsPassed();
    registerGameScenes();
    Engine::UI::Driver driver(host);
    auto levelFile = (languageID == "en" ? Game::Managers::Save::FileUtils::getFullLevelEnFileName()
                                         : Game::Managers::Save::FileUtils::getFullLevelRuFileName())
                         .filename()
                         .string();
    // The scene is loaded directly, so it has to be told that the player came from the menu.
    Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
    ASSERT_TRUE(host.world().loadScene("Game"));
    for (int levelNumber = 1; levelNumber <= 3; ++levelNumber) {
        SCOPED_TRACE("level " + std::to_string(levelNumber));
        runSettledFor(1.0f);
        auto game = findOne<GameController>();
        auto ring = findOne<Game::UI::Game::Letters>();
        auto grid = findOne<Game::UI::Game::Crossword>();
        ASSERT_TRUE(game && ring && grid);
        ASSERT_TRUE(game->getIsLevelLoaded());
        ASSERT_EQ(model->getLevelNumber(), levelNumber);
        // This is a reference into the running game, so it is used up to the victory and fetched
        // again in each round.
        const Level& level = game->getLevel();

        auto wrong = findWrongWord(level);
        ASSERT_TRUE(wrong);
        dragWord(driver, *ring, *wrong);
        runSettledFor(1.0f);
        // One wrong word is dragged on each level, so a count of exactly 1 on levels 2 and 3 also
        // shows that the previous victory cleared the counter.
        EXPECT_EQ(model->getMistakesCountOnLevel(), 1);

        // The hidden words go before the crossword, because the last crossword word ends the
        // level.
        for (const auto& hidden : level.getAdditionalWords()) {
            dragWord(driver, *ring, hidden);
            runSettledFor(1.0f);
            // The last hidden word opens the window on its main chest; the gift is picked up.
            if (&hidden == &level.getAdditionalWords().back()) {
                EXPECT_TRUE(TestSupport::pickUpAdditionalWordsGift(host, driver));
            }
        }
        EXPECT_EQ(game->getOpenedAdditionalWords().size(), level.getAdditionalWords().size());
        // The scene's own coin panel; the shop screen has one of its own.
        auto* sceneBoard = dynamic_cast<Game::SceneControllers::GameSceneBoard*>(game->getBoard());
        ASSERT_TRUE(sceneBoard);
        auto* panel = sceneBoard->getShopControlPanel();
        ASSERT_TRUE(panel);
        EXPECT_EQ(panel->getCoinsCount(), model->getCoinsCount());

        const auto& crosswordWords = level.getCrossword().getWords();
        for (std::size_t i = 0; i < crosswordWords.size(); ++i) {
            dragWord(driver, *ring, crosswordWords[i].getWord());
            // After the last word the scene is on its way to the victory, so its cells are not
            // looked at. The earlier words are checked once their opening has settled.
            if (i + 1 == crosswordWords.size()) break;
            runSettledFor(1.0f);
            const auto* cells = grid->getWordCells(crosswordWords[i].getWord());
            ASSERT_TRUE(cells);
            for (const auto* cell : *cells) EXPECT_EQ(cell->getState(), Game::Enums::Game::CrosswordCellState::opened);
        }
        ASSERT_TRUE(runUntilActive("Victory"));
        EXPECT_EQ(model->getLevelNumber(), levelNumber + 1);
        settle();
        EXPECT_EQ(savedLevelValue(levelFile, "number"), std::to_string(levelNumber + 1));
        EXPECT_EQ(savedLevelValue(levelFile, "openedWords"), "");
        EXPECT_EQ(savedLevelValue(levelFile, "mistakes"), "0");

        // On through the menu (by the backgrounds scene when a background is due).
        ASSERT_TRUE(pressContinue(driver));
        ASSERT_TRUE(runUntilActive("MainMenu", 900));
        runSettledFor(1.0f);
        auto* menu = findOneRaw<Game::SceneControllers::MainMenu>();
        ASSERT_TRUE(menu && menu->getReferences().uiButtonPlay);
        // The daily word opens at level 3. After level 1 the player stands on level 2 and has
        // none, and after level 2 the condition is 3 > 2 and it is there.
        EXPECT_EQ(menu->getIsDailyWordAvailable(), levelNumber + 1 > 2);
        if (levelNumber == 2) {
            // The menu took the player's first daily word.
            EXPECT_EQ(model->getDailyWord().getLettersCount(), 4);
            EXPECT_EQ(model->getDailyWordOpenedLetters(), "");
        }
        if (levelNumber == 3) {
            const auto opened = Game::Utils::DailyWordUtils::getOpenedLetterIndices();
            ASSERT_EQ(opened.size(), 1u);
            tap(driver, *menu->getReferences().uiButtonDailyWord);
            runSettledFor(1.0f);
            auto& window = *menu->getReferences().uiDailyWordWindow;
            ASSERT_EQ(window.getWindow().getAnimVisibilityState(), Game::Enums::UI::Anim::VisibilityState::shown);
            const auto& letters = window.getParts().uiLettersBlock->getUILetters();
            const auto& overlays = window.getParts().uiLettersBlock->getUIJustOpenedLetters();
            ASSERT_EQ(letters.size(), 4u);
            // The letter won on level 3 shows over its closed cell, the others stay closed.
            ASSERT_EQ(overlays.size(), 1u);
            EXPECT_TRUE(overlays.front()->getObject()->isActiveSelf());
            // The index that the daily word utility reports picks the cell in the block, and the
            // overlay must lie at the same horizontal place, so the letter is shown where it
            // belongs in the word.
            EXPECT_EQ(overlays.front()->getRectTransform().getAnchoredPosition().x,
                      letters[static_cast<std::size_t>(*opened.begin())]->getRectTransform().getAnchoredPosition().x);
            for (const auto* letter : letters) EXPECT_FALSE(letter->getIsOpened());
            // The window is closed before Play is tapped, as it is open over the menu.
            tap(driver, *window.getParts().uiButton);
            runSettledFor(1.0f);
        }
        // Play opens the level that the next round expects. After the third round it opens level
        // 4, which is entered but not played.
        tap(driver, *menu->getReferences().uiButtonPlay);
        ASSERT_TRUE(runUntilActive("Game", 300));
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, GamePlayThrough, ::testing::Values("en", "ru"), TestSupport::LanguageName());

// Opens one letter straight on the board, without a word being dragged, to see that the controller
// pays for it and saves it.
TEST_F(GameScene, ASingleLetterOpenedOnTheGridEarnsItsLabelAndIsSaved) {
    prepare("en", 1);
    registerGameScenes();
    Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
    ASSERT_TRUE(host.world().loadScene("Game"));
    runSettledFor(1.0f);
    auto game = findOne<GameController>();
    ASSERT_TRUE(game && game->getBoard());
    // The crossing "e" of "tea" and "ate": both words stay unfinished, so it counts twice.
    game->getBoard()->openLetter(LetterString("tea"), 1, false, false);
    host.runFor(0.6f, frameTime);
    // The shared cell is letter 1 of "tea" and letter 2 of "ate". It is paid 10 for each word and
    // saved as "0-1" and "1-2", and each word gets a label of its own.
    EXPECT_EQ(model->getLevelExperienceCount(), 20);
    EXPECT_EQ(model->getOpenedLetters(), "0-1 1-2");
    EXPECT_EQ(host.world().findObjectsOfType<Game::UI::Game::HintExperience>().size(), 2u);
    // The labels take themselves off the scene: after 2 more seconds none is left.
    host.runFor(2.0f, frameTime);
    EXPECT_TRUE(host.world().findObjectsOfType<Game::UI::Game::HintExperience>().empty());
}

namespace {

// Quits right after a win, once for each language, since each language has its own level file.
class GameQuitRoad : public TestSupport::LevelRoad, public ::testing::WithParamInterface<const char*> {};

} // namespace

// The window closed right as the last word wins the level: the quit lets the victory's saves
// run to their end, so the disk holds the next level with nothing found on it, and the coins
// the victory paid.
TEST_P(GameQuitRoad, AQuitRightAfterTheLastWordKeepsTheNextLevelOnDisk) {
    const std::string languageID = GetParam();
    prepare(languageID, 1);
    markLessonsPassed();
    registerGameScenes();
    Engine::UI::Driver driver(host);
    Game::Utils::SceneUtils::assumeEnteredFrom("Start");
    ASSERT_TRUE(host.world().loadScene("Game"));
    runSettledFor(1.0f);
    auto* game = findOneRaw<GameController>();
    auto* ring = findOneRaw<Game::UI::Game::Letters>();
    ASSERT_TRUE(game && ring && game->getIsLevelLoaded());
    // The words are copied, so the loop does not depend on the game's level while the last word
    // brings the victory.
    const auto words = game->getLevel().getCrossword().getWords();
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The pause comes before each word but the first, so nothing runs after the last one and
        // the quit falls as close to the win as possible.
        if (i > 0) runSettledFor(1.0f);
        dragWord(driver, *ring, words[i].getWord());
    }
    // The lock shows that the last word was accepted. Quitting before it would test a level still
    // in play.
    ASSERT_TRUE(runUntilSettled([&] { return game->getIsVictoryLocked(); }, 60));

    // As the app quits: frames go on until the saves are done, then the host shuts down.
    TestSupport::LogCapture log;
    // The callback waits for background work, so that saves which run off the main thread can
    // finish between frames. A true result means everything was done before the host is shut down.
    EXPECT_TRUE(host.finishBeforeQuit(frameTime, [] { TestSupport::waitForBackgroundWork(); }));
    host.shutdown();

    EXPECT_FALSE(log.contains("work still under way", Engine::Log::Type::warning));
    const auto levelFile = (languageID == "ru" ? Game::Managers::Save::FileUtils::getFullLevelRuFileName()
                                               : Game::Managers::Save::FileUtils::getFullLevelEnFileName())
                               .filename()
                               .string();
    EXPECT_EQ(savedLevelValue(levelFile, "number"), "2");
    EXPECT_EQ(savedLevelValue(levelFile, "openedWords"), "");
    EXPECT_EQ(savedLevelValue(levelFile, "earnedCoins"), "0");
    const auto commonFile = Game::Managers::Save::FileUtils::getFullCommonFileName().filename().string();
    EXPECT_EQ(savedLevelValue(commonFile, "coins"), std::to_string(model->getCoinsCount()));
    // The two coin values above would also agree if both were zero, so this shows that the
    // victory's pay was really there to be saved.
    EXPECT_GT(model->getCoinsCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Languages, GameQuitRoad, ::testing::Values("en", "ru"), TestSupport::LanguageName());
