#pragma once

#include "common/Size2I.h"
#include "common/crosswordbase/Word.h"

#include <istream>
#include <string_view>
#include <vector>

namespace Korvalin::Common::CrosswordBase {

// A small crossword: its grid size and its words in file order. A word's index in that order
// is how saved progress refers to it, so the order is part of the content.
class Crossword {
public:
    Crossword(Size2I size, std::vector<Word> words) : size_(size), words_(std::move(words)) {}

    Size2I getSize() const { return size_; }
    const std::vector<Word>& getWords() const { return words_; }

    // Reads the crossword format: "crossword", the version 1, the size "width height", the
    // word count and one "word x y direction order" line per word. Throws FormatException.
    static Crossword load(std::istream& stream);
    static Crossword load(std::string_view bytes);

private:
    Size2I size_;
    std::vector<Word> words_;
};

} // namespace Korvalin::Common::CrosswordBase
