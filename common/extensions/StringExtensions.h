#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalin::Common::Extensions {

// How a word is cut into the letters that fill the grid's cells and the ring's buttons: a
// letter is one base character with the combining marks (Mn, Mc, Me) that directly follow it.
// A base that is itself a mark, a control (Cc), a format character (Cf), a lone surrogate, an
// unassigned code point (Cn) or an ill-formed UTF-8 sequence takes no marks: it is a letter of
// its own, and so is each mark after it. Nothing else is grouped (CR LF is two letters).
struct StringExtensions {
    // The letters in order; an empty text gives none. Concatenated they give the text back.
    static std::vector<std::string> toLettersArray(std::string_view self);
    // The byte offset where each letter ends, in order.
    static std::vector<std::uint32_t> toLetterEnds(std::string_view self);

    // The text without white space (Unicode's, as Engine::Unicode::isWhiteSpace) at either end.
    static std::string_view trim(std::string_view self);
};

} // namespace Korvalin::Common::Extensions
