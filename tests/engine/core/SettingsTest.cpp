#include "engine/core/Settings.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(Settings, CommandLineSetsCultureScreenAndAddresses) {
    auto s = Engine::Settings::fromEnvironment(
        {"--headless", "--culture=ru-RU", "--screen=720x1280", "--server=http://127.0.0.1:9/", "--seed=5"});
    EXPECT_TRUE(s.isHeadless);
    EXPECT_EQ(s.culture, "ru-RU");
    EXPECT_EQ(s.languageCode(), "ru");
    EXPECT_EQ(s.icuLocale(), "ru_RU");
    EXPECT_EQ(s.screenWidth, 720);
    EXPECT_EQ(s.screenHeight, 1280);
    EXPECT_EQ(s.gameServerUrl, "http://127.0.0.1:9/");
    EXPECT_EQ(s.logServerUrl, "");
    EXPECT_EQ(s.randomSeed, 5u);
}

TEST(Settings, BadOptionsAreRefusedWithTheirName) {
    const char* bad[] = {"--screen=720", "--screen=0x10", "--screen=10x", "--culture=1", "--seed=-3", "--server", "stray"};
    for (const char* argument : bad) {
        EXPECT_THROW(Engine::Settings::fromEnvironment({argument}), std::invalid_argument) << argument;
    }
}
