#include "server/utils/DailyWordUtils.h"

#include "common/FormatException.h"
#include "data/utils/ResourcePathUtils.h"
#include "engine/core/Host.h"
#include "engine/resources/ResourceDatabase.h"
#include "tests/support/TempResources.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

using namespace Korvalin::Lumetria::Game;
using Korvalin::Common::FormatException;

namespace {

std::map<std::string, std::string> sorted(const Utils::DailyWordUtils::WordList& list) {
    std::map<std::string, std::string> out;
    for (const auto& [word, meaning] : list) out[word.toString()] = meaning;
    return out;
}

} // namespace

TEST(DailyWordUtils, ListLines) {
    struct Case {
        const char* text;
        std::map<std::string, std::string> words;
    };
    const Case cases[] = {
        {"Окно = проём в стене \n", {{"Окно", "проём в стене"}}},
        {"word=a=b", {{"word", "a"}}},
        {"==word==meaning", {{"word", "meaning"}}},
        {"one=1\n\n\r\n\rtwo=2\r\n", {{"one", "1"}, {"two", "2"}}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(sorted(Utils::DailyWordUtils::readList(c.text)), c.words) << c.text;
}

TEST(DailyWordUtils, LinesWithoutAPairOrRepeatedWordsFail) {
    for (const char* text : {"   \n", "word\n", "word=\n", "=meaning\n", "a=1\nb\n", "cat=1\ncat=2\n", "cat=1\n cat =2\n"}) {
        EXPECT_THROW((void)Utils::DailyWordUtils::readList(text), FormatException) << text;
    }
    // The case of a word is kept, so these are two words.
    EXPECT_EQ(Utils::DailyWordUtils::readList("Cat=1\ncat=2\n").size(), 2u);
}

TEST(DailyWordUtils, LoadsInTheBackgroundAndReadsOnTheMainThread) {
    TestSupport::TempResources resources;
    resources.write("DailyWords/EN.txt", "\xEF\xBB\xBF" "apple=a fruit\nriver=flowing water\n");
    Engine::Host host;
    auto task = Utils::DailyWordUtils::loadFromDatabaseAsync(*Utils::ResourcePathUtils::getDailyWordsPath("en"));
    auto missing = Utils::DailyWordUtils::loadFromDatabaseAsync("DailyWords/RU");
    EXPECT_FALSE(task.isDone());
    Engine::ResourceDatabase::waitForPendingLoads();
    host.step(0.016f);
    ASSERT_TRUE(task.isDone());
    EXPECT_EQ(sorted(task.result()), (std::map<std::string, std::string>{{"apple", "a fruit"}, {"river", "flowing water"}}));
    ASSERT_TRUE(missing.isDone());
    EXPECT_TRUE(missing.isFailed());
    try {
        (void)missing.result();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Utils.DailyWordUtils.loadFromDatabaseAsync(): Missing text resource \"DailyWords/RU\"!");
    }
}
