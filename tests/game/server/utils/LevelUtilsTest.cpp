/*
 * Covers the level helpers: loading a level resource, choosing parameter names, limits and pools
 * by language, and moving level state between the server's data, the model and the level files.
 * Many of the helpers take the language from the current model, so the tests set the language
 * before calling them. Progress from the server is kept only if its pool can be used, while the
 * counters of a level come from the file of the current language. Unknown languages are tried
 * throughout, because they must leave files alone and yield no names.
 */
#include "server/utils/LevelUtils.h"

#include "common/FormatException.h"
#include "data/Constants.h"
#include "data/utils/ResourcePathUtils.h"
#include "tests/support/SavedGame.h"
#include "tests/support/TempResources.h"

#include <gtest/gtest.h>

#include <optional>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

using namespace Korvalin::Lumetria::Game;
using Korvalin::Common::LetterString;

TEST(LevelUtils, LoadsALevelFromTheResourceDatabase) {
    TestSupport::TempResources resources;
    // The file starts with a UTF-8 byte order mark, which the loader has to skip, since the text
    // must begin with the word "level".
    resources.write("Levels/RU/Pools/2/Common/7.txt", "\xEF\xBB\xBFlevel\n1\nкот\n3 1\n1\nкот 0 0 0 0\n1\nток\n");
    // The path is built from language, pool and level number and must lead to the file written
    // above; the upper case folder name and the missing extension are part of that.
    auto path = Utils::ResourcePathUtils::getLevelPath("ru", 2, 7);
    ASSERT_TRUE(path);
    auto level = Utils::LevelUtils::loadFromDatabase(*path);
    EXPECT_EQ(level.getLetters(), LetterString("кот"));
    EXPECT_EQ(level.getCrossword().getWords().at(0).getWord(), LetterString("кот"));
    EXPECT_EQ(level.getAdditionalWords(), (std::vector<LetterString>{"ток"}));
}

TEST(LevelUtils, MissingOrMalformedLevelFails) {
    TestSupport::TempResources resources;
    // The first word differs from a valid level's only in its capital letter, so this shows that
    // the format check is case-sensitive.
    resources.write("Levels/EN/Pools/1/Common/1.txt", "Level\n1\n");
    try {
        (void)Utils::LevelUtils::loadFromDatabase("Levels/EN/Pools/1/Common/2");
        FAIL() << "loaded";
    } catch (const std::runtime_error& e) {
        // A missing resource and a malformed one are told apart by exception type and message;
        // this message carries the path as it was passed in.
        EXPECT_STREQ(e.what(), "Utils.LevelUtils.loadFromDatabase(): Missing text resource \"Levels/EN/Pools/1/Common/2\"!");
    }
    try {
        (void)Utils::LevelUtils::loadFromDatabase("Levels/EN/Pools/1/Common/1");
        FAIL() << "loaded";
    } catch (const Korvalin::Common::FormatException& e) {
        EXPECT_STREQ(e.what(), "Korvalin.Common.LumetriaBase.Level.load(): Invalid format type \"Level\"!");
    }
}

TEST(LevelUtils, ParameterNamesFollowTheModelsLanguage) {
    TestSupport::SavedGame game;
    using Getter = std::optional<std::string> (*)();
    // The getters take no arguments and read the language from the model, so one table of function
    // pointers can be run again after each change of language.
    const std::pair<Getter, const char*> getters[] = {
        {&Utils::LevelUtils::getLevelPoolNumberParamNameWithLanguage, "levelPool"},
        {&Utils::LevelUtils::getLevelNumberParamNameWithLanguage, "level"},
        {&Utils::LevelUtils::getOpenedWordsParamNameWithLanguage, "openedWords"},
        {&Utils::LevelUtils::getOpenedLettersParamNameWithLanguage, "openedLetters"},
        {&Utils::LevelUtils::getOpenedAdditionalWordsParamNameWithLanguage, "openedAdditionalWords"},
        {&Utils::LevelUtils::getIsLevelsPassedParamNameWithLanguage, "isLevelsPassed"},
        {&Utils::LevelUtils::getOpenedCrosswordWordDescsParamNameWithLanguage, "openedCrosswordWordDescs"},
        {&Utils::LevelUtils::getOpenedAdditionalWordDescsParamNameWithLanguage, "openedAdditionalWordDescs"},
        {&Utils::LevelUtils::getExperienceParamNameWithLanguage, "experience"},
    };
    // Language IDs are matched exactly: "EN" is as unknown as "de", and both give no name and a
    // level count of 0.
    const std::tuple<const char*, const char*, int> languages[] = {{"en", "En", Constants::totalLevelsEnCount}, {"ru", "Ru", Constants::totalLevelsRuCount}, {"de", nullptr, 0}, {"EN", nullptr, 0}};
    for (const auto& [languageID, suffix, count] : languages) {
        game.model->setLanguageID(languageID);
        for (const auto& [getter, base] : getters) {
            EXPECT_EQ(getter(), suffix ? std::optional<std::string>(std::string(base) + suffix) : std::nullopt) << languageID;
        }
        EXPECT_EQ(Utils::LevelUtils::getTotalLevelsCountWithLanguage(), count) << languageID;
    }
}

