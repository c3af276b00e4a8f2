/*
 * Breaks styled characters into lines and turns those lines into a size or into placed glyphs.
 * markBreaks sets the break flags first; breakLines then reads them and hands each finished line
 * to a callback, which measure uses to add up a size and layout uses to place glyphs. Both break
 * the text with the same rules, so the measured height matches the lines that are placed.
 * fitFontSize repeats measure at different sizes. The flags do not depend on the font size, so one
 * marking serves all these calls.
 */
#include "engine/text/TextLayout.h"

#include "engine/core/Log.h"
#include "engine/text/FontLibrary.h"

#include <unicode/brkiter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

namespace Engine {
namespace {

// Slack for float rounding, so that text measured at exactly the box's size still fits it.
constexpr float epsilon = 0.001f;

// The no-break space U+00A0 is not in this list, so it counts as ink: it gets a glyph and is not
// trimmed at a line's end.
bool isSpace(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == 0x3000; }

struct Metrics {
    const Font* regular;
    const Font* bold;
    float regularScale;
    float boldScale;
    float spacing;

    explicit Metrics(const TextLayout::Settings& settings) {
        auto& library = FontLibrary::get();
        regular = &library.font(FontStyle::regular);
        bold = &library.font(FontStyle::bold);
        regularScale = settings.fontSize / static_cast<float>(regular->getUnitsPerEm());
        boldScale = settings.fontSize / static_cast<float>(bold->getUnitsPerEm());
        // Hundredths of an em to canvas units: 5 at font size 40 gives 2.
        spacing = settings.characterSpacing * 0.01f * settings.fontSize;
    }

