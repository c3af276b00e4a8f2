#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The game started headless on one damaged input, in a fresh folder of its own: it reaches its
// scene with one logged line, or stops with exit code 1 and a message, before its first scene
// or at the loading screen.
struct DamagedInput {
    std::string name;
    // Damages what the run reads under root; gives the arguments that point the run at it.
    std::function<std::vector<std::string>(const fs::path& root)> prepare;
    int exitCode;
    // The scene active when the run ends; empty when none ever was.
    std::string lastScene;
    // The one line the run logs (exit code 0), or what it says on stderr as it stops.
    std::string said;
    std::optional<rlim_t> fileSizeLimit = {};
};

// Names the case in the test list instead of its bytes.
void PrintTo(const DamagedInput& input, std::ostream* out) { *out << input.name; }

const std::string bom = "\xEF\xBB\xBF";
const std::string notAvailable = "[info] Start: analytics is not available on this platform";

// A file as the game's writer makes it: the byte-order mark, a line feed before each pair.
std::string saveText(const std::vector<std::pair<std::string, std::string>>& pairs) {
    std::string text = bom;
    for (const auto& [key, value] : pairs) text += "\n" + key + "=" + value;
    return text;
}

// A new player's Common file.
std::string newCommon(const std::string& languageID = "en") {
    std::vector<std::pair<std::string, std::string>> pairs = {
        {"additionalWordDescsHints", "1"}, {"coins", "50"}, {"crosswordWordDescsHints", "1"}, {"experience", "0"},
        {"hammerHints", "1"}, {"isMusic", "true"}, {"isSounds", "true"}};
    for (const char* tutorial : {"Backgrounds", "DailyWord", "DictionaryHint", "Dictionary", "Level1", "Level2", "Level3",
                                 "Level4", "Level5", "Level6", "Level7", "Level8", "Play", "Tournament"}) {
        pairs.emplace_back(std::string("isTutorial") + tutorial + "Passed", "false");
    }
    pairs.insert(pairs.end(), {{"languageID", languageID},
                               {"lightHintForAdvertisingLastUsedTime", "2021 8 8 0 0 0"},
                               {"lightHints", "1"},
                               {"shopCoinsForAdvertisingLastUsedTime", "2021 8 8 0 0 0"},
                               {"stars", "0"},
                               {"username", ""},
                               {"zipperHints", "1"}});
    return saveText(pairs);
}

fs::path dataFolder(const fs::path& root) { return root / "data"; }

std::vector<std::string> withData(const fs::path& root) { return {"--data-dir=" + dataFolder(root).string()}; }

// Writes save files where the run finds them, each under its path in the data folder; the other
// files are missing, as for a new player. Then makes the folders asked for there.
std::function<std::vector<std::string>(const fs::path&)> savedAll(std::vector<std::pair<std::string, std::string>> files,
                                                                  std::vector<std::string> folders = {}) {
    return [files = std::move(files), folders = std::move(folders)](const fs::path& root) {
        fs::create_directories(dataFolder(root) / "Saved");
        for (const auto& [file, bytes] : files) {
            fs::create_directories((dataFolder(root) / file).parent_path());
            TestSupport::writeBytes(dataFolder(root) / file, bytes);
        }
        for (const std::string& folder : folders) fs::create_directories(dataFolder(root) / folder);
        return withData(root);
    };
}

std::function<std::vector<std::string>(const fs::path&)> saved(std::string file, std::string bytes) {
    return savedAll({{"Saved/" + file, std::move(bytes)}});
}

// A folder played offline: the upload is owed.
std::vector<std::pair<std::string, std::string>> playedOffline(std::string common = newCommon()) {
    return {{"Saved/Network.txt", saveText({{"isNeedSync", "true"}})}, {"Saved/Common.txt", std::move(common)}};
}

const std::string owedUploadNotSaved =
    "saving the owed upload in Common.txt, LevelEn.txt, LevelRu.txt, DailyWordEn.txt and DailyWordRu.txt failed (";

// The shipped resources seen through links, without one of their folders.
std::function<std::vector<std::string>(const fs::path&)> resourcesWithout(std::string folder) {
    return [folder = std::move(folder)](const fs::path& root) {
        const fs::path resources = root / "resources";
        fs::create_directories(resources);
        for (const auto& entry : fs::directory_iterator(fs::path(LUMETRIA_SOURCE_DIR) / "resources")) {
            if (entry.path().filename() == folder) continue;
            fs::create_directory_symlink(entry.path(), resources / entry.path().filename());
        }
        std::vector<std::string> arguments = withData(root);
        arguments.push_back("--resources-dir=" + resources.string());
        return arguments;
    };
}

