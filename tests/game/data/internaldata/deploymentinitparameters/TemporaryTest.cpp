/*
 * Checks the login parameters of a temporary deployment for a player who has no saved login yet.
 * The parameters take their user ID from the save manager, so the model and a finished load come
 * before parse.
 */
#include "data/internaldata/deploymentinitparameters/Temporary.h"

#include "data/internaldata/Manager.h"
#include "data/save/Manager.h"
#include "engine/core/Host.h"
#include "support/AsyncWait.h"
#include "support/SettingsOverride.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

namespace Game = Korvalin::Lumetria::Game;
using Game::Managers::InternalData::DeploymentInitParameters::Temporary;

TEST(TemporaryDeploymentParameters, NewPlayerLogsInWithAnEmptyUserID) {
    TestSupport::TempDir dir;
    Engine::Host host;
    TestSupport::SettingsOverride settings([&](Engine::Settings& s) { s.persistentDataPath = dir.path().string(); });
    Game::Managers::InternalData::Manager model;
    Game::Managers::Save::Manager saves;
    saves.init();
    TestSupport::finish(saves.loadAsync());

    Temporary parameters;
    // Nothing is filled in until parse runs.
    EXPECT_TRUE(parameters.getLoginParameters().empty());
    parameters.parse("{}");
    // Afterwards the userID key is present with an empty value, so a new player's login still
    // carries the field instead of leaving it out.
    ASSERT_EQ(parameters.getLoginParameters().size(), 1u);
    EXPECT_EQ(parameters.getLoginParameters().at("userID"), "");
    EXPECT_EQ(parameters.getUserID(), "");
    EXPECT_FALSE(parameters.getIsDeveloper());
    EXPECT_FALSE(parameters.getIsShopAvailable());
}
