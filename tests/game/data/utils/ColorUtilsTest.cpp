/*
 * Checks the reading of hex colours: # and 3, 4, 6 or 8 digits give channels from 0 to 1. For
 * unreadable text tryParse gives an empty optional, while parse gives opaque black, so a caller
 * that must tell a failure from real black needs tryParse.
 */
#include "data/utils/ColorUtils.h"

#include <gtest/gtest.h>

#include <string>

using Engine::Color;
using Korvalin::Lumetria::Game::Utils::ColorUtils;

namespace {

void expectColor(const Color& actual, const Color& expected, const std::string& text) {
    SCOPED_TRACE(text);
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

TEST(ColorUtils, ReadsLongAndShortFormsInEitherCase) {
    struct Case {
        const char* text;
        Color color;
    };
    // In the short forms each digit is doubled, so 8 stands for hex 88, which is 136. Without
    // alpha digits the colour is opaque.
    const Case cases[] = {
        {"#86E28F", {134 / 255.0f, 226 / 255.0f, 143 / 255.0f, 1.0f}},
        {"#a349a4", {163 / 255.0f, 73 / 255.0f, 164 / 255.0f, 1.0f}},
        {"#88000080", {136 / 255.0f, 0.0f, 0.0f, 128 / 255.0f}},
        {"#F80", {1.0f, 136 / 255.0f, 0.0f, 1.0f}},
        {"#F808", {1.0f, 136 / 255.0f, 0.0f, 136 / 255.0f}},
        {"#000000", {0.0f, 0.0f, 0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        std::optional<Color> parsed = ColorUtils::tryParse(c.text);
        ASSERT_TRUE(parsed.has_value()) << c.text;
        expectColor(*parsed, c.color, c.text);
        expectColor(ColorUtils::parse(c.text), c.color, c.text);
    }
}

TEST(ColorUtils, UnreadableTextGivesOpaqueBlack) {
    // #12 456 and #+12 have an accepted length, so each character must be checked as well; a
    // number parser that skips blanks or takes a sign would let them through.
    for (const char* text : {"", "#", "86E28F", "#86E28", "#86E28F0", "#86E28F000", "#GG0000", "#12 456", "#+12",
                             "red", " #86E28F"}) {
        EXPECT_FALSE(ColorUtils::tryParse(text).has_value()) << text;
        expectColor(ColorUtils::parse(text), Color{0.0f, 0.0f, 0.0f, 1.0f}, text);
    }
}

} // namespace