TEST(LevelUtils, LevelNumbersAreClampedToTheShippedLevels) {
    const int en = Constants::totalLevelsEnCount;
    const int ru = Constants::totalLevelsRuCount;
    // The lower bound of 1 holds for each language here, but the upper bound exists only where a
    // level count is known. So "de" keeps 5000 while 0 becomes 1, and "en" cuts one level too many
    // back to its last.
    const std::tuple<const char*, int, int> cases[] = {
        {"en", 1, 1}, {"en", en, en}, {"en", en + 1, en}, {"en", 0, 1}, {"en", -7, 1},
        {"ru", 2147483647, ru}, {"ru", 37, 37}, {"de", 5000, 5000}, {"de", 0, 1},
    };
    for (const auto& [languageID, number, clamped] : cases) {
        EXPECT_EQ(Utils::LevelUtils::clampLevelNumber(languageID, number), clamped) << languageID << " " << number;
    }
}

TEST(LevelUtils, OnlyPoolsOfTheLanguageWhoseLevelsShipAreUsable) {
    // Pools are judged per language: 8 can be used for "en" but not for "ru", whose last pool is
    // 6, and an unknown language has no usable pool.
    const std::tuple<const char*, int, bool> cases[] = {
        {"en", 8, true}, {"en", 7, false}, {"en", 6, false}, {"en", 0, false}, {"ru", 6, true},
        {"ru", 5, false}, {"ru", 8, false}, {"de", 8, false},
    };
    for (const auto& [languageID, pool, isUsable] : cases) {
        EXPECT_EQ(Utils::LevelUtils::checkLevelPoolNumber(languageID, pool), isUsable) << languageID << " " << pool;
    }
    EXPECT_EQ(Utils::LevelUtils::getLastLevelPoolNumber("en"), 8);
    EXPECT_EQ(Utils::LevelUtils::getLastLevelPoolNumber("ru"), 6);
    // The older pool counts once its levels ship.
    TestSupport::TempResources resources;
    // A single level file is enough to make the pool count. It is written only now, because the
    // table above expects pool 7 to be unusable.
    resources.write("Levels/EN/Pools/7/Common/1.txt", "level\n");
    EXPECT_TRUE(Utils::LevelUtils::checkLevelPoolNumber("en", 7));
    EXPECT_FALSE(Utils::LevelUtils::checkLevelPoolNumber("ru", 5));
}

