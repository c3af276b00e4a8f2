/*
 * Feeds line-based text to the table's parser and compares the stored plain texts, the stored
 * arrays and the logged errors with what is expected. Most of the format is pinned down by one
 * list of cases, each parsed into a new table. The remaining tests cover the message prefix, a
 * second parse on the same table, and lookups, which throw for a missing ID instead of returning
 * an empty text.
 */
#include "data/localization/TextTable.h"

#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

using Korvalin::Lumetria::Game::Managers::Localization::TextTable;

namespace {

// One input with its full outcome. Both containers and the error list are compared whole, so an
// entry that should not be there fails a case just as a missing one does.
struct Case {
    const char* name;
    std::string text;
    TextTable::Texts texts;
    TextTable::TextArrays arrays;
    // Logged errors, in order; the table's prefix is "Localization", the language "en".
    std::vector<std::string> errors;
};

// Keeps the errors in the order they were logged and drops other entry types, so an added warning
// or note would not break the cases.
std::vector<std::string> errorsOf(const TestSupport::LogCapture& log) {
    std::vector<std::string> errors;
    for (const auto& entry : log.entries()) {
        if (entry.type == Engine::Log::Type::error) errors.push_back(entry.message);
    }
    return errors;
}

} // namespace

TEST(TextTable, ReadsTheLineTable) {
    // Blanks around an ID are trimmed before the brackets are looked at. " [] " therefore becomes
    // "[]", which has nothing in front of the brackets and counts as a plain ID already taken by
    // the line before. In "a []" the inner blank survives the trimming, and cutting off the
    // brackets leaves "a ", a different array from "a". Likewise "  =  " trims to an empty ID,
    // which "=v" has already used.
    const Case cases[] = {
        {"plain entries are trimmed", "a=1\n  b  =  two words  \n", {{"a", "1"}, {"b", "two words"}}, {}, {}},
        {"splits at the first equals sign", "k=x=y==", {{"k", "x=y=="}}, {}, {}},
        {"empty text and empty id are entries", "k=\n=v\n  =  \n", {{"k", ""}, {"", "v"}}, {},
         {"Localization: ID \"\" is already in use!"}},
        {"comments and blank lines", "// top\n   // indented\n\t\n\n \r\nk=v\n//x=y", {{"k", "v"}}, {}, {}},
        {"slashes inside a text are text", "url=http://x.org\n a//b=c", {{"url", "http://x.org"}, {"a//b", "c"}}, {}, {}},
        {"only comments and blanks", "// one\n\n   \n// two\n", {}, {}, {}},
        {"array lines build the list in order", "a[]=1\nb[]=only\na[]=2\na[]= 3 ", {},
         {{"a", {"1", "2", "3"}}, {"b", {"only"}}}, {}},
        {"brackets alone are a plain id", "[]=x\n [] =y", {{"[]", "x"}}, {}, {"Localization: ID \"[]\" is already in use!"}},
        {"a blank before the brackets stays in the array id", "a []=x\na[]=y", {}, {{"a ", {"x"}}, {"a", {"y"}}}, {}},
        {"plain and array ids are apart", "a=p\na[]=q\na[]=", {{"a", "p"}}, {{"a", {"q", ""}}}, {}},
        {"a repeated id keeps the first text", "a=1\na=2\nb=3", {{"a", "1"}, {"b", "3"}}, {},
         {"Localization: ID \"a\" is already in use!"}},
        {"a line without equals ends the reading", "a=1\n/\nb=2", {{"a", "1"}}, {},
         {"Localization: Language \"en\" has invalid line \"/\"!"}},
        {"the invalid line is quoted untrimmed", "a[]=1\n  no sign  \na[]=2", {}, {{"a", {"1"}}},
         {"Localization: Language \"en\" has invalid line \"  no sign  \"!"}},
        {"every line break", "a=1\r\nb=2\rc=3\n\r\nd=4", {{"a", "1"}, {"b", "2"}, {"c", "3"}, {"d", "4"}}, {}, {}},
        {"texts are kept as written", "k=<b>Hi</b>\\n{0}", {{"k", "<b>Hi</b>\\n{0}"}}, {}, {}},
        {"unicode white space is trimmed", "\xC2\xA0k\xE3\x80\x80=\xC2\xA0текст\xE2\x80\xA8", {{"k", "текст"}}, {}, {}},
        {"a byte-order mark at the start is not part of the id", "\xEF\xBB\xBFk=v", {{"k", "v"}}, {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Capture and table are made anew for each case, so neither errors nor entries carry over
        // from the one before.
        TestSupport::LogCapture log;
        TextTable table("Localization");
        table.parse(c.text, "en");
        EXPECT_EQ(table.getTexts(), c.texts);
        EXPECT_EQ(table.getTextArrays(), c.arrays);
        EXPECT_EQ(errorsOf(log), c.errors);
    }
}

TEST(TextTable, MessagesNameTheOwnerAndTheLanguage) {
    TestSupport::LogCapture log;
    TextTable table("NotificationLocalization");
    // A repeated ID lets the reading go on while a line without an equals sign ends it, so one
    // input yields both messages. Only the second of them names the language.
    table.parse("a=1\na=2\nbroken", "ru");
    EXPECT_EQ(errorsOf(log), (std::vector<std::string>{"NotificationLocalization: ID \"a\" is already in use!",
                                                       "NotificationLocalization: Language \"ru\" has invalid line \"broken\"!"}));
}

TEST(TextTable, ParsingAgainReplacesTheEntries) {
    TextTable table("Localization");
    table.parse("a=1\nl[]=x", "en");
    // The second text has no array line, so an empty array map shows that parsing clears both
    // containers and not just the one it fills.
    table.parse("b=2", "ru");
    EXPECT_EQ(table.getTexts(), (TextTable::Texts{{"b", "2"}}));
    EXPECT_TRUE(table.getTextArrays().empty());
}

TEST(TextTable, LookupsOfWhatIsMissingFail) {
    TextTable table("Localization");
    table.parse("a=1\nl[]=x\nl[]=y\nl[]=z", "en");
    EXPECT_EQ(table.getText("a"), "1");
    EXPECT_TRUE(table.checkTextArray("l"));
    EXPECT_FALSE(table.checkTextArray("a"));
    EXPECT_FALSE(table.checkText("l"));
    EXPECT_EQ(table.getTextArrayItemsCount("l"), 3);
    EXPECT_EQ(table.getTextArrayItem("l", 2), "z");
    // Compares addresses, not contents: two calls must refer to one list, so a version returning a
    // copy would not pass.
    EXPECT_EQ(&table.getTextArray("l"), &table.getTextArray("l")) << "the stored list itself";

    try {
        (void)table.getText("l");
        FAIL() << "an array id is no plain id";
    } catch (const std::out_of_range& error) {
        EXPECT_STREQ(error.what(), "Localization: ID \"l\" is missing!");
    }
    EXPECT_THROW((void)table.getTextArray("a"), std::out_of_range);
    EXPECT_THROW((void)table.getTextArrayItemsCount("none"), std::out_of_range);
    // Three items make 0 to 2 the valid indexes; these are the nearest values outside on either
    // side.
    for (int index : {-1, 3}) {
        EXPECT_THROW((void)table.getTextArrayItem("l", index), std::out_of_range) << index;
    }
}
