/*
 * Checks which server addresses the game accepts and what a refusal leads to. getAddressFault
 * judges one address, and an empty answer means it can be used. The other tests put addresses into
 * the settings through an override that lives for a scope, then read back the API addresses or the
 * offline flag that applyAddressSettings leaves in the model.
 */
#include "data/internaldata/Manager.h"
#include "data/network/ServerSettings.h"
#include "server/utils/ServerUtils.h"
#include "support/LogCapture.h"
#include "support/SettingsOverride.h"

#include <gtest/gtest.h>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::Utils::ServerUtils;
using Game::Managers::InternalData::DeploymentType;

TEST(ServerUtils, PlainHttpOnlyForThisMachine) {
    struct Case {
        const char* address;
        bool isUsable;
    };
    for (const Case& c : {Case{"https://game.example.com", true}, Case{"HTTPS://game.example.com:8443/base", true},
                          Case{"http://127.0.0.1:8080", true}, Case{"http://127.8.9.10", true},
                          Case{"http://localhost:1234/", true}, Case{"http://LocalHost", true},
                          Case{"http://[::1]:99", true}, Case{"http://user@127.0.0.1", true},
                          Case{"http://game.example.com", false}, Case{"http://128.0.0.1", false},
                          Case{"http://127.0.0.1.example.com", false}, Case{"http://localhost.example.com", false},
                          Case{"http://127.0.0.1@evil.example.com", false}, Case{"http://[::2]", false},
                          Case{"http://127.0.0", false}, Case{"http://127.0.0.256", false},
                          Case{"ftp://127.0.0.1", false}, Case{"127.0.0.1:80", false}, Case{"https://", false},
                          Case{"https://a b", false}, Case{"", false}}) {
        EXPECT_EQ(ServerUtils::getAddressFault(c.address).empty(), c.isUsable) << c.address;
    }
}

TEST(ServerUtils, TheApiAddressesFollowTheSettingsAndARefusedOneReadsEmpty) {
    {
        TestSupport::SettingsOverride settings([](Engine::Settings& s) {
            // One address ends in a slash and the other does not; both must give exactly one slash
            // before "API", while getMainAddress returns the text as it was set.
            Game::Network::ServerSettings::setGameServerUrl(s, "https://game.example.com/");
            Game::Network::ServerSettings::setLogServerUrl(s, "https://logs.example.com");
        });
        EXPECT_EQ(ServerUtils::getMainAddress(DeploymentType::temporary), "https://game.example.com/");
        EXPECT_EQ(ServerUtils::getMainAPIAddress(DeploymentType::temporary), "https://game.example.com/API/Games/Lumetria");
        EXPECT_EQ(ServerUtils::getLogsAPIAddress(DeploymentType::googlePlay), "https://logs.example.com/API/Games/Lumetria");
    }
    TestSupport::SettingsOverride refused([](Engine::Settings& s) {
        Game::Network::ServerSettings::setGameServerUrl(s, "http://game.example.com");
        Game::Network::ServerSettings::setLogServerUrl(s, "");
    });
    // A refused or unset address gives an empty string, not a bare "/API/Games/Lumetria" path.
    EXPECT_EQ(ServerUtils::getMainAPIAddress(DeploymentType::temporary), "");
    EXPECT_EQ(ServerUtils::getLogsAPIAddress(DeploymentType::temporary), "");
}

TEST(ServerUtils, WithoutAUsableAddressTheGamePlaysOffline) {
    struct Case {
        const char* address;
        bool isOnline;
        const char* logged;
    };
    for (const Case& c : {Case{"", false, "No game server address is set"},
                          Case{"http://game.example.com:8080", false, "The game server address is refused"},
                          Case{"https://game.example.com", true, nullptr}}) {
        // applyAddressSettings takes no model, so this one must exist before the call; a fresh one
        // for each case keeps an earlier offline flag out of the next.
        Game::Managers::InternalData::Manager model;
        TestSupport::SettingsOverride settings([&](Engine::Settings& s) { Game::Network::ServerSettings::setGameServerUrl(s, c.address); });
        TestSupport::LogCapture log;
        EXPECT_EQ(ServerUtils::applyAddressSettings(), c.isOnline) << c.address;
        EXPECT_EQ(model.getIsAlwaysOffline(), !c.isOnline);
        if (c.logged) {
            // Stops the test here if nothing was logged, because the next lines read entry 0.
            ASSERT_EQ(log.entries().size(), 1u);
            EXPECT_NE(log.entries()[0].message.find(c.logged), std::string::npos);
            // The setting itself is never written out.
            EXPECT_EQ(log.entries()[0].message.find("example"), std::string::npos);
        }
    }
}

} // namespace
