/*
 * Checks how save text turns into key/value pairs by handing literal bytes to the parser and
 * comparing the result. Two ways in are covered: the strict parse, which throws on a repeated key
 * or on a control character inside a key, and the salvaging one, which carries on and lists what
 * it left out. The closing test sends the same text through files and streams, where errors of the
 * asynchronous reads surface in the call that waits for them.
 */
#include "data/save/Reader.h"

#include "engine/core/Host.h"
#include "support/AsyncWait.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using Korvalin::Lumetria::Game::Managers::Save::Parameters;
using Korvalin::Lumetria::Game::Managers::Save::Reader;

// UTF-8 byte order mark. It is a std::string so that adding a literal to it concatenates.
const std::string bom = "\xEF\xBB\xBF";

struct LineCase {
    std::string line;
    std::string key;
    std::string value;
};

} // namespace

TEST(SaveReader, EachLineGivesItsPair) {
    // The key is the first run of text without "=", the run of "=" after it is dropped, and the
    // rest is the value: "a==b" gives a and b, while "a=b=c" keeps its second "=" in the value
    // "b=c". A line of blanks still gives a pair, with an empty key.
    const std::vector<LineCase> cases{
        {"key=", "key", ""},
        {"key", "key", ""},
        {"  key  =  value  ", "key", "value"},
        {"a=b=c", "a", "b=c"},
        {"a==b", "a", "b"},
        {"=a=b", "a", "b"},
        {"   ", "", ""},
        {"\tname\t=\tBob Smith\t", "name", "Bob Smith"},
        // Unicode white space (no-break space, ideographic space) is trimmed too.
        {"\xC2\xA0k\xE3\x80\x80=\xE3\x80\x80v\xC2\xA0", "k", "v"},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.line);
        Parameters parameters = Reader::parse(bom + "\n" + c.line, "test");
        // Stops the test here on an empty result, because the checks below dereference begin().
        ASSERT_EQ(parameters.size(), 1u);
        EXPECT_EQ(parameters.begin()->first, c.key);
        EXPECT_EQ(parameters.begin()->second, c.value);
    }
}

TEST(SaveReader, LineBreaksOfEveryKindReadTheSameAndBlankLinesAreIgnored) {
    const Parameters expected{{"a", "1"}, {"b", "2"}, {"c", ""}};
    // The elements are all std::string, since the braced list needs one type. Two of the texts
    // carry no mark, so a first line without it must be read as well.
    for (const std::string& text : {bom + "\na=1\nb=2\nc=", std::string("a=1\r\nb=2\r\nc="), std::string("\r\ra=1\rb=2\r\r\rc="),
                                   bom + "\n\n\na=1\r\n\r\nb=2\n\rc=\n\n"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Reader::parse(text, "test"), expected);
    }
}

TEST(SaveReader, EmptyFileAndLoneByteOrderMarkHoldNoPairs) {
    EXPECT_TRUE(Reader::parse("", "test").empty());
    EXPECT_TRUE(Reader::parse(bom, "test").empty());
}

TEST(SaveReader, LineOfSeparatorsOnlyIsSkipped) {
    // Without any text between the separators there is no key, so no pair arises, unlike the line
    // of blanks above.
    EXPECT_EQ(Reader::parse("===\na=1", "test"), (Parameters{{"a", "1"}}));
}

TEST(SaveReader, RepeatedKeyFailsTheWholeRead) {
    try {
        Reader::parse(bom + "\ncoins=5\nstars=1\ncoins=7", "Common.txt");
        FAIL() << "a repeated key must fail the read";
    } catch (const Reader::DuplicateKeyError& e) {
        EXPECT_EQ(e.getKey(), "coins");
        EXPECT_EQ(e.getSource(), "Common.txt");
        EXPECT_NE(std::string(e.what()).find("Common.txt"), std::string::npos);
    }
}

TEST(SaveReader, SalvageKeepsTheFirstValueOfEachKey) {
    // "id" comes back twice after its first value, yet is listed once among the repeated keys.
    auto salvaged = Reader::parseKeepingFirst("\nid=first\nx=1\nid=second\nx=2\nid=third");
    EXPECT_EQ(salvaged.parameters, (Parameters{{"id", "first"}, {"x", "1"}}));
    EXPECT_EQ(salvaged.repeatedKeys, (std::vector<std::string>{"id", "x"}));
}

