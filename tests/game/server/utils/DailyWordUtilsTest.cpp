/*
 * Covers the daily word from its word list to the model: parsing and loading the list, turning
 * saved letter indices into sets and back, choosing parameter names by language, and copying the
 * server's daily word into the model. Apart from parsing, loading and encoding, the functions take
 * no model argument and work on the current one, so those tests create a SavedGame first and set
 * its language or word before calling.
 */
#include "server/utils/DailyWordUtils.h"

#include "common/FormatException.h"
#include "data/utils/ResourcePathUtils.h"
#include "engine/core/Host.h"
#include "engine/resources/ResourceDatabase.h"
#include "tests/support/SavedGame.h"
#include "tests/support/TempResources.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <stdexcept>

using namespace Korvalin::Lumetria::Game;
using Korvalin::Common::FormatException;

namespace {

// Copies the list into a sorted map so that the comparisons don't depend on line order, which has
// its own test below.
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
    // Empty pieces around "=" are dropped, so "==word==meaning" still gives a pair, and pieces
    // after the second are ignored, so "word=a=b" means "a". Both parts are trimmed. A lone \r
    // ends a line just as \n does, and empty lines are skipped.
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
    // One bad line fails the whole list, as in "a=1\nb\n". A line of spaces is not an empty line
    // and fails as well. Words are trimmed before they are compared, so " cat " repeats "cat".
    for (const char* text : {"   \n", "word\n", "word=\n", "=meaning\n", "a=1\nb\n", "cat=1\ncat=2\n", "cat=1\n cat =2\n"}) {
        EXPECT_THROW((void)Utils::DailyWordUtils::readList(text), FormatException) << text;
    }
    // The case of a word is kept, so these are two words.
    EXPECT_EQ(Utils::DailyWordUtils::readList("Cat=1\ncat=2\n").size(), 2u);
}

TEST(DailyWordUtils, LoadsInTheBackgroundAndReadsOnTheMainThread) {
    TestSupport::TempResources resources;
    // The text starts with a UTF-8 byte order mark, which must not become part of the first word.
    // The literal is split because the "a" of apple would otherwise be read as another hex digit
    // of the escape.
    resources.write("DailyWords/EN.txt", "\xEF\xBB\xBF" "apple=a fruit\nriver=flowing water\n");
    Engine::Host host;
    auto task = Utils::DailyWordUtils::loadFromDatabaseAsync(*Utils::ResourcePathUtils::getDailyWordsPath("en"));
    auto missing = Utils::DailyWordUtils::loadFromDatabaseAsync("DailyWords/RU");
    EXPECT_FALSE(task.isDone());
    // The order matters: first the background load has to end, then one frame on the main thread
    // lets the waiting tasks finish.
    Engine::ResourceDatabase::waitForPendingLoads();
    host.step(0.016f);
    ASSERT_TRUE(task.isDone());
    EXPECT_EQ(sorted(task.result()), (std::map<std::string, std::string>{{"apple", "a fruit"}, {"river", "flowing water"}}));
    ASSERT_TRUE(missing.isDone());
    // A missing resource doesn't throw at the call; the task fails and result() throws the error.
    EXPECT_TRUE(missing.isFailed());
    try {
        (void)missing.result();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Utils.DailyWordUtils.loadFromDatabaseAsync(): Missing text resource \"DailyWords/RU\"!");
    }
}

TEST(DailyWordUtils, OpenedLetterIndicesStayInsideTheDailyWord) {
    TestSupport::SavedGame game;
    // Four letters, so only the indices 0 to 3 are valid in the cases below.
    game.model->setDailyWord(Korvalin::Common::LetterString("ОКНО"));
    // Pieces that are no number or lie outside the word are skipped and the rest is kept: "-1 0 7
    // 3" gives 0 and 3. Only spaces separate pieces, so "0\t2" is one unreadable piece, yet a tab
    // at the end of a number is tolerated, so "2\t 1" gives 1 and 2.
    const std::pair<const char*, std::set<int>> cases[] = {
        {"", {}},         {"   ", {}},         {"0 2 4", {0, 2}},     {" 3  1 ", {1, 3}},
        {"2 2 x 1", {1, 2}}, {"-1 0 7 3", {0, 3}}, {"0\t2", {}},        {"2\t 1", {1, 2}},
    };
    for (const auto& [text, indices] : cases) {
        game.model->setDailyWordOpenedLetters(text);
        EXPECT_EQ(Utils::DailyWordUtils::getOpenedLetterIndices(), indices) << text;
    }
    game.model->setDailyWordOpenedLetters("0 2 3");
    game.model->setDailyWordPrevOpenedLetters("0 2 9");
    EXPECT_EQ(Utils::DailyWordUtils::getPrevOpenedLetterIndices(), (std::set<int>{0, 2}));
    // The opened letters minus the previous ones: {0, 2, 3} without {0, 2} leaves 3. With no
    // previous letters, as below, all of them count as just opened.
    EXPECT_EQ(Utils::DailyWordUtils::getJustOpenedLetterIndices(), std::set<int>{3});
    game.model->setDailyWordPrevOpenedLetters("");
    EXPECT_EQ(Utils::DailyWordUtils::getJustOpenedLetterIndices(), (std::set<int>{0, 2, 3}));

    // The indices are written in ascending order, whatever order they were given in.
    EXPECT_EQ(Utils::DailyWordUtils::toOpenedLetters({2, 0}), "0 2");
    EXPECT_EQ(Utils::DailyWordUtils::toOpenedLetters({}), "");
}

