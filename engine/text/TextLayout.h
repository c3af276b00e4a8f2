#pragma once

#include "engine/core/Math.h"
#include "engine/text/StyledChar.h"

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace Engine {

// Lays a text out the way the window draws it: lines broken at the opportunities ICU's line
// breaker gives (a word longer than the line breaks between letters), glyph advances from the
// DejaVu fonts, spacing, alignment in a box. Sizes are in canvas units; a font size is the
// em size. Spacings are in hundredths of an em, as the game's text styles give them; line and
// paragraph spacing may be negative.
class TextLayout {
public:
    enum class HorizontalAlignment : std::uint8_t { left, center, right };
    enum class VerticalAlignment : std::uint8_t { top, middle, bottom };

    struct Settings {
        float fontSize = 36.0f;
        float characterSpacing = 0.0f;
        float lineSpacing = 0.0f;
        float paragraphSpacing = 0.0f;
        bool isWordWrapping = true;
        HorizontalAlignment horizontalAlignment = HorizontalAlignment::left;
        VerticalAlignment verticalAlignment = VerticalAlignment::top;
    };

    // A drawn glyph: x from the box's left edge, baseline from its top edge, downwards.
    struct Glyph {
        char32_t codepoint = 0;
        bool isBold = false;
        bool hasColor = false;
        Color color{};
        float x = 0.0f;
        float baseline = 0.0f;
        float advance = 0.0f;
    };

    struct Line {
        std::uint32_t firstGlyph = 0;
        std::uint32_t glyphCount = 0;
        float x = 0.0f;
        float width = 0.0f;
        float baseline = 0.0f;
    };

    struct Measure {
        float width = 0.0f;
        float height = 0.0f;
        int lineCount = 0;
        // A word had to be cut because it is wider than the line.
        bool isWordBroken = false;
    };

    struct Result {
        // From the scene tree's pool, like the styled text.
        std::vector<Glyph, BlockAllocator<Glyph>> glyphs;
        std::vector<Line, BlockAllocator<Line>> lines;
        float fontSize = 0.0f;
        Measure measure;
    };

    // Marks where lines may break (ICU's line rules); parse with RichText first.
    static void markBreaks(std::span<StyledChar> chars);

    // Width (widest line, trailing spaces excluded) and height of the text wrapped at
    // wrapWidth (no wrapping when wrapping is off or wrapWidth is infinite). No allocation.
    static Measure measure(std::span<const StyledChar> chars, const Settings& settings, float wrapWidth);
    // Full layout in a box of boxWidth x boxHeight; out is reused.
    static void layout(std::span<const StyledChar> chars, const Settings& settings, float boxWidth, float boxHeight,
                       Result& out);
    // The largest size in [minSize, maxSize] (to 0.01) at which the text fits the box without
    // cutting a word; minSize when none fits.
    static float fitFontSize(std::span<const StyledChar> chars, Settings settings, float boxWidth, float boxHeight,
                             float minSize, float maxSize);

    // Font metrics at a size, in canvas units.
    static float lineHeight(float fontSize);
    static float ascender(float fontSize);
};

} // namespace Engine
