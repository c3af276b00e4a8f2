#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <elf.h>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// The names of an ELF file's sections, read from its section header table.
std::vector<std::string> sectionNames(const std::string& bytes) {
    std::vector<std::string> names;
    Elf64_Ehdr header{};
    if (bytes.size() < sizeof header) return names;
    std::memcpy(&header, bytes.data(), sizeof header);
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 || header.e_ident[EI_CLASS] != ELFCLASS64) return names;
    auto sectionAt = [&](std::size_t index) {
        Elf64_Shdr section{};
        const std::size_t at = header.e_shoff + index * sizeof section;
        if (at + sizeof section <= bytes.size()) std::memcpy(&section, bytes.data() + at, sizeof section);
        return section;
    };
    const Elf64_Shdr strings = sectionAt(header.e_shstrndx);
    for (std::size_t i = 0; i < header.e_shnum; ++i) {
        const std::size_t at = strings.sh_offset + sectionAt(i).sh_name;
        if (at < bytes.size()) names.emplace_back(bytes.c_str() + at);
    }
    return names;
}

// The value of key in the [Desktop Entry] group of a desktop entry; empty when it has none.
std::string entryValue(const std::string& entry, const std::string& key) {
    const std::string start = "\n" + key + "=";
    const std::size_t at = ("\n" + entry).find(start);
    if (at == std::string::npos) return {};
    const std::size_t from = at + start.size() - 1;
    return entry.substr(from, entry.find('\n', from) - from);
}

// Installed stripped, as the README says, into a prefix of its own, quietly, the game carries no
// symbols nor debug information, appears in the desktop's menu, draws its test scene from the
// installed resources whatever folder it runs in, and says where it looked once they are gone.
// One install for all of it: installs from one build folder share its manifest.
TEST(Install, TheInstalledGameRunsFromAnyFolderWithTheInstalledResources) {
    TestSupport::TempDir prefix;
    TestSupport::TempDir elsewhere;
    auto installed = TestSupport::runChild(LUMETRIA_CMAKE, {"--install", LUMETRIA_BUILD_DIR, "--strip", "--prefix", prefix.path().string()});
    ASSERT_EQ(installed.exitCode, 0) << installed.out << installed.err;
    // Quiet: no line a file.
    EXPECT_EQ(installed.out.find("-- Installing"), std::string::npos) << installed.out;
    EXPECT_LE(std::count(installed.out.begin(), installed.out.end(), '\n'), 1) << installed.out;
    std::filesystem::path program = prefix / "bin/lumetria";
    std::filesystem::path resources = prefix / "share/lumetria/resources";
    ASSERT_TRUE(std::filesystem::is_regular_file(program));
    ASSERT_TRUE(std::filesystem::is_directory(resources / "Sprites"));
    const std::vector<std::string> sections = sectionNames(TestSupport::readBytes(program));
    ASSERT_FALSE(sections.empty());
    for (const std::string& name : sections) {
        EXPECT_TRUE(name != ".symtab" && name.rfind(".debug", 0) != 0) << name;
    }
    EXPECT_NE(std::find(sections.begin(), sections.end(), ".text"), sections.end());

    // The desktop's menu shows it: a desktop entry that runs the installed program by its path,
    // with its icon, and that a dock groups the game's window under (its class is the entry's
    // name), valid as desktops read it.
    const std::filesystem::path entryFile = prefix / "share/applications/com.korvalin.lumetria.desktop";
    ASSERT_TRUE(std::filesystem::is_regular_file(entryFile));
    const std::string entry = TestSupport::readBytes(entryFile);
    EXPECT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0u) << entry;
    EXPECT_EQ(entryValue(entry, "Type"), "Application");
    EXPECT_EQ(entryValue(entry, "Name"), "Lumetria");
    EXPECT_EQ(entryValue(entry, "Exec"), program.string());
    EXPECT_EQ(entryValue(entry, "Icon"), "com.korvalin.lumetria");
    EXPECT_EQ(entryValue(entry, "StartupWMClass"), "com.korvalin.lumetria");
    EXPECT_NE(entryValue(entry, "Categories").find("Game;"), std::string::npos);
    const std::string validator = LUMETRIA_DESKTOP_FILE_VALIDATE;
    if (validator.empty()) {
        ADD_FAILURE() << "desktop-file-validate is missing: run scripts/deps";
    } else {
        const auto validated = TestSupport::runChild(validator, {entryFile.string()});
        EXPECT_EQ(validated.exitCode, 0) << validated.out << validated.err;
        EXPECT_EQ(validated.out + validated.err, "");
    }
    const std::string icon = TestSupport::readBytes(prefix / "share/icons/hicolor/scalable/apps/com.korvalin.lumetria.svg");
    EXPECT_EQ(icon.rfind("<svg ", 0), 0u);
    // What the README's "xargs rm < install_manifest.txt" removes: every file the install made.
    const std::string manifest =
        "\n" + TestSupport::readBytes(std::filesystem::path(LUMETRIA_BUILD_DIR) / "install_manifest.txt") + "\n";
    for (const auto& found : std::filesystem::recursive_directory_iterator(prefix.path())) {
        if (!found.is_regular_file()) continue;
        EXPECT_NE(manifest.find("\n" + found.path().string() + "\n"), std::string::npos) << found.path();
    }

    const std::map<std::string, std::optional<std::string>> environment = {{"LUMETRIA_RESOURCES_DIR", std::nullopt},
                                                                           {"LUMETRIA_DATA_DIR", std::nullopt},
                                                                           {"HOME", elsewhere.path().string()},
                                                                           {"XDG_DATA_HOME", elsewhere.path().string()}};
#ifdef LUMETRIA_HAS_SDL
    // The same picture as the build tree's game draws, and not the one drawn without resources.
    auto shoot = [&](const std::string& game, const std::string& file, std::vector<std::string> more = {}) {
        std::vector<std::string> arguments = {"--headless", "--screenshot", file, "--frames", "30", "--screen", "216x384",
                                              "--scene=RenderTest"};
        arguments.insert(arguments.end(), more.begin(), more.end());
        auto shot = TestSupport::runChild(game, arguments, environment, elsewhere.path());
        EXPECT_EQ(shot.exitCode, 0) << game << "\n" << shot.err;
        return TestSupport::readBytes(elsewhere / file);
    };
    std::string installedShot = shoot(program.string(), "installed.png");
    EXPECT_FALSE(installedShot.empty());
    EXPECT_EQ(installedShot, shoot(LUMETRIA_APP, "built.png"));
    // Bare resources: the text tables the game needs to start, and nothing to draw.
    std::filesystem::create_directories(elsewhere / "bare");
    std::filesystem::copy(resources / "Localization", elsewhere / "bare" / "Localization");
    EXPECT_NE(installedShot, shoot(program.string(), "bare.png", {"--resources-dir", (elsewhere / "bare").string()}));
#endif
    auto demo = TestSupport::runChild(program.string(), {"--headless"}, environment, elsewhere.path());
    EXPECT_EQ(demo.exitCode, 0) << demo.err;

    std::filesystem::remove_all(resources);
    auto missing = TestSupport::runChild(program.string(), {"--headless"}, environment, elsewhere.path());
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.err.find("no resources folder at"), std::string::npos) << missing.err;
    EXPECT_NE(missing.err.find(resources.lexically_normal().string()), std::string::npos) << missing.err;
}

} // namespace
