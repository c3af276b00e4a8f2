/*
 * Checks the journal that lets several save files change as one unit. A unit is encoded as one
 * text with a header, the name, size and bytes of each file, and an end line with a count and a
 * checksum. Parsing accepts it only when it is whole and names known save files. Recovery then has
 * three outcomes: nothing to do, the unit written to its files and the journal removed, or a
 * damaged journal moved aside with the files untouched. The last test ties this together by
 * killing a writing process at random moments and recovering after each kill.
 */
#include "data/save/Journal.h"

#include "data/save/AtomicFile.h"
#include "data/save/FileUtils.h"
#include "data/save/UnreadableFileError.h"
#include "data/save/Writer.h"
#include "engine/core/Host.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Korvalin::Lumetria::Game::Managers::Save::AtomicFile;
using Korvalin::Lumetria::Game::Managers::Save::FileUtils;
using Korvalin::Lumetria::Game::Managers::Save::Journal;
using Korvalin::Lumetria::Game::Managers::Save::Writer;

// Shared by several tests as a valid unit of two known save files; the byte positions used in the
// damage cases depend on these exact contents.
const std::vector<Journal::Entry> twoFiles{
    {"Common.txt", "\xEF\xBB\xBF\ncoins=65\nstars=3"},
    {"LevelEn.txt", "\xEF\xBB\xBF\nnumber=2\nopenedWords="},
};

// Works on its own copy, so the caller's text stays whole, and keeps the length, so sizes still
// match. The position must lie inside the text.
std::string damaged(std::string text, std::size_t at, char byte) {
    text[at] = byte;
    return text;
}

} // namespace

TEST(SaveJournal, EncodedEntriesParseBackUnchanged) {
    // The third case holds a line that looks like the journal's own end line. It survives because
    // the parser goes by the recorded size and does not search the content for an end. Files of no
    // bytes are valid entries too.
    const std::vector<std::vector<Journal::Entry>> cases{
        twoFiles,
        {{"ShopProducts.json", ""}},
        {{"Notifications.txt", "a\nb\r\nend 1 0000000000000000\n"}},
        {{"Common.txt", "coins=5"}, {"Tournaments/EN.txt", "1\n0\n"}, {"Tournaments/RU.txt", ""}},
    };
    for (const auto& entries : cases) {
        std::string fault;
        const auto parsed = Journal::parse(Journal::encode(entries), fault);
        ASSERT_TRUE(parsed) << fault;
        EXPECT_EQ(*parsed, entries);
    }
    // The header takes 18 characters, "Login.txt 2" with its line break 12, and "ab" with its
    // break 3, which makes 33. The size counts the two bytes of content and not the break after
    // them; what follows is the end line.
    EXPECT_EQ(Journal::encode({{"Login.txt", "ab"}}).substr(0, 33), "LumetriaJournal 1\nLogin.txt 2\nab\n");
}

TEST(SaveJournal, AnyDamageFailsTheParseNamingIt) {
    const std::string whole = Journal::encode(twoFiles);
    struct Case {
        std::string text;
        std::string fault;
    };
    // In the whole text the header takes 18 bytes and "Common.txt 20" with its break 14, so the
    // first content starts at 32. Cutting at 40 leaves 8 of its 20 bytes. Changing byte 40 turns
    // "coins" into "coinx" with every size still right, so only the checksum can notice. The
    // encoder writes names as given, even wrong or repeated ones; refusing them is the parser's
    // work.
    const std::vector<Case> cases{
        {"", "does not begin"},
        {whole.substr(0, whole.size() - 1), "cut short"},
        {whole.substr(0, 40), "cut short"},
        {damaged(whole, 40, 'x'), "checksum"},
        {whole + "x", "follow"},
        {Journal::encode({{"../Common.txt", "x"}}), "names no save file"},
        {Journal::encode({{"Tournaments.txt", "x"}}), "names no save file"},
        {Journal::encode({{"Tournaments/DE.txt", "x"}}), "names no save file"},
        {Journal::encode({{"Tournaments/../Common.txt", "x"}}), "names no save file"},
        {Journal::encode({{"Saved/Common.txt", "x"}}), "names no save file"},
        {Journal::encode({{"Tournaments/EN.txt", "x"}, {"Tournaments/EN.txt", "y"}}), "stands twice"},
        {Journal::encode({{"Login.txt", "x"}, {"Login.txt", "y"}}), "stands twice"},
        {Journal::encode({}), "holds no file"},
        {"LumetriaJournal 1\nLogin.txt 02\nab\nend 1 0\n", "no size"},
        {"LumetriaJournal 1\nLogin.txt 9\nab\nend 1 0\n", "cut short"},
        {"LumetriaJournal 1\nend 2 " + std::string(16, '0') + "\n", "counts other files"},
    };
    for (const Case& c : cases) {
        std::string fault;
        EXPECT_FALSE(Journal::parse(c.text, fault)) << c.text;
        // Compares a part of the message only, so its wording may change around these words.
        EXPECT_NE(fault.find(c.fault), std::string::npos) << fault;
    }
}

