#include "common/lumetriabase/TournamentLevelsInfo.h"

#include "common/FormatException.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>

using Korvalin::Common::FormatException;
using Korvalin::Common::LumetriaBase::TournamentLevelsInfo;

namespace {

const std::string prefix = "Korvalin.Common.LumetriaBase.TournamentLevelsInfo.load(): ";

std::string failureOf(const std::string& text) {
    try {
        (void)TournamentLevelsInfo::load(text);
    } catch (const FormatException& e) {
        return e.what();
    }
    return "(loaded)";
}

} // namespace

TEST(TournamentLevelsInfo, ReadsRecordsWithLooseBlanks) {
    // Records may have leading, trailing and repeated blanks, and lines after the counted records
    // are ignored. Level numbers may have gaps: 7 follows 2, and asking for 3 throws.
    std::istringstream stream("\xEF\xBB\xBFtournamentLevelsInfo\r\n1\r\n3\r\n"
                              "1 3 10 2\r\n2  4 14  0 \r\n 7 5 21 3\r\nrest ignored\r\n");
    TournamentLevelsInfo table = TournamentLevelsInfo::load(stream);
    EXPECT_EQ(table.getLevelsInfo().size(), 3u);
    EXPECT_EQ(table.getInfo(1), (TournamentLevelsInfo::Info{3, 10, 2}));
    EXPECT_EQ(table.getInfo(2), (TournamentLevelsInfo::Info{4, 14, 0}));
    EXPECT_EQ(table.getInfo(7), (TournamentLevelsInfo::Info{5, 21, 3}));
    EXPECT_THROW((void)table.getInfo(3), std::out_of_range);
    EXPECT_TRUE(TournamentLevelsInfo::load(std::string("tournamentLevelsInfo\n1\n0\n")).getLevelsInfo().empty());
}

TEST(TournamentLevelsInfo, FaultsWithTheirMessages) {
    const std::string head = "tournamentLevelsInfo\n1\n";
    const std::pair<std::string, std::string> cases[] = {
        {"TournamentLevelsInfo\n1\n0\n", prefix + "Invalid format type \"TournamentLevelsInfo\"!"},
        {"", prefix + "Invalid format type \"\"!"},
        {"tournamentLevelsInfo\n2\n0\n", prefix + "Invalid format version \"2\"!"},
        {"tournamentLevelsInfo\n", prefix + "Invalid format version \"\"!"},
        {head + "-1\n", prefix + "Invalid value count \"-1\"!"},
        {head + "two\n", prefix + "Invalid value count \"two\"!"},
        {head, prefix + "Invalid value count \"\"!"},
        {head + "2\n1 2 3 4 5\n2 2 2 2\n", prefix + "An invalid data on line 4!"},
        {head + "2\n1 2 3 4\n2 2 2 2 2\n", prefix + "An invalid data on line 5!"},
        {head + "1\n1 2 3\n", prefix + "An invalid data on line 4!"},
        {head + "1\n\n", prefix + "An invalid data on line 4!"},
    };
    for (const auto& [text, message] : cases) EXPECT_EQ(failureOf(text), message) << text;
    // Faults without a message of their own still name the reader.
    for (std::string text : {head + "2\n1 2 3 4\n", head + "1\n1 x 3 4\n", head + "2\n1 2 3 4\n1 5 6 7\n"}) {
        // The texts are a count larger than the records present, a piece that is not a number, and
        // level 1 given twice. failureOf catches only FormatException, so the duplicate must not
        // surface here as the invalid_argument that addInfo throws.
        EXPECT_EQ(failureOf(text).rfind(prefix, 0), 0u) << text;
    }
}

TEST(TournamentLevelsInfo, AddingALevelTwiceIsRefused) {
    TournamentLevelsInfo table;
    table.addInfo(4, {1, 2, 3});
    EXPECT_THROW(table.addInfo(4, {1, 2, 3}), std::invalid_argument);
    EXPECT_EQ(table.getInfo(4).crosswordLettersCount, 2);
}
