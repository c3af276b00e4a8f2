/*
 * Checks the resource paths built from a language id, which appears in them in capitals and
 * without a file ending. An id without content gives an empty result and an error in the log.
 */
#include "data/utils/ResourcePathUtils.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

using namespace Korvalin::Lumetria::Game::Utils;

TEST(ResourcePathUtils, PathsForEnglishAndRussianOnly) {
    EXPECT_EQ(ResourcePathUtils::getLevelPath("en", 1, 42), "Levels/EN/Pools/1/Common/42");
    EXPECT_EQ(ResourcePathUtils::getLevelPath("RU", 3, 7), "Levels/RU/Pools/3/Common/7");
    EXPECT_EQ(ResourcePathUtils::getDictionaryPath("ru"), "Dictionaries/RU/RU");
    EXPECT_EQ(ResourcePathUtils::getDailyWordsPath("en"), "DailyWords/EN");
    EXPECT_EQ(ResourcePathUtils::getTournamentLevelsPath("ru"), "Tournaments/Levels/RU");
    EXPECT_EQ(ResourcePathUtils::getTournamentNamesPath("en"), "Tournaments/Names/EN");
    EXPECT_EQ(ResourcePathUtils::getLocalizationPath("ru"), "Localization/RU");
    EXPECT_EQ(ResourcePathUtils::getNotificationsPath("en"), "Notifications/EN");

    // RU is accepted above but the mixed form En is not, so case is not simply ignored. Ids with
    // .. are refused before they can become part of a path.
    for (const char* id : {"de", "", "../EN", "En", "en/../..", "eng"}) {
        TestSupport::LogCapture log;
        EXPECT_FALSE(ResourcePathUtils::getLevelPath(id, 1, 1)) << id;
        EXPECT_FALSE(ResourcePathUtils::getDictionaryPath(id)) << id;
        EXPECT_TRUE(log.contains("no content for the language id", Engine::Log::Type::error)) << id;
    }
}
