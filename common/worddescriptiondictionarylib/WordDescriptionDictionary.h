#pragma once

#include "common/LetterString.h"

#include <istream>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Korvalin::Common::WordDescriptionDictionaryLib {

// The meanings of a language's words, for the game's word-meaning window. Words are stored
// lower-cased; lookups take the word as given.
class WordDescriptionDictionary {
public:
    // Reads "word=meaning" lines: blank lines and lines without a word and a meaning are
    // skipped; "=" signs before the word and right after it are passed over and the meaning is
    // the rest of the line (it may hold "="); word and meaning are trimmed, the word lower-cased
    // by the device culture. A word given twice fails the load (FormatException).
    static WordDescriptionDictionary load(std::istream& stream);
    static WordDescriptionDictionary load(std::string_view bytes);

    // True with the meaning when the word is present as given (no case change).
    bool tryGetWordDescription(const LetterString& word, std::string& description) const;
    const std::unordered_map<LetterString, std::string>& getWords() const { return words_; }

private:
    WordDescriptionDictionary() = default;

    std::unordered_map<LetterString, std::string> words_;
};

} // namespace Korvalin::Common::WordDescriptionDictionaryLib
