/*
 * Turns the level's open words, letters and descriptions into short index texts and back. On the
 * way out a store function builds the text, puts it in the player model and pairs it with its
 * name; saveTogether gathers the pairs and sendAsync passes them to the setData front. On the way
 * in a text is split, parsed, checked against the list's bounds and looked up. An index has
 * meaning only against the list it was written from, so writer and reader must be given the same
 * level.
 */
#include "server/utils/SaveUtils.h"

#include "common/extensions/StringExtensions.h"
#include "common/io/IntegerParser.h"
#include "data/internaldata/Manager.h"
#include "engine/core/Log.h"
#include "server/connection/setdata/Function.h"
#include "server/utils/LevelUtils.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

namespace Korvalin::Lumetria::Game::Utils::SaveUtils {
namespace {

Managers::InternalData::Manager& model() {
    auto* model = Managers::InternalData::Manager::getInstance();
    if (!model) throw std::logic_error("Utils::SaveUtils: the player model does not exist");
    return *model;
}

// The position in this list is the index the texts carry. Writers and readers both take it from
// here, so a change of order or a dropped word would shift the meaning of texts already saved.
Words crosswordWords(const Level& level) {
    Words words;
    words.reserve(level.getCrossword().getWords().size());
    for (const auto& word : level.getCrossword().getWords()) words.push_back(word.getWord());
    return words;
}

std::optional<Parameter> named(std::optional<std::string> name, std::string value) {
    if (!name) return std::nullopt;
    return Parameter{std::move(*name), std::move(value)};
}

// The names of a value set, as a log line lists them.
std::string listNames(const Managers::Connection::SetData::Function::Parameters& values) {
    std::string names;
    // Two values named openedWordsEn and experienceEn give "openedWordsEn", "experienceEn" with
    // the quotes; the values themselves are left out.
    for (const auto& [name, value] : values) names += (names.empty() ? "\"" : ", \"") + name + "\"";
    return names;
}

// The save (and the send) run on their own; a save that fails says what it did not keep. The
// model keeps the values and the next save of the files writes them.
Engine::Flow sendAsync(Managers::Connection::SetData::Function::Parameters values) {
    // Taken before values is moved away below, because the catch block still needs the names.
    const std::string names = listNames(values);
    try {
        // Started and awaited inside the try, so an exception from either step ends in the log
        // instead of leaving the flow. The result is dropped: only an exception counts as a failed
        // save.
        Engine::Async<Managers::Connection::SetData::Function::Result> storing =
            Managers::Connection::SetData::Function::callAsync(std::move(values), 0.0f);
        (void)co_await storing;
    } catch (const std::exception& error) {
        Engine::Log::error("Utils::SaveUtils: " + names + " not saved: " + error.what() +
                           "; the game goes on and the next save writes them");
    }
}

// The pieces are views into text, which must outlive them. "0  3" with two blanks gives "0" and
// "3": the empty piece between the blanks has end equal to start and is dropped. An empty text
// gives no pieces.
std::vector<std::string_view> splitDropEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) end = text.size();
        if (end > start) pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// Splits at the first character of the separator while the writers append all of it, so the
// separators have to stay one character long.
std::vector<std::string_view> splitFields(std::string_view text) { return splitDropEmpty(text, fieldSeparator.front()); }

// The piece comes from a file or the server, so its control bytes never reach the log.
void logInvalid(std::string_view reader, std::string_view what, std::string_view piece) {
    Engine::Log::error("SaveUtils::" + std::string(reader) + "(): Invalid " + std::string(what) + " index \"" +
                       Common::Extensions::StringExtensions::replaceControlCharacters(piece) + "\"!");
}

// The indices of the text that fall inside the list, in the text's order.
std::vector<int> readIndices(std::string_view reader, std::string_view text, std::size_t listSize) {
    std::vector<int> indices;
    for (std::string_view piece : splitFields(text)) {
        std::optional<std::int32_t> index = Common::IO::IntegerParser::parse(piece);
        if (!index) {
            logInvalid(reader, "word", piece);
            continue;
        }
        // With a list of 3 words, "0 3 -1 2" leaves 0 and 2. The sign is tested before the cast to
        // an unsigned type.
        if (*index < 0 || static_cast<std::size_t>(*index) >= listSize) continue;
        indices.push_back(*index);
    }
    return indices;
}

Words readWords(std::string_view reader, const Words& list, std::string_view text) {
    Words words;
    // readIndices has already bounded each index by the list's size, so the lookup needs no check
    // of its own.
    for (int index : readIndices(reader, text, list.size())) words.push_back(list[static_cast<std::size_t>(index)]);
    return words;
}

WordSet readWordSet(std::string_view reader, const Words& list, std::string_view text) {
    WordSet words;
    for (int index : readIndices(reader, text, list.size())) words.insert(list[static_cast<std::size_t>(index)]);
    return words;
}

} // namespace

