#pragma once

#include "data/internaldata/Manager.h"
#include "data/network/ServerSettings.h"
#include "data/save/Manager.h"
#include "server/connection/Manager.h"
#include "support/AsyncWait.h"
#include "support/HttpTestHost.h"
#include "support/ServerDouble.h"
#include "support/SettingsOverride.h"
#include "support/TempDir.h"

#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace TestSupport {

// A game server and a log server on loopback, the settings pointing at them, a host with the
// real HTTP client and the connection manager, save files in a fresh folder, and a player model
// logged in to an account the way the start-up does it: the login save holds the account's
// deployment user id and the temporary deployment's parameters read it from there.
class ServerFixture : public ::testing::Test {
protected:
    using Model = Korvalin::Lumetria::Game::Managers::InternalData::Manager;

    ServerFixture()
        : settings_([this](Engine::Settings& s) {
              Korvalin::Lumetria::Game::Network::ServerSettings::setGameServerUrl(s, game.baseUrl());
              Korvalin::Lumetria::Game::Network::ServerSettings::setLogServerUrl(s, log.baseUrl());
              s.persistentDataPath = (dir_ / "data").string();
          }) {}

    void SetUp() override {
        Engine::Object::create("Connection")->addComponent<Korvalin::Lumetria::Game::Managers::Connection::Manager>();
        model.setDeploymentType(Korvalin::Lumetria::Game::Managers::InternalData::DeploymentType::temporary);
        model.setLanguageID("en");
        saves.init();
        TestSupport::finish(saves.loadAsync());
        account = game.addAccount("device-abc");
        logIn(account);
        host.step();
    }
    // Lets the file saves of the test (the owed-upload mark) finish before the folder goes.
    void TearDown() override { TestSupport::drainCompletions(); }

    void logIn(const ServerDouble::Account& a) {
        saves.getLoginEntity()->addOrUpdate("deploymentUserID", a.deploymentUserID);
        model.setDeploymentInitParameters("{}");
        model.setLoginData(std::make_shared<Korvalin::Lumetria::Game::Network::Http::Server::Login::Data>(
            a.deploymentUserID, a.userID, a.supportID, a.token, false));
    }

    // Runs a call to its end over frames.
    template <typename Task>
    auto run(Task task, std::uint64_t maxFrames = 3000, float deltaTime = HttpTestHost::frameTime) {
        EXPECT_TRUE(host.runUntil([&] { return task.isDone(); }, maxFrames, deltaTime));
        return task.result();
    }

    // A failure's report to the log server goes out on its own: waits until count have arrived.
    bool waitForLogRequests(std::size_t count) {
        return host.runUntil([&] { return log.requests().size() >= count; });
    }

    std::string token() const { return model.getLoginData()->getToken(); }

    ServerDouble game;
    ServerDouble log;
    TempDir dir_;
    SettingsOverride settings_;
    HttpTestHost host;
    Model model;
    Korvalin::Lumetria::Game::Managers::Save::Manager saves;
    ServerDouble::Account account;
};

} // namespace TestSupport
