// Feeds arbitrary bytes as a saved progress value to the readers of the level's progress
// strings and of the daily word's letters: they never throw or crash, keep only what lies in the
// level or the word, log no control character, and what they read is written as a text that
// reads back to itself.
#include "common/extensions/StringExtensions.h"
#include "engine/core/Log.h"
#include "server/utils/DailyWordUtils.h"
#include "server/utils/SaveUtils.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace SaveUtils = Korvalin::Lumetria::Game::Utils::SaveUtils;
using Korvalin::Common::Extensions::StringExtensions;

// Crossword words cat, dog, emu, fox, gnu; hidden words ant to owl.
const SaveUtils::Level& level() {
    static const SaveUtils::Level level = SaveUtils::Level::load(
        "level\n1\nabcdefg\n5 5\n5\ncat 0 0 0 0\ndog 0 1 0 0\nemu 0 2 0 0\nfox 0 3 0 0\ngnu 0 4 0 0\n"
        "6\nant\nbee\ncow\neel\nhen\nowl\n");
    return level;
}

SaveUtils::Words crosswordWords() {
    SaveUtils::Words words;
    for (const auto& word : level().getCrossword().getWords()) words.push_back(word.getWord());
    return words;
}

void requireIn(const SaveUtils::Words& list, const Korvalin::Common::LetterString& word) {
    if (std::find(list.begin(), list.end(), word) == list.end()) __builtin_trap();
}

using IndexListReader = SaveUtils::Words (*)(const SaveUtils::Level&, std::string_view);

void checkIndexList(const SaveUtils::Words& list, IndexListReader reader, std::string_view text) {
    const SaveUtils::Words read = reader(level(), text);
    // Pieces are cut at blanks, so there is at most one word for every two bytes ("0 1 2").
    if (read.size() > (text.size() + 1) / 2) __builtin_trap();
    for (const auto& word : read) requireIn(list, word);
    const std::string written = SaveUtils::toIndexList(list, read);
    if (SaveUtils::toIndexList(list, reader(level(), written)) != written) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool isQuiet = [] {
        // Every bad piece is logged; millions of them on stderr would only slow the run.
        Engine::Log::setEchoToStderr(false);
        Engine::Log::subscribe([](const std::string& message, const std::string&, Engine::Log::Type) {
            if (StringExtensions::holdsControlCharacter(message)) __builtin_trap();
        });
        return true;
    }();
    (void)isQuiet;

    std::string_view text(reinterpret_cast<const char*>(data), size);
    const SaveUtils::Words crossword = crosswordWords();
    const SaveUtils::Words& additional = level().getAdditionalWords();

    checkIndexList(crossword, &SaveUtils::getOpenedWords, text);
    checkIndexList(additional, &SaveUtils::getOpenedAdditionalWords, text);
    for (const auto& word : SaveUtils::getOpenedCrosswordWordDescs(level(), text)) requireIn(crossword, word);
    for (const auto& word : SaveUtils::getOpenedAdditionalWordDescs(level(), text)) requireIn(additional, word);

    const std::vector<SaveUtils::OpenedLetters> letters = SaveUtils::getOpenedLetters(level(), text);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        requireIn(crossword, letters[i].word);
        if (letters[i].letterIndexes.empty()) __builtin_trap();
        for (int letter : letters[i].letterIndexes) {
            if (letter < 0 || letter >= letters[i].word.getLettersCount()) __builtin_trap();
        }
        for (std::size_t j = 0; j < i; ++j) {
            if (letters[j].word == letters[i].word) __builtin_trap();
        }
    }
    // The daily word's letters, of a five-letter word.
    const std::set<int> dailyLetters = Korvalin::Lumetria::Game::Utils::DailyWordUtils::readOpenedLetterIndices(text, 5);
    for (int index : dailyLetters) {
        if (index < 0 || index >= 5) __builtin_trap();
    }
    const std::string dailyText = Korvalin::Lumetria::Game::Utils::DailyWordUtils::toOpenedLetters(dailyLetters);
    if (Korvalin::Lumetria::Game::Utils::DailyWordUtils::readOpenedLetterIndices(dailyText, 5) != dailyLetters) __builtin_trap();

    const std::string lettersText = SaveUtils::toOpenedLettersText(level(), letters);
    if (SaveUtils::toOpenedLettersText(level(), SaveUtils::getOpenedLetters(level(), lettersText)) != lettersText) {
        __builtin_trap();
    }
    return 0;
}