// Walks the list, not the given words, which makes the result ascending whatever their order: for
// a list A, B, C, D the words D, A, D give "0 3". A word missing from the list leaves no trace in
// the text.
std::string toIndexList(const Words& list, const Words& words) {
    const WordSet given(words.begin(), words.end());
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!given.contains(list[i])) continue;
        if (!text.empty()) text += fieldSeparator;
        text += std::to_string(i);
    }
    return text;
}

// A word at index 2 with the letters 1 and 0 gives "2-1 2-0". An entry without letters writes
// nothing, and letter indices are written as given; getOpenedLetters checks their range on
// reading.
std::string toOpenedLettersText(const Level& level, const std::vector<OpenedLetters>& lettersInfos) {
    const Words list = crosswordWords(level);
    std::string text;
    for (std::size_t i = 0; i < list.size(); ++i) {
        for (const OpenedLetters& info : lettersInfos) {
            if (!(info.word == list[i])) continue;
            for (int letter : info.letterIndexes) {
                if (!text.empty()) text += fieldSeparator;
                text += std::to_string(i);
                text += valueSeparator;
                text += std::to_string(letter);
            }
            // Later entries of the same word are not used.
            break;
        }
    }
    return text;
}

std::optional<Parameter> storeOpenedWords(const Level& level, const Words& words) {
    std::string text = toIndexList(crosswordWords(level), words);
    // The model takes the text before it is moved into the parameter; after the move its content
    // can no longer be relied on. The other store functions keep the same order.
    model().setOpenedWords(text);
    return named(LevelUtils::getOpenedWordsParamNameWithLanguage(), std::move(text));
}

std::optional<Parameter> storeOpenedLetters(const Level& level, const std::vector<OpenedLetters>& lettersInfos) {
    std::string text = toOpenedLettersText(level, lettersInfos);
    model().setOpenedLetters(text);
    return named(LevelUtils::getOpenedLettersParamNameWithLanguage(), std::move(text));
}

std::optional<Parameter> storeOpenedAdditionalWords(const Level& level, const Words& words) {
    // Hidden words are indexed in their own list, so the same number means a different word here
    // than in the crossword texts.
    std::string text = toIndexList(level.getAdditionalWords(), words);
    model().setOpenedAdditionalWords(text);
    return named(LevelUtils::getOpenedAdditionalWordsParamNameWithLanguage(), std::move(text));
}

std::optional<Parameter> storeLevelExperience(int experienceCount) {
    model().setLevelExperienceCount(experienceCount);
    return named(LevelUtils::getExperienceParamNameWithLanguage(), std::to_string(experienceCount));
}

// The store calls in the argument have run by now, so the model is up to date before the send
// starts. Empty parameters are dropped, and when none is left the front is not called at all.
void saveTogether(const std::vector<std::optional<Parameter>>& parameters) {
    Managers::Connection::SetData::Function::Parameters values;
    for (const auto& parameter : parameters) {
        if (parameter) values.push_back(*parameter);
    }
    if (values.empty()) return;
    sendAsync(std::move(values));
}

void saveOpenedWords(const Level& level, const Words& words) { saveTogether({storeOpenedWords(level, words)}); }

void saveOpenedLetters(const Level& level, const std::vector<OpenedLetters>& lettersInfos) {
    saveTogether({storeOpenedLetters(level, lettersInfos)});
}