TEST(SaveJournal, AWholeJournalIsAppliedAndRemoved) {
    TestSupport::TempDir dir;
    // One file of the unit exists with other content and the other does not exist, so recovery has
    // to replace the first and create the second.
    TestSupport::writeBytes(dir / "Common.txt", "old");
    TestSupport::writeBytes(Journal::getPath(dir.path()), Journal::encode(twoFiles));
    TestSupport::LogCapture log;
    EXPECT_EQ(Journal::recover(dir.path()), Journal::Recovery::applied);
    EXPECT_EQ(TestSupport::readBytes(dir / "Common.txt"), twoFiles[0].bytes);
    EXPECT_EQ(TestSupport::readBytes(dir / "LevelEn.txt"), twoFiles[1].bytes);
    EXPECT_FALSE(fs::exists(Journal::getPath(dir.path())));
    EXPECT_TRUE(log.contains("Common.txt, LevelEn.txt; the change is completed", Engine::Log::Type::warning));
    // Recovery removes the journal once it is applied, so a second run finds nothing and does not
    // write the unit again.
    EXPECT_EQ(Journal::recover(dir.path()), Journal::Recovery::none);
}

TEST(SaveJournal, ADamagedJournalIsSetAsideAndTheFilesStayAsTheyAre) {
    TestSupport::TempDir dir;
    TestSupport::writeBytes(dir / "Common.txt", "old");
    const std::string text = Journal::encode(twoFiles);
    // The last five bytes are missing, which leaves both files' contents complete and damages only
    // the end line. Even so, none of the unit may be applied.
    TestSupport::writeBytes(Journal::getPath(dir.path()), text.substr(0, text.size() - 5));
    // Stands for a journal whose writing was broken off before it got its final name; recovery
    // clears it away as well.
    TestSupport::writeBytes(AtomicFile::temporaryPath(Journal::getPath(dir.path())), "half");
    TestSupport::LogCapture log;
    EXPECT_EQ(Journal::recover(dir.path()), Journal::Recovery::setAside);
    EXPECT_EQ(TestSupport::readBytes(dir / "Common.txt"), "old");
    EXPECT_FALSE(fs::exists(dir / "LevelEn.txt"));
    EXPECT_FALSE(fs::exists(Journal::getPath(dir.path())));
    EXPECT_FALSE(fs::exists(AtomicFile::temporaryPath(Journal::getPath(dir.path()))));
    // The damaged text is kept byte for byte under the other name, not deleted.
    EXPECT_EQ(TestSupport::readBytes(FileUtils::getSetAsideFileName(Journal::getPath(dir.path()))), text.substr(0, text.size() - 5));
    EXPECT_TRUE(log.contains("Journal.txt is damaged (it is cut short", Engine::Log::Type::error));
}

