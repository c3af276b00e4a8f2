/*
 * Checks the measuring, wrapping and placing of styled text. Strings go through RichText::parse
 * and then markBreaks, and the marked characters go on to measure, layout or fitFontSize;
 * prepare() keeps that order for the tests. Widths are compared with other measured widths or a
 * given box, and heights with lineHeight, so exact glyph sizes are not written down.
 */
#include "engine/text/TextLayout.h"

#include "engine/core/Host.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using Engine::StyledChar;
using Engine::TextLayout;

constexpr float unlimited = std::numeric_limits<float>::infinity();

std::vector<StyledChar> prepare(const std::string& text) {
    std::vector<StyledChar> chars;
    Engine::RichText::parse(text, true, false, chars);
    TextLayout::markBreaks(chars);
    return chars;
}

TextLayout::Measure measure(const std::string& text, float wrapWidth = unlimited, TextLayout::Settings settings = {}) {
    return TextLayout::measure(prepare(text), settings, wrapWidth);
}

TEST(TextLayout, UsesTheDejaVuFonts) {
    Engine::Host host;
    auto& library = Engine::FontLibrary::get();
    EXPECT_FALSE(library.font(Engine::FontStyle::regular).isFallback());
    EXPECT_FALSE(library.font(Engine::FontStyle::bold).isFallback());
    // DejaVu Sans: 2048 units per em; the bold face is wider.
    EXPECT_EQ(library.font(Engine::FontStyle::regular).getUnitsPerEm(), 2048);
    EXPECT_GT(measure("<b>Settings</b>").width, measure("Settings").width);
}

TEST(TextLayout, WidthGrowsWithTheTextInLatinAndCyrillic) {
    Engine::Host host;
    EXPECT_GT(measure("Play now").width, measure("Play").width);
    EXPECT_GT(measure("Игра дня").width, measure("Игра").width);
    EXPECT_GT(measure("Ж").width, 0.0f);
    // Proportional to the size, and the same every time.
    TextLayout::Settings big;
    // 72 is twice the default size of 36, hence the factor of 2 below.
    big.fontSize = 72.0f;
    EXPECT_NEAR(measure("Слово", unlimited, big).width, 2.0f * measure("Слово").width, 0.01f);
    EXPECT_EQ(measure("Слово").width, measure("Слово").width);
}

TEST(TextLayout, WrapsAtTheWidthLimitBetweenWords) {
    Engine::Host host;
    auto one = measure("alpha beta gamma delta");
    EXPECT_EQ(one.lineCount, 1);
    // One unit of slack keeps rounding from pushing the second word down. "alpha beta" fits and a
    // third word does not, which gives two lines.
    float limit = measure("alpha beta").width + 1.0f;
    auto wrapped = measure("alpha beta alpha beta", limit);
    EXPECT_EQ(wrapped.lineCount, 2);
    EXPECT_LE(wrapped.width, limit);
    EXPECT_FALSE(wrapped.isWordBroken);
    EXPECT_NEAR(wrapped.height, 2.0f * TextLayout::lineHeight(36.0f), 0.01f);
    // Trailing spaces do not count.
    EXPECT_NEAR(measure("alpha   ").width, measure("alpha").width, 0.001f);
}

TEST(TextLayout, AWordWiderThanTheLineIsCut) {
    Engine::Host host;
    // With room for abc, ten letters need several lines; the test asks for at least three, because
    // narrow letters such as f, i and j let more fit on a line.
    float limit = measure("abc").width;
    auto m = measure("abcdefghij", limit);
    EXPECT_TRUE(m.isWordBroken);
    EXPECT_GE(m.lineCount, 3);
    EXPECT_LE(m.width, limit + 0.001f);
}

