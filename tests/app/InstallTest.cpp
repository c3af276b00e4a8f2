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

// Installed stripped, as the README says, into a prefix of its own, the game carries no symbols
// nor debug information, draws its test scene from the installed resources whatever folder it
// runs in, and says where it looked once they are gone.
TEST(Install, TheInstalledGameRunsFromAnyFolderWithTheInstalledResources) {
    TestSupport::TempDir prefix;
    TestSupport::TempDir elsewhere;
    auto installed = TestSupport::runChild(LUMETRIA_CMAKE, {"--install", LUMETRIA_BUILD_DIR, "--strip", "--prefix", prefix.path().string()});
    ASSERT_EQ(installed.exitCode, 0) << installed.out << installed.err;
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
