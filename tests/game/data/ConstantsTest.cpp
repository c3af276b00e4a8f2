/*
 * Checks how the server addresses are built from the settings: with a URL set, the API address is
 * that URL plus a fixed path, and with no URL it is empty instead of a bare path.
 */
#include "data/Constants.h"

#include "data/network/ServerSettings.h"
#include "support/SettingsOverride.h"

#include <gtest/gtest.h>

using Korvalin::Lumetria::Game::Constants;
using Korvalin::Lumetria::Game::Network::ServerSettings;

namespace {

TestSupport::SettingsOverride servers(std::string game, std::string log) {
    return TestSupport::SettingsOverride([&](Engine::Settings& s) {
        ServerSettings::setGameServerUrl(s, game);
        ServerSettings::setLogServerUrl(s, log);
    });
}

TEST(Constants, ServerAddressesComeFromTheSettings) {
    // One URL ends in a slash and the other does not, yet both API addresses must have exactly one
    // slash before "API".
    auto settings = servers("https://game.example:8443", "http://127.0.0.1:9000/");
    EXPECT_EQ(Constants::mainServerAddress(), "https://game.example:8443");
    EXPECT_EQ(Constants::mainAPIRemoteServerAddress(), "https://game.example:8443/API/Games/Lumetria");
    EXPECT_EQ(Constants::logServerAddress(), "http://127.0.0.1:9000/");
    EXPECT_EQ(Constants::logAPIRemoteServerAddress(), "http://127.0.0.1:9000/API/Games/Lumetria");
}

TEST(Constants, UnsetServerGivesNoAddress) {
    auto settings = servers("", "");
    EXPECT_EQ(Constants::mainAPIRemoteServerAddress(), "");
    EXPECT_EQ(Constants::logAPIRemoteServerAddress(), "");
}

} // namespace
