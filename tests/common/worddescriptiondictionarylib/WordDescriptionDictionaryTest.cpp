/*
 * Loads a dictionary of "word=meaning" lines and checks which lines become entries, how lookup
 * treats case, and when a load fails. Loading trims both sides and lower-cases the word, while
 * lookup uses the word as passed, so callers must lower-case it first. Each test sets the culture
 * before it loads.
 */
#include "common/worddescriptiondictionarylib/WordDescriptionDictionary.h"

#include "common/FormatException.h"
#include "tests/support/SettingsOverride.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>

using Korvalin::Common::FormatException;
using Korvalin::Common::WordDescriptionDictionaryLib::WordDescriptionDictionary;

namespace {

// Copies the words into an ordered map of plain strings, so that a whole dictionary can be
// compared with a literal in one step.
std::map<std::string, std::string> entries(const WordDescriptionDictionary& dictionary) {
    std::map<std::string, std::string> sorted;
    for (const auto& [word, meaning] : dictionary.getWords()) sorted[word.toString()] = meaning;
    return sorted;
}

} // namespace

TEST(WordDescriptionDictionary, LinesAndTheirEntries) {
    TestSupport::SettingsOverride culture([](Engine::Settings& s) { s.culture = "ru-RU"; });
    struct Case {
        const char* line;
        std::map<std::string, std::string> result;
    };
    // Leading equals signs are skipped and a run of them separates once, so "==word=meaning="
    // gives "word" and "meaning=". Later signs belong to the meaning. A line whose word or meaning
    // is empty after trimming yields no entry and no error.
    const Case cases[] = {
        {"  Кот  =  домашнее животное  ", {{"кот", "домашнее животное"}}},
        {"word==meaning", {{"word", "meaning"}}},
        {"word=a=b", {{"word", "a=b"}}},
        {"==word=meaning=", {{"word", "meaning="}}},
        {"=meaning", {}},
        {"word=", {}},
        {"word===", {}},
        {"word", {}},
        {"   =meaning", {}},
        {"word=   ", {}},
        {"   ", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(entries(WordDescriptionDictionary::load(std::string(c.line))), c.result) << c.line;
    }
}

TEST(WordDescriptionDictionary, LookupTakesTheWordAsGiven) {
    TestSupport::SettingsOverride culture([](Engine::Settings& s) { s.culture = "ru-RU"; });
    std::istringstream stream("\xEF\xBB\xBF  Кот = зверь \r\n\r\nЁЖ=колючий\rокно=стекло\n");
    auto dictionary = WordDescriptionDictionary::load(stream);
    // Starts with a value so that the failed lookup below is seen to clear it, not just leave it
    // alone.
    std::string meaning = "stale";
    EXPECT_FALSE(dictionary.tryGetWordDescription("Кот", meaning));
    EXPECT_EQ(meaning, "");
    EXPECT_TRUE(dictionary.tryGetWordDescription("кот", meaning));
    EXPECT_EQ(meaning, "зверь");
    EXPECT_TRUE(dictionary.tryGetWordDescription("ёж", meaning));
    EXPECT_FALSE(dictionary.tryGetWordDescription("еж", meaning)) << "ё and е stay apart";
    EXPECT_TRUE(dictionary.tryGetWordDescription("окно", meaning));
}

TEST(WordDescriptionDictionary, AWordTwiceFailsTheWholeLoad) {
    TestSupport::SettingsOverride culture([](Engine::Settings& s) { s.culture = "ru-RU"; });
    // Duplicates are judged after lower-casing and trimming, so "КОТ" repeats "кот" and " cat "
    // repeats "cat".
    EXPECT_THROW(WordDescriptionDictionary::load(std::string("кот=a\nКОТ=b\n")), FormatException);
    EXPECT_THROW(WordDescriptionDictionary::load(std::string("cat=a\n cat =b\n")), FormatException);
    try {
        (void)WordDescriptionDictionary::load(std::string("x=1\ncat=a\n\ncat=b\n"));
        FAIL() << "loaded";
    } catch (const FormatException& e) {
        EXPECT_STREQ(e.what(), "Korvalin.Common.WordDescriptionDictionaryLib.WordDescriptionDictionary.load(): "
                               "Repeated word \"cat\" on line 4!");
    }
}