std::vector<DamagedInput> damagedInputs() {
    const std::string cut = newCommon().substr(0, newCommon().find("languageID") + 5);
    std::vector<DamagedInput> cases = {
        {"CommonEmpty", saved("Common.txt", ""), 0, "Game", "Common.txt is damaged (it holds no key=value pair)"},
        {"CommonTruncated", saved("Common.txt", cut), 0, "Game", "Common.txt is damaged (line 23 holds no \"=\")"},
        {"CommonGarbage", saved("Common.txt", std::string("\x13\x07\xFF\xFE\0garbage\x01=\x7F\x02", 16)), 0, "Game",
         "Common.txt is damaged (line 1 has a key with a control character)"},
        {"LanguageUnknown", saved("Common.txt", newCommon("xx")), 0, "Game",
         "Common.txt holds a language id that is neither \"en\" nor \"ru\"; \"en\" is used"},
        {"LanguageAPath", saved("Common.txt", newCommon("../x")), 0, "Game",
         "Common.txt holds a language id that is neither \"en\" nor \"ru\"; \"en\" is used"},
        {"LanguageWithAControlCharacter", saved("Common.txt", newCommon("e\x1bn")), 0, "Game",
         "Common.txt holds a language id that is neither \"en\" nor \"ru\"; \"en\" is used"},
        {"ShopProductsGarbage", saved("ShopProducts.json", std::string("\0\x01{garbage", 10)), 0, "Game",
         "ShopProducts.json cannot be read"},
        {"DataFolderIsAPlainFile",
         [](const fs::path& root) {
             TestSupport::writeBytes(dataFolder(root), "not a folder");
             return withData(root);
         },
         1, "", "cannot hold the saves: Not a directory"},
        {"DataFolderUnderAPlainFile",
         [](const fs::path& root) {
             TestSupport::writeBytes(root / "file", "not a folder");
             return std::vector<std::string>{"--data-dir=" + (root / "file" / "data").string()};
         },
         1, "", "cannot hold the saves: Not a directory"},
        {"NoRoomForAnyFile", withData, 1, "", "cannot hold the saves: File too large", 0},
        // A save that fails at the start is one error, and the upload stays owed.
        {"OwedUploadWithAFolderInItsWay", savedAll(playedOffline(), {"Saved/Common.txt.tmp"}), 0, "Game",
         owedUploadNotSaved + "filesystem error: Managers::Save::AtomicFile: cannot create: Is a directory"},
        // Only the upload writes more than the limit: the write check's 4 KiB pass.
        {"OwedUploadOnAFullDisk",
         savedAll(playedOffline(newCommon().replace(newCommon().find("\nusername=") + 10, 0, std::string(5000, 'n')))),
         0, "Game", owedUploadNotSaved + "filesystem error: Managers::Save::AtomicFile: cannot write: File too large", 4096},
        // A file that opens and gives no byte is no damage: the start changes nothing and says so.
        {"CommonIsAFolder", savedAll({}, {"Saved/Common.txt"}), 1, "", "Common.txt cannot be read (Is a directory); nothing was changed"},
        {"JournalIsAFolder", savedAll({}, {"Saved/Journal.txt"}), 1, "", "Journal.txt cannot be read (Is a directory); nothing was changed"},
        {"TournamentFileIsAFolder", savedAll({}, {"Tournaments/RU.txt"}), 1, "",
         "Tournaments/RU.txt cannot be read (Is a directory); nothing was changed"},
        {"ResourcesFolderMissing",
         [](const fs::path& root) {
             std::vector<std::string> arguments = withData(root);
             arguments.push_back("--resources-dir=" + (root / "none").string());
             return arguments;
         },
         1, "", "no resources folder at"},
        {"ResourcesFolderEmpty",
         [](const fs::path& root) {
             fs::create_directory(root / "resources");
             std::vector<std::string> arguments = withData(root);
             arguments.push_back("--resources-dir=" + (root / "resources").string());
             return arguments;
         },
         1, "", "is empty"},
        {"ResourcesWithoutTextTables", resourcesWithout("Localization"), 1, "",
         "has no text table Localization/EN.txt nor Localization/RU.txt"},
        // Found only by the start-up itself: one of its flows fails.
        {"ResourcesWithoutDailyWords", resourcesWithout("DailyWords"), 1, "Start",
         "the start-up stopped at the loading screen: Utils.DailyWordUtils.loadFromDatabaseAsync(): Missing text "
         "resource \"DailyWords/EN\""},
    };
    // NUL bytes in each save file: the line is refused, the good pair before it kept.
    const std::pair<const char*, const char*> files[] = {
        {"Network.txt", "isNeedSync=false"},   {"Login.txt", "supportID=S-1"},   {"Common.txt", "coins=70"},
        {"LevelEn.txt", "mistakes=2"},         {"LevelRu.txt", "mistakes=3"},    {"DailyWordEn.txt", "word=river"},
        {"DailyWordRu.txt", "word=okno"},      {"Notifications.txt", "id0ProviderID=9"},
    };
    for (const auto& [file, pair] : files) {
        const std::string name(file);
        cases.push_back({"NulBytesIn" + name.substr(0, name.find('.')),
                         saved(name, bom + "\n" + pair + std::string("\nwo\0rd=1", 8)), 0, "Game",
                         name + " is damaged (line 3 has a key with a control character)"});
    }
    return cases;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

// The scene of the last "scene "NAME" active at frame N" line; empty when there is none.
std::string lastActiveScene(const std::string& out) {
    std::string scene;
    for (const std::string& line : linesOf(out)) {
        const std::string start = "scene \"";
        if (line.rfind(start, 0) != 0) continue;
        scene = line.substr(start.size(), line.find('"', start.size()) - start.size());
    }
    return scene;
}

// Nothing of the tester's own that the game reads, and no display.
TestSupport::ChildEnvironment clean() {
    TestSupport::ChildEnvironment environment;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "LUMETRIA_CULTURE", "LUMETRIA_DATA_DIR",
                             "LUMETRIA_RESOURCES_DIR", "LUMETRIA_SEED", "LUMETRIA_SERVER_URL", "LUMETRIA_ANALYTICS_KEY"}) {
        environment[name] = std::nullopt;
    }
    return environment;
}

