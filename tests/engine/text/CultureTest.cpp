/*
 * Checks how Culture changes case, orders strings and picks the decimal separator under the rules
 * of a locale. The locale is passed in or left out, in which case the culture in the settings
 * applies; the last test swaps that through SettingsOverride.
 */
#include "engine/text/Culture.h"

#include "tests/support/SettingsOverride.h"

#include <gtest/gtest.h>

using Engine::Culture;

TEST(Culture, CaseFollowsTheLocaleRules) {
    struct Case {
        const char* locale;
        const char* text;
        const char* upper;
        const char* lower;
    };
    const Case cases[] = {
        {"en_US", "Window", "WINDOW", "window"},
        {"ru_RU", "ОкНо", "ОКНО", "окно"},
        {"ru_RU", "ёлка", "ЁЛКА", "ёлка"},
        {"tr_TR", "i", "İ", "i"},
        {"en_US", "i", "I", "i"},
        {"de_DE", "straße", "STRASSE", "straße"},
        {"en_US", "", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Culture::toUpper(c.text, c.locale), c.upper) << c.locale << " " << c.text;
        EXPECT_EQ(Culture::toLower(c.text, c.locale), c.lower) << c.locale << " " << c.text;
    }
}

TEST(Culture, CollationIsCaseSensitiveAndKeepsDistinctLettersApart) {
    EXPECT_EQ(Culture::compare("окно", "окно", "ru_RU"), 0);
    EXPECT_NE(Culture::compare("окно", "Окно", "ru_RU"), 0);
    EXPECT_NE(Culture::compare("ёж", "еж", "ru_RU"), 0);
    EXPECT_LT(Culture::compare("арка", "банк", "ru_RU"), 0);
    EXPECT_GT(Culture::compare("банк", "арка", "ru_RU"), 0);
    // Not byte order: a capital B sorts after a small a.
    EXPECT_LT(Culture::compare("apple", "Banana", "en_US"), 0);
    EXPECT_EQ(Culture::compare("", "", "en_US"), 0);
}

TEST(Culture, DecimalSeparatorIsThatOfTheCulture) {
    EXPECT_EQ(Culture::getDecimalSeparator("en_US"), ".");
    EXPECT_EQ(Culture::getDecimalSeparator("ru_RU"), ",");
    EXPECT_EQ(Culture::getDecimalSeparator("de_DE"), ",");
}

TEST(Culture, WithoutALocaleTheDeviceCultureApplies) {
    {
        // The override lives for its block alone, so the two cultures do not overlap. A setting of
        // tr-TR is read back as tr_TR, the underscore form the other tests pass in.
        TestSupport::SettingsOverride culture([](Engine::Settings& s) { s.culture = "tr-TR"; });
        EXPECT_EQ(Culture::getLocale(), "tr_TR");
        EXPECT_EQ(Culture::toUpper("i"), "İ");
        EXPECT_EQ(Culture::getDecimalSeparator(), ",");
    }
    {
        TestSupport::SettingsOverride culture([](Engine::Settings& s) { s.culture = "en-US"; });
        EXPECT_EQ(Culture::toUpper("i"), "I");
        EXPECT_EQ(Culture::getDecimalSeparator(), ".");
        EXPECT_LT(Culture::compare("apple", "Banana"), 0);
    }
}