// A journal larger than any unit is damage and is set aside unread; one that is there but cannot
// be read is no damage: the recovery stops with everything as it was, and once the journal can be
// read again its unit lands.
TEST(SaveJournal, AJournalTooLargeIsSetAsideUnreadAndOneThatCannotBeReadIsLeftAlone) {
    TestSupport::TempDir dir;
    const fs::path journal = Journal::getPath(dir.path());
    TestSupport::writeBytes(dir / "Common.txt", "old");
    TestSupport::writeBytes(journal, Journal::encode(twoFiles));
    // Growing the file appends zero bytes, up to one byte over the limit. The log line below must
    // give the size as the reason, not the damage that parsing would find.
    fs::resize_file(journal, Journal::maxSize + 1);
    TestSupport::LogCapture log;
    EXPECT_EQ(Journal::recover(dir.path()), Journal::Recovery::setAside);
    EXPECT_EQ(fs::file_size(FileUtils::getSetAsideFileName(journal)), Journal::maxSize + 1);
    EXPECT_EQ(TestSupport::readBytes(dir / "Common.txt"), "old");
    EXPECT_TRUE(log.contains("Journal.txt is damaged (it holds more than " + std::to_string(Journal::maxSize) + " bytes)",
                             Engine::Log::Type::error));

    // A folder in its place: it opens, and no byte of it can be read.
    fs::create_directory(journal);
    EXPECT_THROW(Journal::recover(dir.path()), Korvalin::Lumetria::Game::Managers::Save::UnreadableFileError);
    EXPECT_TRUE(fs::is_directory(journal));
    // The journal set aside earlier must still be there with its size unchanged: the failed
    // recovery neither replaced nor removed it.
    EXPECT_EQ(fs::file_size(FileUtils::getSetAsideFileName(journal)), Journal::maxSize + 1);
    EXPECT_EQ(TestSupport::readBytes(dir / "Common.txt"), "old");
    fs::remove(journal);
    TestSupport::writeBytes(journal, Journal::encode(twoFiles));
    EXPECT_EQ(Journal::recover(dir.path()), Journal::Recovery::applied);
    EXPECT_EQ(TestSupport::readBytes(dir / "Common.txt"), twoFiles[0].bytes);
}

// A tournament's file stands beside the save folder; a unit spans both, and a journal left by a
// killed run puts it in its place, the folder made if need be.
TEST(SaveJournal, AUnitSpansTheSaveFilesAndTheTournamentFileBesideThem) {
    TestSupport::TempDir dir;
    const fs::path saved = dir / "Saved";
    const fs::path tournament = dir / "Tournaments" / "EN.txt";
    fs::create_directories(saved);
    fs::create_directories(tournament.parent_path());
    // A name in the journal is relative to the save folder for its own files, and starts with
    // "Tournaments/" for a file in the folder beside it. An unknown language or another
    // neighbouring folder has no name and so cannot be part of a unit.
    EXPECT_EQ(Journal::nameOf(saved, tournament), "Tournaments/EN.txt");
    EXPECT_EQ(Journal::nameOf(saved, saved / "Common.txt"), "Common.txt");
    EXPECT_FALSE(Journal::nameOf(saved, dir / "Tournaments" / "XX.txt"));
    EXPECT_FALSE(Journal::nameOf(saved, dir / "Other" / "EN.txt"));
    AtomicFile::writeTogether(Journal::getPath(saved), {{saved / "Common.txt", "c"}, {tournament, "t"}});
    EXPECT_EQ(TestSupport::readBytes(saved / "Common.txt"), "c");
    EXPECT_EQ(TestSupport::readBytes(tournament), "t");
    EXPECT_FALSE(fs::exists(Journal::getPath(saved)));

    // With the folder gone, recovery can only put EN.txt in place by making the folder again.
    fs::remove_all(tournament.parent_path());
    TestSupport::writeBytes(Journal::getPath(saved), Journal::encode({{"Common.txt", "c2"}, {"Tournaments/EN.txt", "t2"}}));
    EXPECT_EQ(Journal::recover(saved), Journal::Recovery::applied);
    EXPECT_EQ(TestSupport::readBytes(saved / "Common.txt"), "c2");
    EXPECT_EQ(TestSupport::readBytes(tournament), "t2");
    EXPECT_FALSE(fs::exists(Journal::getPath(saved)));
}