class DamagedStart : public ::testing::TestWithParam<DamagedInput> {};

TEST_P(DamagedStart, TheGameReachesItsSceneWithOneLoggedLineOrStopsAtOnceSayingWhy) {
    const DamagedInput& c = GetParam();
    TestSupport::TempDir root;
    std::vector<std::string> arguments = {"--headless", "--frames=400"};
    for (std::string& argument : c.prepare(root.path())) arguments.push_back(std::move(argument));
    // An English system rather than --culture, which would play English over the saved language.
    TestSupport::ChildEnvironment environment = clean();
    environment["LC_ALL"] = "en_US.UTF-8";
    const TestSupport::ChildResult run =
        TestSupport::runChildWith(LUMETRIA_APP, arguments, environment, root.path(), {c.fileSizeLimit, {}});

    EXPECT_EQ(run.exitCode, c.exitCode) << run.out << run.err;
    // A run that ends its frames still at the loading screen waited in silence.
    EXPECT_EQ(lastActiveScene(run.out), c.lastScene) << run.out;
    if (c.exitCode == 0) {
        std::vector<std::string> logged = linesOf(run.err);
        // Besides the loading screen's word that this platform has no analytics.
        ASSERT_EQ(std::erase(logged, notAvailable), 1u) << run.err;
        // The desktop has no notification service: said once on the way, and the start goes on.
        const std::string noNotifications = "[info] Local notifications are not available on this platform";
        if (c.lastScene == "Game") {
            EXPECT_EQ(std::count(logged.begin(), logged.end(), noNotifications), 1) << run.err;
        }
        std::erase(logged, noNotifications);
        // Nor has it an advertising service.
        const std::string noAdvertisements = "[info] Advertisements are not available on this platform";
        if (c.lastScene == "Game") {
            EXPECT_EQ(std::count(logged.begin(), logged.end(), noAdvertisements), 1) << run.err;
        }
        std::erase(logged, noAdvertisements);
        // Nor a store.
        const std::string noStore = "[info] Store purchases are not available on this platform";
        if (c.lastScene == "Game") {
            EXPECT_EQ(std::count(logged.begin(), logged.end(), noStore), 1) << run.err;
        }
        std::erase(logged, noStore);
        ASSERT_EQ(logged.size(), 1u) << run.err;
        EXPECT_NE(logged[0].find(c.said), std::string::npos) << run.err;
    } else {
        EXPECT_NE(run.err.find("lumetria: "), std::string::npos) << run.err;
        EXPECT_NE(run.err.find(c.said), std::string::npos) << run.err;
    }
}

