/*
 * Checks the general category lookup, the white space test and NFC normalization against
 * hand-picked code points and strings. The tests are independent and call static functions, so
 * nothing carries over between them.
 */
#include "engine/text/Unicode.h"

#include <gtest/gtest.h>

using Engine::Unicode;
using Category = Engine::Unicode::GeneralCategory;

TEST(Unicode, GeneralCategories) {
    // 0x110000 lies past the last code point U+10FFFF and has to yield Cn, like the unassigned
    // 0x0378.
    const std::pair<char32_t, Category> cases[] = {
        {U'a', Category::Ll},       {U'Й', Category::Lu},       {0x0306, Category::Mn}, {0x0903, Category::Mc},
        {0x20DD, Category::Me},     {U'7', Category::Nd},       {U' ', Category::Zs},   {0x0007, Category::Cc},
        {0x200D, Category::Cf},     {0xD800, Category::Cs},     {0xE000, Category::Co}, {0x0378, Category::Cn},
        {0x1F600, Category::So},    {0x1D400, Category::Lu},    {0x110000, Category::Cn},
    };
    for (auto [cp, category] : cases) {
        // Both sides go through getCategoryName, so a mismatch prints category names; the
        // std::string makes the comparison one of text.
        EXPECT_EQ(Unicode::getCategoryName(Unicode::getGeneralCategory(cp)), std::string(Unicode::getCategoryName(category)))
            << std::hex << static_cast<unsigned>(cp);
    }
    EXPECT_TRUE(Unicode::isCombiningMark(0x0306));
    EXPECT_FALSE(Unicode::isCombiningMark(U'и'));
}

TEST(Unicode, WhiteSpaceIsSeparatorsAndTheAsciiControls) {
    for (char32_t cp : {U' ', U'\t', U'\n', U'\r', U'\v', U'\f', char32_t{0x85}, char32_t{0xA0}, char32_t{0x2028},
                        char32_t{0x3000}}) {
        EXPECT_TRUE(Unicode::isWhiteSpace(cp)) << std::hex << static_cast<unsigned>(cp);
    }
    // U+200B and U+FEFF are format characters (Cf), not separators, and NUL is a control outside
    // the accepted set.
    for (char32_t cp : {U'a', char32_t{0x200B}, char32_t{0x0000}, char32_t{0xFEFF}}) {
        EXPECT_FALSE(Unicode::isWhiteSpace(cp)) << std::hex << static_cast<unsigned>(cp);
    }
}

TEST(Unicode, NfcComposesAndLeavesComposedTextAlone) {
    // U+0438 followed by the combining breve U+0306 becomes the single U+0439.
    EXPECT_EQ(Unicode::normalizeNfc("и\xCC\x86"), "й");
    EXPECT_EQ(Unicode::normalizeNfc("e\xCC\x81t\xC3\xA9"), "été");
    EXPECT_EQ(Unicode::normalizeNfc("plain"), "plain");
    EXPECT_TRUE(Unicode::isNfc("йод"));
    EXPECT_FALSE(Unicode::isNfc("и\xCC\x86од"));
    EXPECT_FALSE(Unicode::isNfc("\xFF")) << "ill-formed text is not normal";
    EXPECT_EQ(Unicode::normalizeNfc("a\xFF"), "a\xEF\xBF\xBD");
}