TEST(DailyWordUtils, ParameterNamesFollowTheModelsLanguage) {
    TestSupport::SavedGame game;
    // A null suffix marks a language without parameters of its own, for which the getters return
    // no name at all instead of the bare base name.
    const std::pair<const char*, const char*> languages[] = {{"en", "En"}, {"ru", "Ru"}, {"de", nullptr}};
    for (const auto& [languageID, suffix] : languages) {
        game.model->setLanguageID(languageID);
        auto named = [&](const char* base) {
            return suffix ? std::optional<std::string>(std::string(base) + suffix) : std::nullopt;
        };
        EXPECT_EQ(Utils::DailyWordUtils::getTimeParamNameWithLanguage(), named("dailyWordTime"));
        EXPECT_EQ(Utils::DailyWordUtils::getWordParamNameWithLanguage(), named("dailyWord"));
        EXPECT_EQ(Utils::DailyWordUtils::getOpenedLettersParamNameWithLanguage(), named("dailyWordOpenedLetters"));
    }
}

TEST(DailyWordUtils, ServerDailyWordOfTheCurrentLanguageReachesTheModel) {
    TestSupport::SavedGame game;
    Network::Http::Server::GetData::Data data;
    Network::Http::Server::GetData::DailyWord en;
    en.setTime(*Types::DateTime::fromParts(2024, 5, 1, 0, 0, 0));
    en.setWord("river");
    en.setOpenedLetters("0 3");
    Network::Http::Server::GetData::DailyWord ru;
    ru.setTime(*Types::DateTime::fromParts(2024, 5, 2, 0, 0, 0));
    ru.setWord("окно");
    ru.setOpenedLetters("1");
    data.setDailyWordEn(en);
    data.setDailyWordRu(ru);

    game.model->setLanguageID("ru");
    Utils::DailyWordUtils::setDailyWord(data);
    EXPECT_EQ(game.model->getDailyWord(), Korvalin::Common::LetterString("окно"));
    EXPECT_EQ(game.model->getDailyWordTime(), ru.getTime());
    EXPECT_EQ(game.model->getDailyWordOpenedLetters(), "1");
    // The previous letters are set to the same text as the opened ones, so letters that come from
    // the server don't count as just opened.
    EXPECT_EQ(game.model->getDailyWordPrevOpenedLetters(), "1");

    game.model->setLanguageID("en");
    Utils::DailyWordUtils::setDailyWord(data);
    EXPECT_EQ(game.model->getDailyWord(), Korvalin::Common::LetterString("river"));
    EXPECT_EQ(game.model->getDailyWordOpenedLetters(), "0 3");
    EXPECT_EQ(Utils::DailyWordUtils::getOpenedLetterIndices(), (std::set<int>{0, 3}));

    game.model->setLanguageID("de");
    // The English entry now holds another word, so a fallback to English for "de" would show up.
    // The model must keep "river" from the call before.
    data.setDailyWordEn(ru);
    Utils::DailyWordUtils::setDailyWord(data);
    EXPECT_EQ(game.model->getDailyWord(), Korvalin::Common::LetterString("river"));
}

TEST(DailyWordUtils, ListKeepsTheWordsInTheOrderOfTheirLines) {
    const auto list = Utils::DailyWordUtils::readList("tree=A plant\r\napple=A fruit\n\nbook=Pages\n");
    std::vector<std::string> order;
    for (const auto& [word, meaning] : list) order.push_back(word.toString());
    EXPECT_EQ(order, (std::vector<std::string>{"tree", "apple", "book"}));
    EXPECT_EQ(list.at(Korvalin::Common::LetterString("apple")), "A fruit");
    // Looking up an absent word throws; it neither adds an entry nor returns an empty meaning.
    EXPECT_THROW((void)list.at(Korvalin::Common::LetterString("pear")), std::out_of_range);
}
