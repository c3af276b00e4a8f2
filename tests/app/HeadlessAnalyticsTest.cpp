/*
 * Runs the game headless once without an analytics key and once with one, and reads each run's
 * exit code and output. Both runs must log the same single line and reach the same scene, and a
 * key that was set must not show up on stderr.
 */
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

// The desktop build installs no analytics client: the game says so once, even with a key set,
// and plays on.
TEST(HeadlessAnalytics, WithoutClientsTheGameSaysOnceThatAnalyticsIsNotAvailableAndReachesTheGame) {
    for (const char* key : {"", "0123abcd"}) {
        SCOPED_TRACE(key);
        // A fresh folder for each key, so the second run does not start from what the first one
        // saved.
        TestSupport::TempDir data;
        TestSupport::ChildEnvironment environment;
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "LUMETRIA_CULTURE", "LUMETRIA_DATA_DIR",
                                 "LUMETRIA_RESOURCES_DIR", "LUMETRIA_SEED", "LUMETRIA_SERVER_URL",
                                 "LUMETRIA_LOG_SERVER_URL", "LUMETRIA_ANALYTICS_KEY"}) {
            environment[name] = std::nullopt;
        }
        // Must come after the loop above, which lists this variable too and would undo the
        // setting.
        if (*key) environment["LUMETRIA_ANALYTICS_KEY"] = key;
        auto run = TestSupport::runChild(
            LUMETRIA_APP, {"--headless", "--frames=400", "--culture=en-US", "--data-dir=" + data.path().string()},
            environment, data.path());
        // A failed ASSERT leaves the whole test, so the keys still to come are not run.
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(occurrences(run.err, "[info] Start: analytics is not available on this platform\n"), 1u) << run.err;
        // Only for a key with text: find gives 0 for an empty one, and the check would fail
        // whatever the log holds.
        if (*key) {
            EXPECT_EQ(run.err.find(key), std::string::npos) << run.err;
        }
        EXPECT_NE(run.out.find("scene \"Game\" active at frame"), std::string::npos) << run.out;
    }
}

} // namespace