TEST(SaveJournal, AUnitWrittenTogetherLeavesEveryFileAndNoJournal) {
    TestSupport::TempDir dir;
    AtomicFile::writeTogether(Journal::getPath(dir.path()), {{dir / "Common.txt", "c"}, {dir / "LevelEn.txt", "l"}});
    EXPECT_EQ(TestSupport::readBytes(dir / "Common.txt"), "c");
    EXPECT_EQ(TestSupport::readBytes(dir / "LevelEn.txt"), "l");
    EXPECT_FALSE(fs::exists(Journal::getPath(dir.path())));
    // The folder "sub" does not exist, and writing a unit reports that as an error instead of
    // creating it.
    EXPECT_THROW(AtomicFile::writeTogether(Journal::getPath(dir.path()), {{dir / "sub" / "Common.txt", "c"}}),
                 fs::filesystem_error);
}

// Killed anywhere in a unit, then recovered as at a start: every file old, or every file new.
TEST(SaveJournal, AUnitKilledAnywhereLandsWholeOrNotAtAll) {
    TestSupport::TempDir temp;
    Engine::Host host;
    // The save folder, with the tournament's file beside it.
    const fs::path dir = temp / "Saved";
    fs::create_directories(dir);
    fs::create_directories(temp / "Tournaments");
    const std::vector<fs::path> names{"Common.txt", "LevelEn.txt", "LevelRu.txt", "../Tournaments/EN.txt"};
    // Every file of one unit gets the same bytes, so files from two different units are told apart
    // by a plain comparison. The length of 20000 gives each write some duration for the kill to
    // fall into.
    auto unit = [&](char fill) {
        std::vector<AtomicFile::Part> parts;
        for (const auto& name : names) {
            // The last name climbs out of the save folder; normalising turns
            // "Saved/../Tournaments/EN.txt" into "Tournaments/EN.txt" under the temporary folder.
            parts.push_back({(dir / name).lexically_normal(), Writer::serialize({{"value", std::string(20000, fill)}})});
        }
        return parts;
    };
    AtomicFile::writeTogether(Journal::getPath(dir), unit('a'));
    // fork copies only the calling thread. A lock held by the file worker at that moment would
    // stay locked in the child for good.
    AtomicFile::waitForPendingWrites();

    // The fixed seed repeats the same delays on every run, although where the kill lands still
    // depends on the system's timing.
    std::mt19937 random(20261219);
    std::uniform_int_distribution<long> delayNanoseconds(0, 3'000'000);
    int mixed = 0;
    for (int round = 0; round < 30; ++round) {
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            // The loop has no end, so the child does not run on into the parent's checks or remove
            // the temporary folder; it leaves only by being killed.
            for (int i = 0;; ++i) {
                AtomicFile::writeTogether(Journal::getPath(dir), unit(i % 2 == 0 ? 'b' : 'a'));
                // Reports once, after the first full unit, so that the parent's delay starts when
                // the child is known to be writing.
                if (i == 0) (void)!::write(ready[1], "r", 1);
            }
        }
        ::close(ready[1]);
        char signal = 0;
        // Blocks until the child reports. The parent has closed its own writing end, so a child
        // that died early gives 0 here and fails the test instead of hanging it.
        ASSERT_EQ(::read(ready[0], &signal, 1), 1);
        ::close(ready[0]);
        // Up to three milliseconds, so the kill can fall at different steps of a unit, between
        // units included.
        timespec delay{0, delayNanoseconds(random)};
        ::nanosleep(&delay, nullptr);
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        // Recovery must come before the comparison: a kill between two files leaves them mixed on
        // disk until the journal completes the unit.
        Journal::recover(dir);
        // A kill in the middle of a write can leave a temporary file beside its target; it is
        // cleared so that each round starts without leftovers.
        for (const auto& name : names) AtomicFile::removeStrayTemporary(dir / name);
        // Either fill is a right answer, old or new, so the files are compared with each other and
        // not with an expected content.
        const std::string first = TestSupport::readBytes(dir / names[0]);
        for (const auto& name : names) {
            if (TestSupport::readBytes(dir / name) != first) ++mixed;
        }
        // A journal set aside would mean that the kill had left a half-written one under its final
        // name.
        EXPECT_FALSE(fs::exists(FileUtils::getSetAsideFileName(Journal::getPath(dir))));
    }
    EXPECT_EQ(mixed, 0);
}
