/*
 * Checks a decimal held as a whole number and a count of decimals, so 1.50 is 150 with scale 2.
 * Text keeps its trailing zeros through parsing and printing, while comparison goes by value
 * alone.
 */
#include "data/types/Decimal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using Korvalin::Lumetria::Game::Types::Decimal;

TEST(Decimal, KeepsItsStoredDecimalsInItsText) {
    struct Case {
        std::string text;
        std::string separator;
        std::string dotForm;
        std::string commaForm;
    };
    // The last separator is a no-break space of two bytes, so a separator may be longer than one
    // char. Its literal is split because the digits 99 would otherwise be read as part of the hex
    // escape.
    const std::vector<Case> cases{
        {"120", ".", "120", "120"},       {"1.50", ".", "1.50", "1,50"},     {"1,50", ",", "1.50", "1,50"},
        {"-0.05", ".", "-0.05", "-0,05"}, {" 3.141 ", ".", "3.141", "3,141"}, {"+7.0", ".", "7.0", "7,0"},
        {".5", ".", "0.5", "0,5"},        {"0.000", ".", "0.000", "0,000"},
        {"12\xC2\xA0" "99", "\xC2\xA0", "12.99", "12,99"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        auto value = Decimal::parse(c.text, c.separator);
        ASSERT_TRUE(value);
        EXPECT_EQ(value->toString(), c.dotForm);
        EXPECT_EQ(value->toString(","), c.commaForm);
    }
    EXPECT_EQ(Decimal(120).toString(), "120");
    EXPECT_EQ(Decimal(-45).toString(), "-45");
    EXPECT_EQ(Decimal::fromUnscaled(5, 3)->toString(), "0.005");
    // INT64_MIN has no positive counterpart in 64 bits, so the sign cannot be split off by simply
    // negating the value.
    EXPECT_EQ(Decimal::fromUnscaled(INT64_MIN, 0)->toString(), "-9223372036854775808");
}

TEST(Decimal, RefusesWhatIsNoPlainDecimal) {
    // The last text has 19 digits and is refused although its value would fit in 64 bits.
    for (const std::string text : {"", "-", ".", "1.", "1.2.3", "1,5", "1e3", "1 000", "abc", "0x10", "1234567890123456789"}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(Decimal::parse(text));
    }
    EXPECT_FALSE(Decimal::fromUnscaled(1, 19));
    EXPECT_FALSE(Decimal::fromUnscaled(1, -1));
}

TEST(Decimal, ComparesByValueWhateverItsScale) {
    EXPECT_EQ(*Decimal::parse("1.5"), *Decimal::parse("1.50"));
    EXPECT_EQ(Decimal(120), *Decimal::parse("120.00"));
    EXPECT_LT(*Decimal::parse("0.99"), Decimal(1));
    // With two decimals these are -50 and -55, so the shorter text is the greater value.
    EXPECT_GT(*Decimal::parse("-0.5"), *Decimal::parse("-0.55"));
    EXPECT_EQ(Decimal::parse("1.50")->getScale(), 2);
    EXPECT_EQ(Decimal::parse("1.50")->getUnscaled(), 150);
}
