#include "server/utils/LevelUtils.h"

#include "common/FormatException.h"
#include "data/Constants.h"
#include "data/utils/ResourcePathUtils.h"
#include "tests/support/SavedGame.h"
#include "tests/support/TempResources.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

using namespace Korvalin::Lumetria::Game;
using Korvalin::Common::LetterString;

TEST(LevelUtils, LoadsALevelFromTheResourceDatabase) {
    TestSupport::TempResources resources;
    resources.write("Levels/RU/Pools/2/Common/7.txt", "\xEF\xBB\xBFlevel\n1\nкот\n3 1\n1\nкот 0 0 0 0\n1\nток\n");
    auto path = Utils::ResourcePathUtils::getLevelPath("ru", 2, 7);
    ASSERT_TRUE(path);
    auto level = Utils::LevelUtils::loadFromDatabase(*path);
    EXPECT_EQ(level.getLetters(), LetterString("кот"));
    EXPECT_EQ(level.getCrossword().getWords().at(0).getWord(), LetterString("кот"));
    EXPECT_EQ(level.getAdditionalWords(), (std::vector<LetterString>{"ток"}));
}

TEST(LevelUtils, MissingOrMalformedLevelFails) {
    TestSupport::TempResources resources;
    resources.write("Levels/EN/Pools/1/Common/1.txt", "Level\n1\n");
    try {
        (void)Utils::LevelUtils::loadFromDatabase("Levels/EN/Pools/1/Common/2");
        FAIL() << "loaded";
    } catch (const std::runtime_error& e) {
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
    const std::tuple<const char*, int, int> cases[] = {
        {"en", 1, 1}, {"en", en, en}, {"en", en + 1, en}, {"en", 0, 1}, {"en", -7, 1},
        {"ru", 2147483647, ru}, {"ru", 37, 37}, {"de", 5000, 5000}, {"de", 0, 1},
    };
    for (const auto& [languageID, number, clamped] : cases) {
        EXPECT_EQ(Utils::LevelUtils::clampLevelNumber(languageID, number), clamped) << languageID << " " << number;
    }
}

TEST(LevelUtils, OnlyPoolsOfTheLanguageWhoseLevelsShipAreUsable) {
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
    resources.write("Levels/EN/Pools/7/Common/1.txt", "level\n");
    EXPECT_TRUE(Utils::LevelUtils::checkLevelPoolNumber("en", 7));
    EXPECT_FALSE(Utils::LevelUtils::checkLevelPoolNumber("ru", 5));
}

TEST(LevelUtils, CountersComeFromTheCurrentLanguagesLevelFile) {
    TestSupport::SavedGame game;
    game.writeSaved("LevelRu.txt", "mistakes=3\nearnedCoins=abc\nusedLightHints=2\nusedHammerHints=1\nusedZipperHints=4\n"
                                   "isUsedCrosswordWordDescsHint=true\nisUsedAdditionalWordDescsHint=TRUE\n"
                                   "usedCrosswordWordDescsAdvertisement=5\n");
    game.load();
    game.model->setLanguageID("ru");
    game.model->setEarnedCoinsCountOnLevel(9);
    game.model->setUsedAdditionalWordDescsAdvertisementCount(9);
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
    game.saves->getLevelEntity("en")->addOrUpdate("mistakes", 5);
    Utils::LevelUtils::saveLevel();
    TestSupport::finish(Utils::LevelUtils::saveLevelAsync());
    EXPECT_EQ(TestSupport::SavedGame::saved("LevelEn.txt", "mistakes"), "4");
}
