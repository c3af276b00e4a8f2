/*
 * Runs one headless start of the game for each service the desktop build lacks. A case carries the
 * texts to look for, and the test body counts them in the child's stderr, then looks for the scene
 * on its stdout. To cover another service, add a case to the list at the end.
 */
#include "tests/support/ChildProcess.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace {

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
    return count;
}

struct ServiceCase {
    const char* name;
    // The one line that says the service is missing, and what names the service in the log.
    const char* notAvailable;
    const char* mentions;
};

// GoogleTest finds this by argument lookup, so it must stay in the same namespace as ServiceCase;
// otherwise the parameter is printed as raw bytes.
void PrintTo(const ServiceCase& c, std::ostream* out) { *out << c.name; }

class HeadlessService : public ::testing::TestWithParam<ServiceCase> {};

// The desktop build installs no advertising mediation service and no store: the game says so
// once each and plays on.
TEST_P(HeadlessService, WithoutItTheGameSaysOnceThatItIsNotAvailableAndReachesTheGame) {
    // Created anew for each case, so no case sees the saves of another.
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
    EXPECT_EQ(occurrences(run.err, GetParam().notAvailable), 1u) << run.err;
    // mentions has to be a part of notAvailable that occurs in it once: the expected line then
    // gives the 1, and any further message with that text makes it 2.
    EXPECT_EQ(occurrences(run.err, GetParam().mentions), 1u) << run.err;
    EXPECT_NE(run.out.find("scene \"Game\" active at frame"), std::string::npos) << run.out;
}

// The last argument turns each case's name into the end of the test name, as in "/Store", so names
// must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Services, HeadlessService,
                         ::testing::Values(ServiceCase{"Advertising", "[info] Advertisements are not available on this platform\n",
                                                       "Advertisement"},
                                           ServiceCase{"Store", "[info] Store purchases are not available on this platform\n",
                                                       "Store purchases"}),
                         [](const auto& service) { return std::string(service.param.name); });

} // namespace