void saveOpenedAdditionalWords(const Level& level, const Words& words) {
    saveTogether({storeOpenedAdditionalWords(level, words)});
}

std::optional<Parameter> storeOpenedCrosswordWordDescs(const Level& level, const Words& words) {
    std::string text = toIndexList(crosswordWords(level), words);
    model().setOpenedCrosswordWordDescs(text);
    return named(LevelUtils::getOpenedCrosswordWordDescsParamNameWithLanguage(), std::move(text));
}

std::optional<Parameter> storeOpenedAdditionalWordDescs(const Level& level, const Words& words) {
    std::string text = toIndexList(level.getAdditionalWords(), words);
    model().setOpenedAdditionalWordDescs(text);
    return named(LevelUtils::getOpenedAdditionalWordDescsParamNameWithLanguage(), std::move(text));
}

void saveOpenedCrosswordWordDescs(const Level& level, const Words& words) {
    saveTogether({storeOpenedCrosswordWordDescs(level, words)});
}

void saveOpenedAdditionalWordDescs(const Level& level, const Words& words) {
    saveTogether({storeOpenedAdditionalWordDescs(level, words)});
}

void saveLevelExperience(int experienceCount) { saveTogether({storeLevelExperience(experienceCount)}); }

// Works on the text passed in and does not read the model. The name handed on only labels the log
// lines.
Words getOpenedWords(const Level& level, std::string_view text) {
    return readWords("getOpenedWords", crosswordWords(level), text);
}

Words getOpenedAdditionalWords(const Level& level, std::string_view text) {
    return readWords("getOpenedAdditionalWords", level.getAdditionalWords(), text);
}

WordSet getOpenedCrosswordWordDescs(const Level& level, std::string_view text) {
    return readWordSet("getOpenedCrosswordWordDescs", crosswordWords(level), text);
}

WordSet getOpenedAdditionalWordDescs(const Level& level, std::string_view text) {
    return readWordSet("getOpenedAdditionalWordDescs", level.getAdditionalWords(), text);
}

// For "2-1 2-0 0-3" the result is word 2 with letters 1 and 0, then word 0 with letter 3, provided
// both words are long enough.
std::vector<OpenedLetters> getOpenedLetters(const Level& level, std::string_view text) {
    constexpr std::string_view reader = "getOpenedLetters";
    const Words list = crosswordWords(level);
    std::vector<OpenedLetters> result;
    for (std::string_view piece : splitFields(text)) {
        std::vector<std::string_view> parts = splitDropEmpty(piece, valueSeparator.front());
        // Only the first two parts count: "2-1-5" is read as word 2, letter 1.
        if (parts.size() < 2) continue;
        std::optional<std::int32_t> wordIndex = Common::IO::IntegerParser::parse(parts[0]);
        std::optional<std::int32_t> letterIndex = Common::IO::IntegerParser::parse(parts[1]);
        // Both parts are tested before the piece is skipped, so a piece with two bad parts logs
        // two errors, each quoting the whole piece.
        if (!wordIndex) logInvalid(reader, "word", piece);
        if (!letterIndex) logInvalid(reader, "letter", piece);
        if (!wordIndex || !letterIndex) continue;
        if (*wordIndex < 0 || static_cast<std::size_t>(*wordIndex) >= list.size()) continue;
        const Common::LetterString& word = list[static_cast<std::size_t>(*wordIndex)];
        // The bound is the word's letter count: a word of 5 letters takes 0 to 4.
        if (*letterIndex < 0 || *letterIndex >= word.getLettersCount()) continue;
        // Searched afresh for each pair, since push_back may move the entries and make an earlier
        // iterator invalid. A repeated pair adds its letter again.
        auto entry = std::find_if(result.begin(), result.end(), [&](const OpenedLetters& e) { return e.word == word; });
        if (entry != result.end()) {
            entry->letterIndexes.push_back(*letterIndex);
        } else {
            result.push_back({word, {*letterIndex}});
        }
    }
    return result;
}

} // namespace Korvalin::Lumetria::Game::Utils::SaveUtils
