/*
 * Checks that the path built for a language id leads to a dictionary that can be searched, and
 * that loading throws when there is no file.
 */
#include "data/utils/DictionaryUtils.h"

#include "data/utils/ResourcePathUtils.h"
#include "tests/support/SettingsOverride.h"
#include "tests/support/TempResources.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace Korvalin::Lumetria::Game;

TEST(DictionaryUtils, LoadsTheLanguageDictionary) {
    TestSupport::TempResources resources;
    TestSupport::SettingsOverride culture([](Engine::Settings& s) { s.culture = "ru-RU"; });
    resources.write("Dictionaries/RU/RU.txt", "Кот=зверь\n");
    auto path = Utils::ResourcePathUtils::getDictionaryPath("ru");
    ASSERT_EQ(path, "Dictionaries/RU/RU");
    auto dictionary = Utils::DictionaryUtils::loadFromDatabase(*path);
    std::string meaning;
    // The file has the word with a capital letter and the lookup uses a small one, so ignoring
    // case must work for Cyrillic too.
    EXPECT_TRUE(dictionary.tryGetWordDescription("кот", meaning));
    EXPECT_EQ(meaning, "зверь");
    EXPECT_THROW((void)Utils::DictionaryUtils::loadFromDatabase("Dictionaries/EN/EN"), std::runtime_error);
}
