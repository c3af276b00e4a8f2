#include "server/utils/LevelUtils.h"

#include "common/FormatException.h"
#include "data/utils/ResourcePathUtils.h"
#include "tests/support/TempResources.h"

#include <gtest/gtest.h>

#include <stdexcept>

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