    float advance(const StyledChar& c) const {
        // A tab is as wide as four spaces of the same weight wherever it stands; there are no tab
        // stops.
        if (c.codepoint == U'\t') return advance(StyledChar{U' ', c.isBold, false, false, {}}) * 4.0f;
        return c.isBold ? static_cast<float>(bold->getAdvance(c.codepoint)) * boldScale
                        : static_cast<float>(regular->getAdvance(c.codepoint)) * regularScale;
    }
};

// Greedy line breaking; onLine(start, end, width) gets each line's characters (the '\n' that
// ends a paragraph excluded) and its width without trailing spaces.
template <typename OnLine>
bool breakLines(std::span<const StyledChar> chars, const Metrics& metrics, float wrapWidth, bool isWrapping, OnLine&& onLine) {
    bool isWordBroken = false;
    std::size_t n = chars.size();
    std::size_t lineStart = 0;
    // 0 means no break seen yet on this line. A break is recorded only past lineStart, so index 0
    // can't be a real one.
    std::size_t lastBreak = 0;
    float pen = 0.0f;
    // pen is where the next character starts, spacing included; inkEnd is where the last non-space
    // character ends.
    float inkEnd = 0.0f;
    auto emit = [&](std::size_t end) { onLine(lineStart, end, inkEnd); };
    for (std::size_t i = 0; i < n; ++i) {
        const StyledChar& c = chars[i];
        if (c.codepoint == U'\n') {
            emit(i);
            lineStart = i + 1;
            lastBreak = 0;
            pen = 0.0f;
            inkEnd = 0.0f;
            continue;
        }
        if (i > lineStart && c.canBreakBefore) lastBreak = i;
        float advance = metrics.advance(c);
        bool space = isSpace(c.codepoint);
        // A space never triggers a wrap, so trailing spaces may hang past the edge. The first
        // character of a line stays even when it is too wide, so each line takes at least one and
        // the loop ends. With a width of 10 and letters of 4 without spacing, the third would
        // reach 12 and is moved down.
        if (isWrapping && !space && i > lineStart && pen + advance > wrapWidth + epsilon) {
            std::size_t next = lastBreak > lineStart ? lastBreak : i;
            // The line has no break opportunity, so the word is cut before character i.
            if (next == i && lastBreak <= lineStart) isWordBroken = true;
            if (next <= lineStart) next = i;
            // Width of the kept part, trailing spaces excluded.
            float width = 0.0f;
            // inkEnd may already cover characters past the break, so the kept ones are added up
            // again.
            float x = 0.0f;
            for (std::size_t k = lineStart; k < next; ++k) {
                float a = metrics.advance(chars[k]);
                if (!isSpace(chars[k].codepoint)) width = x + a;
                x += a + metrics.spacing;
            }
            inkEnd = width;
            emit(next);
            lineStart = next;
            lastBreak = 0;
            pen = 0.0f;
            inkEnd = 0.0f;
            // The loop's increment brings i back to next, so the characters moved down are
            // measured again from the new line's start.
            i = next - 1;
            continue;
        }
        if (!space) inkEnd = pen + advance;
        pen += advance + metrics.spacing;
    }
    // A text that ends in a line feed gets an empty last line here; an empty text gets no line at
    // all.
    if (n > 0) emit(n);
    return isWordBroken;
}

// Tells a new paragraph (1) from a wrapped line or the text's first line (0), so that paragraph
// spacing is added only after a line feed.
std::size_t paragraphBreaksBefore(std::span<const StyledChar> chars, std::size_t start) {
    return start > 0 && chars[start - 1].codepoint == U'\n' ? 1 : 0;
}

} // namespace

// Uses the regular font even for bold text, so the distance between lines does not change with the
// weights in them.
float TextLayout::lineHeight(float fontSize) {
    const Font& font = FontLibrary::get().font(FontStyle::regular);
    return static_cast<float>(font.getLineHeight()) * fontSize / static_cast<float>(font.getUnitsPerEm());
}

float TextLayout::ascender(float fontSize) {
    const Font& font = FontLibrary::get().font(FontStyle::regular);
    return static_cast<float>(font.getAscender()) * fontSize / static_cast<float>(font.getUnitsPerEm());
}

void TextLayout::markBreaks(std::span<StyledChar> chars) {
    // Old marks are cleared before the early return, so a reused buffer keeps none.
    for (auto& c : chars) c.canBreakBefore = false;
    if (chars.size() < 2) return;
    icu::UnicodeString text;
    // ICU reports offsets in UTF-16 units, so this maps each unit to its character. U+1F600
    // followed by a letter gives 0, 0, 1 and a closing 2: a break at unit 2 lands on character 1.
    std::vector<std::int32_t> charAt;
    charAt.reserve(chars.size() * 2 + 1);
    for (std::size_t i = 0; i < chars.size(); ++i) {
        std::int32_t before = text.length();
        text.append(static_cast<UChar32>(chars[i].codepoint));
        for (std::int32_t k = before; k < text.length(); ++k) charAt.push_back(static_cast<std::int32_t>(i));
    }
    charAt.push_back(static_cast<std::int32_t>(chars.size()));
    // Built on the first call that gets here and kept for later ones, so a failure is logged once
    // and the fallback below then serves every call.
    static std::unique_ptr<icu::BreakIterator> breaker = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> it(icu::BreakIterator::createLineInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) {
            Log::error("Engine.TextLayout: ICU line breaker unavailable; lines break at spaces only");
            it.reset();
        }
        return it;
    }();
    if (!breaker) {
        for (std::size_t i = 1; i < chars.size(); ++i) {
            chars[i].canBreakBefore = isSpace(chars[i - 1].codepoint) && !isSpace(chars[i].codepoint);
        }
        return;
    }
    breaker->setText(text);
    for (std::int32_t b = breaker->next(); b != icu::BreakIterator::DONE; b = breaker->next()) {
        // The end of the text is reported as a boundary too, but no character follows it.
        if (b <= 0 || b >= text.length()) continue;
        auto index = static_cast<std::size_t>(charAt[static_cast<std::size_t>(b)]);
        if (index < chars.size()) chars[index].canBreakBefore = true;
    }
}

TextLayout::Measure TextLayout::measure(std::span<const StyledChar> chars, const Settings& settings, float wrapWidth) {
    Metrics metrics(settings);
    Measure result;
    std::size_t paragraphs = 0;
    result.isWordBroken = breakLines(chars, metrics, wrapWidth, settings.isWordWrapping && std::isfinite(wrapWidth),
                                     [&](std::size_t start, std::size_t, float width) {
                                         result.width = std::max(result.width, width);
                                         paragraphs += paragraphBreaksBefore(chars, start);
                                         ++result.lineCount;
                                     });
    if (result.lineCount > 0) {
        float n = static_cast<float>(result.lineCount);
        float extraLine = settings.lineSpacing * 0.01f * settings.fontSize;
        float extraParagraph = settings.paragraphSpacing * 0.01f * settings.fontSize;
        // There is one gap fewer than lines: three lines of height 46 with -4 per gap give 138 - 8
        // = 130. Negative spacings could take the sum below zero, hence the clamp.
        result.height = std::max(0.0f, n * lineHeight(settings.fontSize) + (n - 1.0f) * extraLine +
                                           static_cast<float>(paragraphs) * extraParagraph);
    }
    return result;
}

