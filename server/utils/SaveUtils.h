#pragma once

#include "common/LetterString.h"
#include "common/lumetriabase/Level.h"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

namespace Korvalin::Lumetria::Game::Utils::SaveUtils {

// The five progress strings of the current level: which crossword words are open, which of
// their letters a hint opened singly, which hidden words were found and which descriptions
// are open in the word-meaning dictionary. Each is a short text of indices into the level's
// word lists as its resource stores them ("0 3", "2-1 2-0"). A writer puts the new text in the
// player model at once and hands it to the setData front under the current language's name
// (another language has no name: nothing is stored in the files then);
// the save and the send run on their own, and a save that fails is logged. Main thread only.

inline constexpr std::string_view fieldSeparator = " ";
inline constexpr std::string_view valueSeparator = "-";

// The letters of one crossword word opened by hints, by their index in the word.
struct OpenedLetters {
    Common::LetterString word;
    std::vector<int> letterIndexes;

    friend bool operator==(const OpenedLetters&, const OpenedLetters&) = default;
};

using Level = Common::LumetriaBase::Level;
using Words = std::vector<Common::LetterString>;
using WordSet = std::unordered_set<Common::LetterString>;

// Index lists in ascending order, each index once; an empty list writes the empty text.
void saveOpenedWords(const Level& level, const Words& words);
// "w-l" pairs by ascending word index, each word's letters in the order given; only the first
// entry of a word is used.
void saveOpenedLetters(const Level& level, const std::vector<OpenedLetters>& lettersInfos);
void saveOpenedAdditionalWords(const Level& level, const Words& words);
void saveOpenedCrosswordWordDescs(const Level& level, const Words& words);
void saveOpenedAdditionalWordDescs(const Level& level, const Words& words);
void saveLevelExperience(int experienceCount);

// For a change that sets several values at once (a word and its experience, a hidden word and
// its coins): each store* puts its text in the model, as its writer does, and returns the name
// and text instead of sending them (none for a language without names); saveTogether sends them
// in one call of the setData front, so the files take them as one unit. A save that fails is
// logged as an error naming the values; the model keeps them for the next save.
using Parameter = std::pair<std::string, std::string>;
std::optional<Parameter> storeOpenedWords(const Level& level, const Words& words);
std::optional<Parameter> storeOpenedLetters(const Level& level, const std::vector<OpenedLetters>& lettersInfos);
std::optional<Parameter> storeOpenedAdditionalWords(const Level& level, const Words& words);
std::optional<Parameter> storeOpenedCrosswordWordDescs(const Level& level, const Words& words);
std::optional<Parameter> storeOpenedAdditionalWordDescs(const Level& level, const Words& words);
std::optional<Parameter> storeLevelExperience(int experienceCount);
void saveTogether(const std::vector<std::optional<Parameter>>& parameters);

// The text as written, or as it came from the files or the server: pieces split at blanks. A
// piece that is not a decimal integer is logged as an error and skipped; an index outside its
// list is skipped silently. The lists keep the text's order and repeats; the sets drop repeats.
Words getOpenedWords(const Level& level, std::string_view text);
// Pairs with fewer than two parts, a word index outside the crossword or a letter index
// outside its word are skipped silently; entries come in the order of each word's first pair.
std::vector<OpenedLetters> getOpenedLetters(const Level& level, std::string_view text);
Words getOpenedAdditionalWords(const Level& level, std::string_view text);
WordSet getOpenedCrosswordWordDescs(const Level& level, std::string_view text);
WordSet getOpenedAdditionalWordDescs(const Level& level, std::string_view text);

// The texts the writers make, without storing or sending them.
std::string toIndexList(const Words& list, const Words& words);
std::string toOpenedLettersText(const Level& level, const std::vector<OpenedLetters>& lettersInfos);

} // namespace Korvalin::Lumetria::Game::Utils::SaveUtils
