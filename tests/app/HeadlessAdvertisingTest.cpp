/*
 * Starts the game headless as a child process, with a data folder of its own, and reads its exit
 * code, stderr and stdout: the lack of an advertising service may cost one log line and must not
 * keep the game from its scene.
 */
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    // The search goes on after the whole match, so overlaps are not counted: "aa" is found twice
    // in "aaaa". An empty part would never advance, so part must hold text.
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// The desktop build installs no advertising mediation service: the game says so once and
// plays on.
TEST(HeadlessAdvertising, WithoutAServiceTheGameSaysOnceThatAdvertisementsAreNotAvailableAndReachesTheGame) {
    TestSupport::TempDir data;
    TestSupport::ChildEnvironment environment;
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "LUMETRIA_CULTURE", "LUMETRIA_DATA_DIR",
                             "LUMETRIA_RESOURCES_DIR", "LUMETRIA_SEED", "LUMETRIA_SERVER_URL", "LUMETRIA_LOG_SERVER_URL"}) {
        environment[name] = std::nullopt;
    }
    auto run = TestSupport::runChild(
        LUMETRIA_APP, {"--headless", "--frames=400", "--culture=en-US", "--data-dir=" + data.path().string()}, environment,
        data.path());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(occurrences(run.err, "[info] Advertisements are not available on this platform\n"), 1u)
        << run.err;
    // This shorter word also matches inside the line counted above, so a count of 1 rules out a
    // second message that uses it.
    EXPECT_EQ(occurrences(run.err, "Advertisement"), 1u) << run.err;
    EXPECT_NE(run.out.find("scene \"Game\" active at frame"), std::string::npos) << run.out;
}

} // namespace