// The literals are split after a hex escape because the "c" of "cret" would otherwise be taken as
// another hex digit. The key with NUL gives its length, 7, or it would end at "se".
TEST(SaveReader, AKeyWithAControlCharacterFailsTheReadNamingItsLine) {
    // NUL, a C0 control, escape, delete, a C1 control (U+0085) and a tab, each inside a key.
    const std::vector<std::string> keys{std::string("se\0cret", 7), "se\x01" "cret", "se\x1b" "cret",
                                        "se\x7f" "cret",            "se\xC2\x85" "cret", "se\tcret"};
    for (const std::string& key : keys) {
        SCOPED_TRACE(key);
        try {
            Reader::parse(bom + "\ncoins=5\n" + key + "=1", "Common.txt");
            ADD_FAILURE() << "a key with a control character must fail the read";
        } catch (const Reader::RefusedLineError& e) {
            EXPECT_EQ(e.getLineNumber(), 3u);
            EXPECT_EQ(e.getSource(), "Common.txt");
            EXPECT_NE(std::string(e.what()).find("line 3 of Common.txt"), std::string::npos) << e.what();
            // The message names the place but must not repeat the key's text.
            EXPECT_EQ(std::string(e.what()).find("cret"), std::string::npos) << e.what();
        }
    }
    // In a value, and as white space around a key, control characters are no fault.
    EXPECT_EQ(Reader::parse(bom + "\n\tname\t=Bo\x01b", "test"), (Parameters{{"name", "Bo\x01b"}}));
}

TEST(SaveReader, SalvageDropsRefusedAndCutLinesAndSaysWhichTheyWere) {
    auto salvaged = Reader::parseKeepingFirst(bom + "\ncoins=5\n\x13\x07garbage\x01=1\nstars=2\nstars=3\nlangu");
    EXPECT_EQ(salvaged.parameters, (Parameters{{"coins", "5"}, {"stars", "2"}}));
    EXPECT_EQ(salvaged.refusedLines, std::vector<std::size_t>{3});
    EXPECT_EQ(salvaged.repeatedKeys, std::vector<std::string>{"stars"});
    EXPECT_EQ(salvaged.cutLines, std::vector<std::size_t>{6});
    EXPECT_FALSE(salvaged.isWhole());
    // A last line that ends right after its "=" is complete, with an empty value.
    EXPECT_TRUE(Reader::parseKeepingFirst(bom + "\ncoins=5\nname=").isWhole());
}

TEST(SaveReader, IllFormedUtf8BecomesReplacementCharacters) {
    // A lone continuation byte, a truncated sequence and an overlong form.
    Parameters parameters = Reader::parse("\nname=a\x80z\nword=\xD0\nlong=\xC0\xAF", "test");
    EXPECT_EQ(parameters.at("name"), "a\xEF\xBF\xBDz");
    // The truncated sequence must not swallow the line break after it, or the next key would be
    // lost.
    EXPECT_EQ(parameters.at("word"), "\xEF\xBF\xBD");
    // Each of the two overlong bytes gets its own replacement character.
    EXPECT_EQ(parameters.at("long"), "\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(Reader::parse("\nru=\xD0\x9C\xD0\xB8\xD1\x80", "test").at("ru"), "\xD0\x9C\xD0\xB8\xD1\x80");
}

TEST(SaveReader, ReadsFilesAndStreams) {
    TestSupport::TempDir dir;
    Engine::Host host;
    TestSupport::writeBytes(dir / "a.txt", bom + "\nk=v");
    EXPECT_EQ(Reader::read(dir / "a.txt"), (Parameters{{"k", "v"}}));
    EXPECT_EQ(TestSupport::finish(Reader::readAsync(dir / "a.txt")), (Parameters{{"k", "v"}}));
    EXPECT_EQ(TestSupport::finish(Reader::readAsync(std::make_unique<std::istringstream>("\nk=w"), "stream")),
              (Parameters{{"k", "w"}}));
    EXPECT_THROW(Reader::read(dir / "missing.txt"), std::filesystem::filesystem_error);
    EXPECT_THROW(TestSupport::finish(Reader::readAsync(dir / "missing.txt")), std::filesystem::filesystem_error);
}