TEST(TextLayout, LineBreaksAndSpacingsSetTheHeight) {
    Engine::Host host;
    float line = TextLayout::lineHeight(36.0f);
    // Spacing is in hundredths of the font size. A lineSpacing of 50 at size 36 adds 18 for the
    // one break between two lines, and a paragraphSpacing of 100 adds 36 at each of two breaks, 72
    // in all. A trailing line break opens a second line.
    struct Case {
        const char* text;
        float lineSpacing;
        float paragraphSpacing;
        float expected;
    };
    const Case cases[] = {
        {"", 0, 0, 0},
        {"one", 0, 0, line},
        {"one\ntwo", 0, 0, 2 * line},
        {"one\n", 0, 0, 2 * line},
        {"one\ntwo", 50, 0, 2 * line + 18},
        {"one\ntwo", -50, 0, 2 * line - 18},
        {"one\ntwo\nthree", 0, 100, 3 * line + 2 * 36},
    };
    for (const auto& c : cases) {
        TextLayout::Settings settings;
        settings.lineSpacing = c.lineSpacing;
        settings.paragraphSpacing = c.paragraphSpacing;
        EXPECT_NEAR(measure(c.text, unlimited, settings).height, c.expected, 0.01f) << c.text;
    }
}

TEST(TextLayout, CharacterSpacingWidensEveryGap) {
    Engine::Host host;
    TextLayout::Settings spaced;
    spaced.characterSpacing = 10.0f; // a tenth of an em
    // Four letters have three gaps of 36 * 10 / 100 = 3.6 each, so 10.8 is added and nothing after
    // the last letter.
    EXPECT_NEAR(measure("ABCD", unlimited, spaced).width, measure("ABCD").width + 3 * 3.6f, 0.01f);
}

TEST(TextLayout, AlignsLinesAndPlacesGlyphsInTheBox) {
    Engine::Host host;
    auto chars = prepare("ab\nabcd");
    TextLayout::Settings settings;
    settings.horizontalAlignment = TextLayout::HorizontalAlignment::right;
    settings.verticalAlignment = TextLayout::VerticalAlignment::bottom;
    TextLayout::Result result;
    TextLayout::layout(chars, settings, 400.0f, 300.0f, result);
    ASSERT_EQ(result.lines.size(), 2u);
    EXPECT_EQ(result.glyphs.size(), 6u);
    for (const auto& line : result.lines) EXPECT_NEAR(line.x + line.width, 400.0f, 0.01f);
    // What lineHeight leaves below the ascender is the descent, so the last baseline sits that far
    // above the bottom edge at 300.
    float descent = TextLayout::lineHeight(36.0f) - TextLayout::ascender(36.0f);
    EXPECT_NEAR(result.lines[1].baseline, 300.0f - descent, 0.01f);
    EXPECT_LT(result.glyphs[0].x, result.glyphs[1].x);
}

TEST(TextLayout, FitsTheLargestSizeThatHoldsTheText) {
    Engine::Host host;
    auto chars = prepare("A rather long caption for a small button");
    TextLayout::Settings settings;
    float size = TextLayout::fitFontSize(chars, settings, 300.0f, 60.0f, 10.0f, 80.0f);
    EXPECT_LT(size, 80.0f);
    EXPECT_GE(size, 10.0f);
    settings.fontSize = size;
    auto fitting = TextLayout::measure(chars, settings, 300.0f);
    EXPECT_LE(fitting.height, 60.001f);
    // A size just 0.01 larger must overflow the height or break a word, which shows the result is
    // the largest fit and not merely one that fits.
    settings.fontSize = size + 0.01f;
    auto larger = TextLayout::measure(chars, settings, 300.0f);
    EXPECT_TRUE(larger.height > 60.001f || larger.isWordBroken);
    // The result stays within the given range: short text gets the upper bound 40, and a box too
    // small for the smallest size gets the lower bound 10, so a caller can still see text
    // overflow.
    EXPECT_EQ(TextLayout::fitFontSize(prepare("Ok"), settings, 300.0f, 60.0f, 10.0f, 40.0f), 40.0f);
    EXPECT_EQ(TextLayout::fitFontSize(chars, settings, 10.0f, 5.0f, 10.0f, 40.0f), 10.0f);
}

} // namespace