void TextLayout::layout(std::span<const StyledChar> chars, const Settings& settings, float boxWidth, float boxHeight,
                        Result& out) {
    out.glyphs.clear();
    out.lines.clear();
    out.fontSize = settings.fontSize;
    // Vertical alignment needs the whole height before the first line can be placed, so the lines
    // are broken twice: once here and once below.
    out.measure = measure(chars, settings, boxWidth);
    Metrics metrics(settings);
    float lineStep = lineHeight(settings.fontSize) + settings.lineSpacing * 0.01f * settings.fontSize;
    float paragraphExtra = settings.paragraphSpacing * 0.01f * settings.fontSize;
    float top = 0.0f;
    // Text taller than the box gives a negative top: 130 in a box of 100 starts at -15 and spills
    // evenly at both ends.
    if (settings.verticalAlignment == VerticalAlignment::middle) top = (boxHeight - out.measure.height) * 0.5f;
    if (settings.verticalAlignment == VerticalAlignment::bottom) top = boxHeight - out.measure.height;
    float baseline = top + ascender(settings.fontSize);
    bool isFirst = true;
    breakLines(chars, metrics, boxWidth, settings.isWordWrapping && std::isfinite(boxWidth),
               [&](std::size_t start, std::size_t end, float width) {
                   if (!isFirst) baseline += lineStep + static_cast<float>(paragraphBreaksBefore(chars, start)) * paragraphExtra;
                   isFirst = false;
                   Line line;
                   line.firstGlyph = static_cast<std::uint32_t>(out.glyphs.size());
                   line.width = width;
                   line.baseline = baseline;
                   // An infinite width has no centre or right edge, so x stays 0.
                   if (std::isfinite(boxWidth)) {
                       if (settings.horizontalAlignment == HorizontalAlignment::center) line.x = (boxWidth - width) * 0.5f;
                       if (settings.horizontalAlignment == HorizontalAlignment::right) line.x = boxWidth - width;
                   }
                   // A wrapped line starts at its first non-space character.
                   std::size_t k = start;
                   // Spaces that open a paragraph are kept as its indentation.
                   if (start > 0 && chars[start - 1].codepoint != U'\n') {
                       while (k < end && isSpace(chars[k].codepoint)) ++k;
                   }
                   float x = line.x;
                   for (; k < end; ++k) {
                       const StyledChar& c = chars[k];
                       float advance = metrics.advance(c);
                       // Spaces move x but leave no glyph, so a line of spaces has a glyphCount of
                       // 0.
                       if (!isSpace(c.codepoint)) {
                           out.glyphs.push_back({c.codepoint, c.isBold, c.hasColor, c.color, x, baseline, advance});
                       }
                       x += advance + metrics.spacing;
                   }
                   line.glyphCount = static_cast<std::uint32_t>(out.glyphs.size()) - line.firstGlyph;
                   out.lines.push_back(line);
               });
}

float TextLayout::fitFontSize(std::span<const StyledChar> chars, Settings settings, float boxWidth, float boxHeight,
                              float minSize, float maxSize) {
    if (maxSize < minSize) maxSize = minSize;
    auto fits = [&](float size) {
        settings.fontSize = size;
        Measure m = measure(chars, settings, boxWidth);
        // Without wrapping the widest line is checked against the box; with wrapping the cut-word
        // flag decides instead.
        bool isWidthOk = settings.isWordWrapping || m.width <= boxWidth + epsilon;
        return !m.isWordBroken && isWidthOk && m.height <= boxHeight + epsilon;
    };
    if (fits(maxSize)) return maxSize;
    // Bisects in whole hundredths, rounded inwards to stay in the range. For 10 to 20 it searches
    // 1000 to 2000 and tries 1500 first; if that fits, it goes on from 1501. This relies on
    // smaller sizes fitting whenever a larger one does.
    auto lo = static_cast<long>(std::ceil(minSize * 100.0f));
    auto hi = static_cast<long>(std::floor(maxSize * 100.0f));
    long best = -1;
    while (lo <= hi) {
        long mid = lo + (hi - lo) / 2;
        if (fits(static_cast<float>(mid) / 100.0f)) {
            best = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    return best >= 0 ? static_cast<float>(best) / 100.0f : minSize;
}

} // namespace Engine
