#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// UTF-8 walking for text that comes from files and players: every piece of game text is UTF-8,
// and readers must survive bytes that are not.
class Utf8 {
public:
    // One step through a text. A well-formed sequence gives its code point; an encoded surrogate
    // (three bytes from ED A0 80 to ED BF BF) gives the surrogate's value, since that is how a
    // lone surrogate reaches UTF-8; any other ill-formed sequence gives isIllFormed with the
    // length of its maximal subpart, so no byte is read twice and none is skipped.
    struct Step {
        char32_t codePoint = 0;
        std::size_t length = 0;
        bool isIllFormed = false;
    };

    // Decodes at offset, which must lie before the end of the text.
    static Step next(std::string_view text, std::size_t offset);
    static void append(std::string& out, char32_t codePoint);
    static bool isValid(std::string_view text);
    // The text with each ill-formed sequence and each encoded surrogate replaced by U+FFFD.
    static std::string sanitize(std::string_view text);
    static std::size_t countCodePoints(std::string_view text);
    // The text without a leading byte-order mark.
    static std::string_view skipByteOrderMark(std::string_view text);
};

} // namespace Engine
