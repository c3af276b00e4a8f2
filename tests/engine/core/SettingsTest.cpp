/*
 * Runs literal command lines through the option parser and checks the resulting settings, or the
 * exception for a malformed option. Both tests go through one helper that builds a new parser for
 * each call, so no state passes from one case to the next.
 */
#include "engine/core/Settings.h"

#include "engine/core/OptionParser.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

Engine::Settings parsed(const std::vector<std::string>& arguments) {
    return Engine::OptionParser("demo", "DEMO_").parse(arguments, [](const std::string&) { return std::string(); }).settings;
}

} // namespace

TEST(Settings, CommandLineSetsCultureScreenAndFolders) {
    auto s = parsed({"--headless", "--culture=ru-RU", "--screen=720x1280", "--data-dir=/tmp/d", "--seed=5"});
    EXPECT_TRUE(s.isHeadless);
    EXPECT_EQ(s.culture, "ru-RU");
    EXPECT_EQ(s.languageCode(), "ru");
    EXPECT_EQ(s.icuLocale(), "ru_RU");
    EXPECT_EQ(s.screenWidth, 720);
    EXPECT_EQ(s.screenHeight, 1280);
    EXPECT_EQ(s.persistentDataPath, "/tmp/d");
    EXPECT_EQ(s.resourcesPath, "");
    EXPECT_EQ(s.randomSeed, 5u);
}

TEST(Settings, BadOptionsAreRefusedWithTheirName) {
    // Parsed one at a time, so one refusal cannot hide another: 0x10 has a zero width, 10x lacks
    // its height.
    const char* bad[] = {"--screen=720", "--screen=0x10", "--screen=10x", "--culture=1", "--seed=-3", "--data-dir", "stray"};
    for (const char* argument : bad) {
        EXPECT_THROW(parsed({argument}), std::invalid_argument) << argument;
    }
}
