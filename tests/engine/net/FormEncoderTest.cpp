/*
 * Pins the exact text the form encoder writes: names and values are percent-escaped byte by byte
 * with lowercase hex digits, and fields are joined in the order given. A table covers single
 * values, while separate tests cover several fields and none.
 */
#include "engine/net/FormEncoder.h"
#include "support/CaseNames.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

struct Case {
    const char* name;
    const char* value;
    const char* encoded;
};

// GoogleTest finds this overload by argument lookup and prints the escaped text, so raw control
// bytes stay out of its messages.
void PrintTo(const Case& c, std::ostream* out) { *out << '"' << c.encoded << '"'; }

class FormEncoderValue : public ::testing::TestWithParam<Case> {};

TEST_P(FormEncoderValue, WritesTheExactBytes) {
    // One field gives no separator: the value "a b" becomes "k=a%20b".
    EXPECT_EQ(Engine::FormEncoder::encode({{"k", GetParam().value}}), std::string("k=") + GetParam().encoded);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FormEncoderValue,
    ::testing::Values(Case{"Space", "a b", "a%20b"}, Case{"At", "user@mail", "user%40mail"}, Case{"Equals", "a=b", "a%3db"},
                      Case{"Plus", "1+1", "1%2b1"}, Case{"Slash", "a/b", "a%2fb"},
                      Case{"Cyrillic", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82", "%d0%9f%d1%80%d0%b8%d0%b2%d0%b5%d1%82"},
                      Case{"UnreservedMarks", "~()*-._", "~()*-._"}, Case{"LettersAndDigits", "AZaz09", "AZaz09"},
                      Case{"Punctuation", "&;:<>?'\\!#%$,{}|^[]\"`", "%26%3b%3a%3c%3e%3f%27%5c%21%23%25%24%2c%7b%7d%7c%5e%5b%5d%22%60"},
                      Case{"ControlCharacters", "\t\n\r\x1f\x7f", "%09%0a%0d%1f%7f"}, Case{"Empty", "", ""}),
    TestSupport::CaseName());

TEST(FormEncoder, JoinsFieldsInTheirOrderAndEscapesNamesToo) {
    // The last field is empty and still keeps its name and equals sign, giving "e=" at the end.
    Engine::FormEncoder::Fields fields = {{"protocolVersion", "1"}, {"function", "login"}, {"a b", "c&d"}, {"e", ""}};
    EXPECT_EQ(Engine::FormEncoder::encode(fields), "protocolVersion=1&function=login&a%20b=c%26d&e=");
}

TEST(FormEncoder, NoFieldsGiveAnEmptyBody) { EXPECT_EQ(Engine::FormEncoder::encode({}), ""); }

} // namespace
