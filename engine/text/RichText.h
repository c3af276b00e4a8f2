#pragma once

#include "engine/text/StyledChar.h"

#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// Reads the rich-text tags the game's texts use: <b>...</b> and <color=#RRGGBB[AA]>...</color>
// (nested, case-insensitive names). Any other complete tag is dropped; a "<" with no later ">"
// stays as text. Invalid UTF-8 reads as U+FFFD.
class RichText {
public:
    // Appends the styled code points of text to out (cleared first).
    template <typename Allocator>
    static void parse(std::string_view text, bool isRichText, bool isBaseBold, std::vector<StyledChar, Allocator>& out);
    // The text without its tags, as parse would show it.
    static std::string stripTags(std::string_view text);
    // "#RRGGBB" or "#RRGGBBAA"; false for anything else.
    static bool parseHexColor(std::string_view text, Color& color);
};

extern template void RichText::parse(std::string_view, bool, bool, std::vector<StyledChar>&);
extern template void RichText::parse(std::string_view, bool, bool, StyledText&);

} // namespace Engine
