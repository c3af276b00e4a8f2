#pragma once

#include "data/internaldata/Manager.h"
#include "server/connection/Manager.h"
#include "support/HttpTestHost.h"
#include "support/ServerDouble.h"
#include "support/SettingsOverride.h"

#include "engine/core/Object.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace TestSupport {

// Deployment parameters with a fixed deployment user id, as the temporary deployment makes
// them from the login save.
class FixedParameters : public Korvalin::Lumetria::Game::Managers::InternalData::DeploymentInitParameters::Base {
public:
    explicit FixedParameters(std::map<std::string, std::string> loginParameters)
        : loginParameters_(std::move(loginParameters)) {}
    void parse(const std::string&) override {}
    const std::map<std::string, std::string>& getLoginParameters() const override { return loginParameters_; }
    bool getIsDeveloper() const override { return false; }
    std::string getUserID() const override {
        auto it = loginParameters_.find("userID");
        return it == loginParameters_.end() ? std::string() : it->second;
    }
    bool getIsShopAvailable() const override { return false; }

private:
    std::map<std::string, std::string> loginParameters_;
};

// A game server and a log server on loopback, the settings pointing at them, a host with the
// real HTTP client and the connection manager, and a player model logged in to an account.
class ServerFixture : public ::testing::Test {
protected:
    using Model = Korvalin::Lumetria::Game::Managers::InternalData::Manager;

    ServerFixture()
        : settings_([this](Engine::Settings& s) {
              s.gameServerUrl = game.baseUrl();
              s.logServerUrl = log.baseUrl();
          }) {}

    void SetUp() override {
        Engine::Object::create("Connection")->addComponent<Korvalin::Lumetria::Game::Managers::Connection::Manager>();
        model.setDeploymentType(Korvalin::Lumetria::Game::Managers::InternalData::DeploymentType::temporary);
        model.setLanguageID("en");
        account = game.addAccount("device-abc");
        logIn(account);
        host.step();
    }

    void logIn(const ServerDouble::Account& a) {
        model.setDeploymentInitParameters(
            std::make_unique<FixedParameters>(std::map<std::string, std::string>{{"userID", a.deploymentUserID}}));
        model.setLoginData(std::make_shared<Korvalin::Lumetria::Game::Network::Http::Server::Login::Data>(
            a.deploymentUserID, a.userID, a.supportID, a.token, false));
    }

    // Runs a call to its end over frames.
    template <typename Task>
    auto run(Task task, std::uint64_t maxFrames = 3000, float deltaTime = HttpTestHost::frameTime) {
        EXPECT_TRUE(host.runUntil([&] { return task.isDone(); }, maxFrames, deltaTime));
        return task.result();
    }

    std::string token() const { return model.getLoginData()->getToken(); }

    ServerDouble game;
    ServerDouble log;
    SettingsOverride settings_;
    HttpTestHost host;
    Model model;
    ServerDouble::Account account;
};

} // namespace TestSupport