TEST(LevelUtils, CountersComeFromTheCurrentLanguagesLevelFile) {
    TestSupport::SavedGame game;
    // Three values here are meant to fall back: "abc" is no number and reads as 0, "TRUE" is not
    // accepted as true, and the counter for additional word advertisements has no line at all.
    game.writeSaved("LevelRu.txt", "mistakes=3\nearnedCoins=abc\nusedLightHints=2\nusedHammerHints=1\nusedZipperHints=4\n"
                                   "isUsedCrosswordWordDescsHint=true\nisUsedAdditionalWordDescsHint=TRUE\n"
                                   "usedCrosswordWordDescsAdvertisement=5\n");
    game.load();
    game.model->setLanguageID("ru");
    // These values differ from 0 so that the checks below prove a reset, and not just a model that
    // was never touched.
    game.model->setEarnedCoinsCountOnLevel(9);
    game.model->setUsedAdditionalWordDescsAdvertisementCount(9);
    // Must run after the language is set, since that decides which level file the counters are
    // read from.
    Utils::LevelUtils::applyLevelCounters();
    EXPECT_EQ(game.model->getMistakesCountOnLevel(), 3);
    EXPECT_EQ(game.model->getEarnedCoinsCountOnLevel(), 0);
    EXPECT_EQ(game.model->getUsedLightHintsCount(), 2);
    EXPECT_EQ(game.model->getUsedHammerHintsCount(), 1);
    EXPECT_EQ(game.model->getUsedZipperHintsCount(), 4);
    EXPECT_TRUE(game.model->getIsUsedCrosswordWordDescsHint());
    EXPECT_FALSE(game.model->getIsUsedAdditionalWordDescsHint());
    EXPECT_EQ(game.model->getUsedCrosswordWordDescsAdvertisementCount(), 5);
    EXPECT_EQ(game.model->getUsedAdditionalWordDescsAdvertisementCount(), 0);
}

TEST(LevelUtils, SavesOnlyTheCurrentLanguagesLevelFile) {
    TestSupport::SavedGame game;
    game.load();
    // Both entities are changed in memory only. Each save below may write just the one of the
    // current language, so the other file must not show its value yet.
    game.saves->getLevelEntity("en")->addOrUpdate("mistakes", 4);
    game.saves->getLevelEntity("ru")->addOrUpdate("mistakes", 6);
    game.model->setLanguageID("en");
    Utils::LevelUtils::saveLevel();
    EXPECT_EQ(TestSupport::SavedGame::saved("LevelEn.txt", "mistakes"), "4");
    EXPECT_EQ(TestSupport::SavedGame::saved("LevelRu.txt", "mistakes"), std::nullopt);

    game.model->setLanguageID("ru");
    TestSupport::finish(Utils::LevelUtils::saveLevelAsync());
    EXPECT_EQ(TestSupport::SavedGame::saved("LevelRu.txt", "mistakes"), "6");

    game.model->setLanguageID("de");
    // This change has to stay in memory: with an unknown language neither way of saving writes a
    // file, so the English one still holds 4.
    game.saves->getLevelEntity("en")->addOrUpdate("mistakes", 5);
    Utils::LevelUtils::saveLevel();
    TestSupport::finish(Utils::LevelUtils::saveLevelAsync());
    EXPECT_EQ(TestSupport::SavedGame::saved("LevelEn.txt", "mistakes"), "4");
}

namespace {

// Builds a level as the server would send it. The description lists, the experience and the passed
// flag are fixed to values other than empty, 0 and false, so a test can see whether setLevel()
// kept or cleared them.
Network::Http::Server::GetData::DataLevel levelData(int pool, int number, std::string openedWords, std::string openedLetters = "") {
    Network::Http::Server::GetData::DataLevel level;
    level.setPool(pool);
    level.setNumber(number);
    level.setOpenedWords(std::move(openedWords));
    level.setOpenedLetters(std::move(openedLetters));
    level.setOpenedAdditionalWords("");
    level.setOpenedCrosswordWordDescs("1");
    level.setOpenedAdditionalWordDescs("2");
    level.setIsLevelsPassed(true);
    level.setExperience(40);
    return level;
}

} // namespace

