/*
 * Checks DesktopServices with a small shell script in the place of the system's URL opener. The
 * script runs as a separate process, so waitForOpeners has to come before its output is read, and
 * that output shows exactly which arguments it was given. The quit request is checked apart from
 * this, as a plain flag.
 */
#include "engine/backends/sdl/DesktopServices.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A stand-in for xdg-open that writes each argument it got on a line of its own.
class DesktopServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test's name keep parallel runs out of each other's folders.
        folder = fs::temp_directory_path() / ("lumetria-open-" + std::to_string(getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(folder);
        script = folder / "opener";
        // The unnamed stream closes at the end of the statement. That matters because Linux
        // refuses to execute a file that is still open for writing.
        std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" << (folder / "args").string()
                              << "\"\n";
        // A newly written file is not executable, and the opener is started as a program.
        fs::permissions(script, fs::perms::owner_all);
    }
    void TearDown() override { fs::remove_all(folder); }

    std::string arguments() {
        std::ifstream in(folder / "args");
        std::ostringstream out;
        out << in.rdbuf();
        return out.str();
    }

    fs::path folder;
    fs::path script;
};

TEST_F(DesktopServicesTest, TheAddressIsTheOpenersOneArgumentWithNoShellBetween) {
    Engine::DesktopServices services(script.string());
    // A shell would act on this address: & and ; would split it, and $(...) would run touch.
    // Arriving unchanged on a single line shows that it was passed as one argument.
    const std::string url = "https://example.org/a?b=1&c=$(touch${IFS}pwned);d";
    ASSERT_TRUE(services.openUrl(url));
    services.waitForOpeners();
    EXPECT_EQ(arguments(), url + "\n");
    EXPECT_FALSE(fs::exists(fs::current_path() / "pwned"));
}

TEST_F(DesktopServicesTest, AMissingOpenerIsAnErrorNotACrash) {
    Engine::DesktopServices services((folder / "no-such-program").string());
    TestSupport::LogCapture log;
    EXPECT_FALSE(services.openUrl("https://example.org"));
    EXPECT_TRUE(log.contains("cannot start", Engine::Log::Type::error));
}

TEST_F(DesktopServicesTest, QuitIsAFlag) {
    Engine::DesktopServices services(script.string());
    EXPECT_FALSE(services.isQuitRequested());
    services.requestQuit();
    EXPECT_TRUE(services.isQuitRequested());
}

} // namespace