INSTANTIATE_TEST_SUITE_P(Inputs, DamagedStart, ::testing::ValuesIn(damagedInputs()),
                         [](const ::testing::TestParamInfo<DamagedInput>& input) { return input.param.name; });

// What a damaged save file held is not lost: the original stays beside it, the good pairs in it.
TEST(DamagedSaveFile, IsSetAsideAndRewrittenWithItsGoodPairsAndTheDefaults) {
    TestSupport::TempDir root;
    const std::string damaged = bom + "\ncoins=70" + std::string("\nwo\0rd=1", 8) + "\nstars=4";
    std::vector<std::string> arguments = saved("Common.txt", damaged)(root.path());
    arguments.insert(arguments.begin(), {"--headless", "--frames=400", "--culture=en-US"});
    const TestSupport::ChildResult run =
        TestSupport::runChild(LUMETRIA_APP, arguments, clean(), root.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const fs::path saves = dataFolder(root.path()) / "Saved";
    EXPECT_EQ(TestSupport::readBytes(saves / "Common.txt.bad"), damaged);
    const std::string rewritten = TestSupport::readBytes(saves / "Common.txt");
    for (const char* line : {"\ncoins=70\n", "\nstars=4\n", "\nlanguageID=en\n", "\nlightHints=1\n"}) {
        EXPECT_NE(rewritten.find(line), std::string::npos) << line << "\n" << rewritten;
    }
    EXPECT_EQ(rewritten.find('\0'), std::string::npos) << rewritten;
}

// A returning player's folder at level 11 with 1200 coins, offline.
std::vector<std::pair<std::string, std::string>> returningPlayer() {
    std::string common = newCommon();
    common.replace(common.find("coins=50"), 8, "coins=1200");
    return {{"Saved/Network.txt", saveText({{"isNeedSync", "false"}})},
            {"Saved/Common.txt", common},
            {"Saved/LevelEn.txt", saveText({{"number", "11"}, {"pool", "8"}})}};
}

// Every file under the folder with its bytes and rights.
std::map<std::string, std::pair<std::string, unsigned>> snapshotOf(const fs::path& root) {
    std::map<std::string, std::pair<std::string, unsigned>> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const unsigned rights = TestSupport::permissionsOf(entry.path());
        fs::permissions(entry.path(), fs::perms::owner_read, fs::perm_options::add);
        files[fs::relative(entry.path(), root).string()] = {TestSupport::readBytes(entry.path()), rights};
        fs::permissions(entry.path(), static_cast<fs::perms>(rights), fs::perm_options::replace);
    }
    return files;
}

// A save file the player cannot read for its rights stops the start with one line naming it and
// changes nothing; once the player gives the rights back, the game loads it as before.
TEST(UnreadableSaveFile, StopsTheStartNamingItAndLoadsAsBeforeOnceReadable) {
    TestSupport::TempDir root;
    std::vector<std::string> arguments = savedAll(returningPlayer())(root.path());
    arguments.insert(arguments.begin(), {"--headless", "--frames=300"});
    const fs::path common = dataFolder(root.path()) / "Saved" / "Common.txt";
    fs::permissions(common, fs::perms::none, fs::perm_options::replace);
    // Held to the file rights as any player is, even when the tests run as root.
    const TestSupport::ChildSetup player{{}, true};
    const auto before = snapshotOf(root.path());

    const TestSupport::ChildResult refused = TestSupport::runChildWith(LUMETRIA_APP, arguments, clean(), root.path(), player);
    EXPECT_EQ(refused.exitCode, 1) << refused.err;
    EXPECT_EQ(linesOf(refused.err),
              std::vector<std::string>{"lumetria: the saved game's file " + common.string() +
                                       " cannot be read (Permission denied); nothing was changed: let the game read and "
                                       "write it again (as its owner: chmod u+rw '" + common.string() +
                                       "') or move it away, and start again"});
    EXPECT_EQ(lastActiveScene(refused.out), "");
    EXPECT_EQ(snapshotOf(root.path()), before);

    fs::permissions(common, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::replace);
    const TestSupport::ChildResult mended = TestSupport::runChildWith(LUMETRIA_APP, arguments, clean(), root.path(), player);
    EXPECT_EQ(mended.exitCode, 0) << mended.err;
    EXPECT_EQ(lastActiveScene(mended.out), "MainMenu") << mended.out;
    EXPECT_FALSE(fs::exists(common.string() + ".bad"));
    EXPECT_NE(TestSupport::readBytes(common).find("\ncoins=1200\n"), std::string::npos);
}