TEST(LevelUtils, ServerLevelKeepsItsProgressOnlyInAUsablePool) {
    struct Case {
        const char* languageID;
        int pool;
        const char* openedWords;
        const char* openedLetters;
        // The pool expected in the model afterwards: the data's own if it is usable, otherwise the
        // last pool of the language.
        int modelPool;
        bool isKept;
    };
    // In an unusable pool the progress is dropped and the pool is replaced: "en" with pool 6 ends
    // in pool 8 with empty lists and 0 experience. The case of "ru" with pool 3 is different: no
    // words or letters are opened, so the pool moves to 6 but the descriptions and the 40
    // experience stay.
    const Case cases[] = {
        {"en", 8, "0 1", "", 8, true},
        {"en", 6, "0 1", "", 8, false},
        {"en", 7, "0 1", "", 8, false},  // pool 7 does not ship
        {"en", 8, " ", "2-1", 8, true},
        {"ru", 6, "3", "", 6, true},
        {"ru", 3, "", "", 6, true},      // no progress: the last pool whatever the data holds
        {"ru", 8, "0", "", 6, false},
    };
    for (const Case& c : cases) {
        TestSupport::SavedGame game;
        game.load();
        game.model->setLanguageID(c.languageID);
        // No case expects pool 1, so the pool checked below can only come from setLevel().
        game.model->setLevelPoolNumber(1);
        Network::Http::Server::GetData::Data data;
        auto level = levelData(c.pool, 12, c.openedWords, c.openedLetters);
        if (std::string(c.languageID) == "en") data.setLevelEn(level);
        else data.setLevelRu(level);
        Utils::LevelUtils::setLevel(data);
        const auto& m = *game.model;
        const std::string where = std::string(c.languageID) + " pool " + std::to_string(c.pool) + " " + c.openedWords;
        EXPECT_EQ(m.getLevelPoolNumber(), c.modelPool) << where;
        // The level number and the passed flag are taken over even when the progress is dropped.
        EXPECT_EQ(m.getLevelNumber(), 12) << where;
        EXPECT_TRUE(m.getIsLevelsPassed()) << where;
        EXPECT_EQ(m.getOpenedWords(), c.isKept ? c.openedWords : "") << where;
        EXPECT_EQ(m.getOpenedLetters(), c.isKept ? c.openedLetters : "") << where;
        EXPECT_EQ(m.getOpenedCrosswordWordDescs(), c.isKept ? "1" : "") << where;
        EXPECT_EQ(m.getOpenedAdditionalWordDescs(), c.isKept ? "2" : "") << where;
        EXPECT_EQ(m.getLevelExperienceCount(), c.isKept ? 40 : 0) << where;
    }
}

TEST(LevelUtils, ServerLevelNumbersAreClampedAndTheHighestIsKept) {
    TestSupport::SavedGame game;
    game.writeSaved("LevelEn.txt", "number=7\nmistakes=3\nusedZipperHints=2\n");
    game.load();
    game.model->setLanguageID("en");
    // Has to be replaced by the 3 from the level file.
    game.model->setMistakesCountOnLevel(9);
    Network::Http::Server::GetData::Data data;
    data.setLevelEn(levelData(8, 5000, "0"));
    data.setLevelRu(levelData(6, 40, ""));
    Utils::LevelUtils::setLevel(data);
    EXPECT_EQ(game.model->getLevelNumber(), Constants::totalLevelsEnCount);
    // The highest number is taken over both languages after clamping, so 5000 counts as the last
    // English level and is then compared with the Russian 40.
    EXPECT_EQ(game.model->getMaxLevelNumber(), std::max(Constants::totalLevelsEnCount, 40));
    // The counters are the level file's, not the data's.
    EXPECT_EQ(game.model->getMistakesCountOnLevel(), 3);
    EXPECT_EQ(game.model->getUsedZipperHintsCount(), 2);
    EXPECT_EQ(game.model->getUsedLightHintsCount(), 0);

    // Both numbers are below the first level and become 1. The highest number drops to 1 with
    // them, so it is worked out anew from the data and not carried over from the call before.
    data.setLevelEn(levelData(8, -3, ""));
    data.setLevelRu(levelData(6, 0, ""));
    Utils::LevelUtils::setLevel(data);
    EXPECT_EQ(game.model->getLevelNumber(), 1);
    EXPECT_EQ(game.model->getMaxLevelNumber(), 1);
    // The level file keeps what it had until those values are written.
    EXPECT_EQ(game.saves->getLevelEntity("en")->getString("number"), "7");
}

TEST(LevelUtils, AnOlderPoolWhoseLevelsShipKeepsItsProgress) {
    TestSupport::SavedGame game;
    game.load();
    TestSupport::TempResources resources;
    // Without this file the same pool would be replaced by 8 and its progress dropped, as the
    // table of cases above shows.
    resources.write("Levels/EN/Pools/7/Common/1.txt", "level\n");
    game.model->setLanguageID("en");
    Network::Http::Server::GetData::Data data;
    data.setLevelEn(levelData(7, 3, "0 1"));
    Utils::LevelUtils::setLevel(data);
    EXPECT_EQ(game.model->getLevelPoolNumber(), 7);
    EXPECT_EQ(game.model->getOpenedWords(), "0 1");
}
