/*
 * Exercises the UTF-8 decoder, the encoder and the whole-string helpers. The decoder takes one
 * step from offset 0 over a table of sequences, the helpers run on short literals, and the encoder
 * is checked by decoding what it wrote.
 */
#include "engine/text/Utf8.h"

#include <gtest/gtest.h>

#include <string>

using Engine::Utf8;

TEST(Utf8, StepsThroughWellAndIllFormedSequences) {
    struct Case {
        const char* name;
        std::string bytes;
        char32_t codePoint;
        std::size_t length;
        bool isIllFormed;
    };
    // An ill-formed step yields U+FFFD and consumes the bytes that still formed a valid prefix: E2
    // 82 takes 2, while E0 80 80 takes 1, because 80 cannot follow E0.
    const Case cases[] = {
        {"ascii", "a", U'a', 1, false},
        {"two bytes", "й", 0x0439, 2, false},
        {"three bytes", "€", 0x20AC, 3, false},
        {"four bytes", "\xF0\x9F\x98\x80", 0x1F600, 4, false},
        {"encoded lone surrogate", "\xED\xA0\x80", 0xD800, 3, false},
        {"overlong", "\xC0\x80", 0xFFFD, 1, true},
        {"overlong three", "\xE0\x80\x80", 0xFFFD, 1, true},
        {"stray continuation", "\x80", 0xFFFD, 1, true},
        {"truncated", "\xE2\x82", 0xFFFD, 2, true},
        {"past U+10FFFF", "\xF4\x90\x80\x80", 0xFFFD, 1, true},
        {"broken in the middle", "\xF0\x9F" "a", 0xFFFD, 2, true},
    };
    for (const auto& c : cases) {
        auto step = Utf8::next(c.bytes, 0);
        EXPECT_EQ(step.codePoint, c.codePoint) << c.name;
        EXPECT_EQ(step.length, c.length) << c.name;
        EXPECT_EQ(step.isIllFormed, c.isIllFormed) << c.name;
    }
}

TEST(Utf8, SanitizeReplacesWhatIsNotText) {
    EXPECT_EQ(Utf8::sanitize("окно"), "окно");
    EXPECT_EQ(Utf8::sanitize("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
    // next() decodes this surrogate as U+D800 with length 3, but sanitize replaces the three bytes
    // with one U+FFFD and isValid refuses them.
    EXPECT_EQ(Utf8::sanitize("\xED\xA0\x80"), "\xEF\xBF\xBD");
    EXPECT_TRUE(Utf8::isValid("€😀"));
    EXPECT_FALSE(Utf8::isValid("\xED\xA0\x80"));
    // The letter, its combining breve and the emoji count as one each.
    EXPECT_EQ(Utf8::countCodePoints("и\xCC\x86😀"), 3u);
    EXPECT_EQ(Utf8::skipByteOrderMark("\xEF\xBB\xBFlevel"), "level");
    EXPECT_EQ(Utf8::skipByteOrderMark("level"), "level");
}

TEST(Utf8, AppendEncodesEveryRange) {
    for (char32_t cp : {char32_t{0x41}, char32_t{0x439}, char32_t{0x20AC}, char32_t{0x1F600}, char32_t{0x10FFFF}}) {
        std::string out;
        Utf8::append(out, cp);
        auto step = Utf8::next(out, 0);
        EXPECT_EQ(step.codePoint, cp);
        // Equal lengths show that append wrote one sequence and nothing after it.
        EXPECT_EQ(step.length, out.size());
    }
}