// A line of junk far larger than any game writes in one save file: that file is set aside unread
// with one line and starts from its defaults, the others keep their values, and the start takes
// no more memory than a normal one.
TEST(OversizedSaveFile, IsSetAsideUnreadWithOneLineWhileTheOthersKeepTheirValues) {
    struct Kept {
        const char* file;
        const char* key;
        const char* value;
    };
    // Values no start changes: the owed-upload mark and the English daily word may change offline.
    const std::vector<Kept> kept = {
        {"Login.txt", "supportID", "S-1"},     {"Common.txt", "coins", "1200"},    {"LevelEn.txt", "number", "11"},
        {"LevelRu.txt", "mistakes", "3"},      {"DailyWordRu.txt", "word", "okno"}, {"Notifications.txt", "id0ProviderID", "9"},
    };
    std::vector<std::pair<std::string, std::string>> files = returningPlayer();
    files.push_back({"Saved/Login.txt", saveText({{"deploymentType", "temporary"}, {"supportID", "S-1"}})});
    files.push_back({"Saved/LevelRu.txt", saveText({{"mistakes", "3"}})});
    files.push_back({"Saved/DailyWordEn.txt", saveText({{"word", ""}})});
    files.push_back({"Saved/DailyWordRu.txt", saveText({{"word", "okno"}})});
    files.push_back({"Saved/Notifications.txt", saveText({{"id0ProviderID", "9"}})});
    files.push_back({"Saved/ShopProducts.json", ""});
    // More than a hundred times the limit, so that reading it would show plainly.
    constexpr std::size_t junkSize = std::size_t{128} << 20;
    constexpr long marginKiB = 16 * 1024;

    const auto runOn = [&](const TestSupport::TempDir& root) {
        std::vector<std::string> arguments = {"--headless", "--frames=300", "--data-dir=" + dataFolder(root.path()).string()};
        TestSupport::ChildEnvironment environment = clean();
        environment["LC_ALL"] = "en_US.UTF-8";
        return TestSupport::runChildWith(LUMETRIA_APP, arguments, environment, root.path(), {});
    };
    TestSupport::TempDir normal{TestSupport::TempDir::memoryBase()};
    savedAll(files)(normal.path());
    const TestSupport::ChildResult reference = runOn(normal);
    ASSERT_EQ(reference.exitCode, 0) << reference.err;

    for (const std::string file : {"Network.txt", "Login.txt", "Common.txt", "ShopProducts.json", "LevelEn.txt", "LevelRu.txt",
                                   "DailyWordEn.txt", "DailyWordRu.txt", "Notifications.txt", "Journal.txt"}) {
        SCOPED_TRACE(file);
        TestSupport::TempDir root{TestSupport::TempDir::memoryBase()};
        savedAll(files)(root.path());
        const fs::path path = dataFolder(root.path()) / "Saved" / file;
        {
            std::ofstream junk(path, std::ios::binary | std::ios::app);
            junk << "\npad=";
            const std::string block(1 << 20, '0');
            for (std::size_t written = 0; written < junkSize; written += block.size()) junk << block;
            junk << "\n";
        }
        const std::uintmax_t size = fs::file_size(path);
        const TestSupport::ChildResult run = runOn(root);

        EXPECT_EQ(run.exitCode, 0) << run.err;
        // A level file started afresh is level 1, played in "Game".
        EXPECT_EQ(lastActiveScene(run.out), file == "LevelEn.txt" ? "Game" : "MainMenu") << run.out;
        std::vector<std::string> errors;
        for (const std::string& line : linesOf(run.err)) {
            if (line.rfind("[info] ", 0) != 0) errors.push_back(line);
        }
        ASSERT_EQ(errors.size(), 1u) << run.err;
        EXPECT_NE(errors[0].find(file + " is damaged (it holds more than "), std::string::npos) << errors[0];
        EXPECT_EQ(fs::file_size(path.string() + ".bad"), size);
        EXPECT_LT(run.maxResidentKiB, reference.maxResidentKiB + marginKiB)
            << "a normal start peaked at " << reference.maxResidentKiB << " KiB";
        for (const Kept& value : kept) {
            if (value.file == file) continue;
            const std::string bytes = TestSupport::readBytes(dataFolder(root.path()) / "Saved" / value.file);
            EXPECT_NE(bytes.find("\n" + std::string(value.key) + "=" + value.value), std::string::npos)
                << value.file << ": " << bytes;
        }
    }
}

} // namespace
