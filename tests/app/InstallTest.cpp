#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// Installed into a prefix of its own, the game draws its test scene from the installed
// resources whatever folder it runs in, and says where it looked once they are gone.
TEST(Install, TheInstalledGameRunsFromAnyFolderWithTheInstalledResources) {
    TestSupport::TempDir prefix;
    TestSupport::TempDir elsewhere;
    auto installed = TestSupport::runChild(LUMETRIA_CMAKE, {"--install", LUMETRIA_BUILD_DIR, "--prefix", prefix.path().string()});
    ASSERT_EQ(installed.exitCode, 0) << installed.out << installed.err;
    std::filesystem::path program = prefix / "bin/lumetria";
    std::filesystem::path resources = prefix / "share/lumetria/resources";
    ASSERT_TRUE(std::filesystem::is_regular_file(program));
    ASSERT_TRUE(std::filesystem::is_directory(resources / "Sprites"));

    const std::map<std::string, std::optional<std::string>> environment = {{"LUMETRIA_RESOURCES_DIR", std::nullopt},
                                                                           {"LUMETRIA_DATA_DIR", std::nullopt},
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
