/*
 * Checks how RichText::parse turns marked-up UTF-8 into one StyledChar per shown character, with
 * bold and colour set on it. The first flag makes it read tags, and the second is the bold state
 * the text starts with. The output vector is refilled by a call, not appended to, so a test can
 * reuse one.
 */
#include "engine/text/RichText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::RichText;
using Engine::StyledChar;

std::u32string codepoints(const std::vector<StyledChar>& chars) {
    std::u32string text;
    for (const auto& c : chars) text.push_back(c.codepoint);
    return text;
}

TEST(RichText, BoldAndColourTagsStyleTheirSpanAndNest) {
    std::vector<StyledChar> chars;
    RichText::parse("a<b>b<color=#FF000080>c</color>d</b>e", true, false, chars);
    ASSERT_EQ(codepoints(chars), U"abcde");
    EXPECT_FALSE(chars[0].isBold);
    EXPECT_TRUE(chars[1].isBold);
    EXPECT_TRUE(chars[2].isBold);
    EXPECT_TRUE(chars[2].hasColor);
    EXPECT_FLOAT_EQ(chars[2].color.r, 1.0f);
    // The last two digits are alpha: 0x80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(chars[2].color.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_FALSE(chars[3].hasColor);
    EXPECT_TRUE(chars[3].isBold);
    EXPECT_FALSE(chars[4].isBold);
}

TEST(RichText, TagsReadAsTheConsoleAndScreensWriteThem) {
    struct Case {
        const char* text;
        const char32_t* shown;
    };
    const Case cases[] = {
        {"<color=#49A477>Notification: </color>ok", U"Notification: ok"},
        {"<B>ID</B> 42", U"ID 42"},
        {"<i>x</i><size=10>y", U"xy"},
        {"a < b", U"a < b"},
        {"<color=red>x</color>", U"x"},
        {"Привет, <b>мир</b>", U"Привет, мир"},
    };
    std::vector<StyledChar> chars;
    for (const auto& c : cases) {
        RichText::parse(c.text, true, false, chars);
        EXPECT_EQ(codepoints(chars), c.shown) << c.text;
    }
    // A colour name is not understood, but its tag is still taken out of the text and the
    // character gets no colour of its own.
    RichText::parse("<color=red>x</color>", true, false, chars);
    EXPECT_FALSE(chars[0].hasColor);
}

TEST(RichText, PlainModeShowsTagsAsTyped) {
    std::vector<StyledChar> chars;
    RichText::parse("<b>x</b>", false, true, chars);
    EXPECT_EQ(codepoints(chars), U"<b>x</b>");
    EXPECT_TRUE(chars[0].isBold);
    EXPECT_EQ(RichText::stripTags("<b>x</b> < y"), "x < y");
}

TEST(RichText, InvalidUtf8ReadsAsReplacementCharacters) {
    std::vector<StyledChar> chars;
    // The literal is split because b is a hex digit, and \xFFb would be read as one escape.
    RichText::parse(std::string("a\xFF") + "b", true, false, chars);
    EXPECT_EQ(codepoints(chars), U"a\uFFFDb");
}

TEST(RichText, HexColoursNeedSixOrEightDigits) {
    Engine::Color color;
    EXPECT_TRUE(RichText::parseHexColor("#86E28F", color));
    EXPECT_NEAR(color.g, 0xE2 / 255.0f, 1e-6f);
    EXPECT_FLOAT_EQ(color.a, 1.0f);
    EXPECT_TRUE(RichText::parseHexColor("\"#00000000\"", color));
    EXPECT_FLOAT_EQ(color.a, 0.0f);
    // Three or seven digits, a missing # and letters beyond F are refused.
    for (const char* bad : {"#FFF", "86E28F", "#GG0000", "#1234567", ""}) EXPECT_FALSE(RichText::parseHexColor(bad, color)) << bad;
}

} // namespace
