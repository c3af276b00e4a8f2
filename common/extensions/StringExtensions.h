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

    // The text with every control character (C0, DEL and the C1 controls U+0080 to U+009F) a
    // blank; every other byte stands as it is. For texts from the network or a player, before
    // they reach a file, a log line or the log server.
    static std::string replaceControlCharacters(std::string_view self);
    static bool holdsControlCharacter(std::string_view self);
    // At most maxBytes of the text, cut where a letter ends.
    static std::string_view truncateToLetters(std::string_view self, std::size_t maxBytes);
};

} // namespace Korvalin::Common::Extensions
