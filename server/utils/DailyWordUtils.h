#pragma once

#include "common/LetterString.h"
#include "engine/core/Async.h"
#include "engine/resources/TextAsset.h"
#include "server/network/http/server/getdata/Data.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Korvalin::Lumetria::Game::Utils::DailyWordUtils {

// The daily word: its list of words with meanings, the letters of today's word the player has
// won (a text of letter indices separated by blanks, in the player model twice: as it is and
// as last shown), and the per-language names they travel under. Main thread only.

inline constexpr std::string_view openedLetterSeparator = " ";

// The words the daily word is drawn from, each with its meaning, in the resource's line order
// (the picks index into it).
class WordList {
public:
    using Entry = std::pair<Common::LetterString, std::string>;

    // False, adding nothing, for a word already listed.
    bool add(Common::LetterString word, std::string meaning);
    bool contains(const Common::LetterString& word) const { return index_.contains(word); }
    // Throws std::out_of_range for a word not listed.
    const std::string& at(const Common::LetterString& word) const;
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const std::vector<Entry>& getEntries() const { return entries_; }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<Common::LetterString, std::size_t> index_;
};

// Loads the list at path (see ResourcePathUtils::getDailyWordsPath) in the background and reads
// it on the main thread. The task fails with std::runtime_error for a missing resource and
// with FormatException for malformed content.
Engine::Async<WordList> loadFromDatabaseAsync(std::string path);
// The decoded text of that list, failing as loadFromDatabaseAsync does for a missing resource:
// for a reader that keeps the list it read from an asset shared by the resource database.
Engine::Async<std::shared_ptr<const Engine::TextAsset>> loadTextFromDatabaseAsync(std::string path);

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
