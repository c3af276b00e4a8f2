#pragma once

#include "common/LetterString.h"
#include "engine/core/Async.h"
#include "server/network/http/server/getdata/Data.h"

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Korvalin::Lumetria::Game::Utils::DailyWordUtils {

// The daily word: its list of words with meanings, the letters of today's word the player has
// won (a text of letter indices separated by blanks, in the player model twice: as it is and
// as last shown), and the per-language names they travel under. Main thread only.

inline constexpr std::string_view openedLetterSeparator = " ";

// The words the daily word is drawn from, each with its meaning.
using WordList = std::unordered_map<Common::LetterString, std::string>;

// Loads the list at path (see ResourcePathUtils::getDailyWordsPath) in the background and reads
// it on the main thread. The task fails with std::runtime_error for a missing resource and
// with FormatException for malformed content.
Engine::Async<WordList> loadFromDatabaseAsync(std::string path);

// Reads "word=meaning" lines of a decoded text: empty lines dropped; each line cut at every
// "=" with empty pieces dropped; the word is piece 0 trimmed (case kept), the meaning piece 1
// trimmed (so it ends at its first "="). A line without two pieces, or a repeated word, throws
// FormatException.
WordList readList(std::string_view text);

// Takes the current language's daily word from the player data (the getData front's success)
// into the player model: its time, the word and the opened letters (into both copies).
// Nothing for another language.
void setDailyWord(const Network::Http::Server::GetData::Data& data);

// The letter indices of the model's opened letters (and of the copy last shown). Pieces that
// are no number, and indices outside the model's daily word, are skipped.
std::set<int> getOpenedLetterIndices();
std::set<int> getPrevOpenedLetterIndices();
// The opened letters not yet shown.
std::set<int> getJustOpenedLetterIndices();
// The indices joined by single blanks, ascending; an empty set gives the empty text.
std::string toOpenedLetters(const std::set<int>& indices);
// The indices of an opened-letters text that fall inside a word of lettersCount letters.
std::set<int> readOpenedLetterIndices(std::string_view text, int lettersCount);

// "dailyWordTimeEn", "dailyWordEn" and "dailyWordOpenedLettersEn", or their "Ru" twins, for the
// player model's language; none for any other language.
std::optional<std::string> getTimeParamNameWithLanguage();
std::optional<std::string> getWordParamNameWithLanguage();
std::optional<std::string> getOpenedLettersParamNameWithLanguage();

} // namespace Korvalin::Lumetria::Game::Utils::DailyWordUtils
