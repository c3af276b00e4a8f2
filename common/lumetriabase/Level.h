#pragma once

#include "common/LetterString.h"
#include "common/crosswordbase/Crossword.h"

#include <istream>
#include <string_view>
#include <vector>

namespace Korvalin::Common::LumetriaBase {

// One puzzle: the letters of the ring, the crossword and the hidden words (words the player
// may also compose, outside the grid). Saved progress refers to crossword words and hidden
// words by their index in file order.
class Level {
public:
    Level(LetterString letters, CrosswordBase::Crossword crossword, std::vector<LetterString> additionalWords)
        : letters_(std::move(letters)), crossword_(std::move(crossword)), additionalWords_(std::move(additionalWords)) {}

    const LetterString& getLetters() const { return letters_; }
    const CrosswordBase::Crossword& getCrossword() const { return crossword_; }
    const std::vector<LetterString>& getAdditionalWords() const { return additionalWords_; }

    // Reads the level format: "level", the version 1, the ring letters (the whole line), the
    // size, the word count, the word lines, the hidden-word count and one line per hidden word
    // (its text up to the first blank). Anything after that is not read. Throws FormatException.
    static Level load(std::istream& stream);
    static Level load(std::string_view bytes);

private:
    LetterString letters_;
    CrosswordBase::Crossword crossword_;
    std::vector<LetterString> additionalWords_;
};

} // namespace Korvalin::Common::LumetriaBase
