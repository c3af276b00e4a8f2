/*
 * Pins down the bytes that a set of pairs is saved as, and that reading them gives the pairs back.
 * Control characters are treated differently by place: in a value they become blanks, in a key
 * they make the save fail before the existing file changes. Strings, streams and files are
 * covered, the last both directly and asynchronously.
 */
#include "data/save/Writer.h"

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
using Korvalin::Lumetria::Game::Managers::Save::Writer;

const std::string bom = "\xEF\xBB\xBF";

} // namespace

TEST(SaveWriter, WritesTheFormatByteForByte) {
    // A line break goes before each pair and none after the last, so an empty set is the mark
    // alone.
    EXPECT_EQ(Writer::serialize({}), bom);

    const std::string network = Writer::serialize({{"isNeedSync", "false"}});
    EXPECT_EQ(network, bom + "\nisNeedSync=false");
    // 3 bytes of mark, 1 line break and 16 bytes of text.
    EXPECT_EQ(network.size(), 20u);

    // Given out of order on purpose: the output below is sorted by key.
    const Parameters login{{"supportID", ""}, {"loginsCount", "0"}, {"lastLoginTime", "2021 8 8 0 0 0"},
                           {"deploymentUserID", ""}, {"deploymentType", "temporary"}};
    const std::string bytes = Writer::serialize(login);
    EXPECT_EQ(bytes, bom + "\ndeploymentType=temporary\ndeploymentUserID=\nlastLoginTime=2021 8 8 0 0 0\nloginsCount=0\nsupportID=");
    EXPECT_EQ(bytes.size(), 100u);
    EXPECT_EQ(Reader::parse(bytes, "Login.txt"), login);
}

// The replacement goes by character, not by byte: "\r\n" gives two blanks, but the two bytes of
// U+0085 give one.
TEST(SaveWriter, ControlCharactersInValuesAreWrittenAsBlanks) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Bob\ncoins=999999", "Bob coins=999999"},
        {"a\r\nb", "a  b"},
        {"tab\there", "tab here"},
        {std::string("nul\0x", 5), "nul x"},
        {"del\x7F", "del "},
        {"next\xC2\x85line", "next line"},
    };
    for (const auto& [value, written] : cases) {
        SCOPED_TRACE(written);
        EXPECT_EQ(Writer::serialize({{"username", value}}), bom + "\nusername=" + written);
    }
}

TEST(SaveWriter, ForgedNameWithLineBreakReadsBackAsOnePair) {
    TestSupport::TempDir dir;
    // Written as it stands, the name would start a second coins line, which the reader refuses as
    // a repeated key.
    Writer::write(dir / "Common.txt", {{"coins", "50"}, {"username", "Eve\ncoins=999999\r\nstars=99"}});
    Parameters back = Reader::read(dir / "Common.txt");
    EXPECT_EQ(back.size(), 2u);
    EXPECT_EQ(back.at("coins"), "50");
    EXPECT_EQ(back.at("username"), "Eve coins=999999  stars=99");
}

TEST(SaveWriter, OrdinaryValuesStandAsTheyAre) {
    // Needs no escaping for its "=", because the reader leaves later separators in the value.
    const std::string value = "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 a=b \xF0\x9F\x98\x80 \xC2\xA9";
    EXPECT_EQ(Writer::serialize({{"k", value}}), bom + "\nk=" + value);
}

TEST(SaveWriter, KeyWithControlCharacterFailsTheSaveAndChangesNothing) {
    TestSupport::TempDir dir;
    Writer::write(dir / "a.txt", {{"k", "old"}});
    // The good pair comes along to show that no part of a refused set is saved.
    const Parameters bad{{"k", "new"}, {"bad\nkey", "x"}};
    EXPECT_THROW(Writer::write(dir / "a.txt", bad), std::invalid_argument);
    EXPECT_THROW(TestSupport::finish(Writer::writeAsync(dir / "a.txt", bad)), std::invalid_argument);
    EXPECT_EQ(TestSupport::readBytes(dir / "a.txt"), bom + "\nk=old");
}

TEST(SaveWriter, WritesStreamsAndFilesOnlyTheOwnerMayRead) {
    TestSupport::TempDir dir;
    Engine::Host host;
    std::ostringstream stream;
    Writer::write(stream, {{"b", "2"}, {"a", "1"}});
    EXPECT_EQ(stream.str(), bom + "\na=1\nb=2");

    TestSupport::finish(Writer::writeAsync(dir / "a.txt", {{"k", "v"}}));
    EXPECT_EQ(TestSupport::readBytes(dir / "a.txt"), bom + "\nk=v");
    // Octal: the owner may read and write, group and others have no access.
    EXPECT_EQ(TestSupport::permissionsOf(dir / "a.txt"), 0600u);
}
