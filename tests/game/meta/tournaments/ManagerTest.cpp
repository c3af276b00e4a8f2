#include "meta/tournaments/Manager.h"

#include "engine/core/Object.h"
#include "engine/core/Settings.h"
#include "support/FrontsFixture.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace Game = Korvalin::Lumetria::Game;
using Tournaments = Game::Managers::Tournaments::Manager;

namespace {

class TournamentsManager : public TestSupport::FrontsFixture {
protected:
    void SetUp() override {
        FrontsFixture::SetUp();
        manager = Engine::Object::create("Tournaments")->addComponent<Tournaments>();
        manager->addOnlineEvent([this](bool isOnline) { heard.push_back(isOnline); });
    }

    std::shared_ptr<Tournaments> manager;
    std::vector<bool> heard;
};

} // namespace

TEST_F(TournamentsManager, CreationTakesTheConnectionManagerAndMakesBothLanguagesLists) {
    EXPECT_EQ(manager->getConnectionManager(), &connection());
    EXPECT_TRUE(manager->object()->isKeptAcrossScenes());
    for (const char* id : {"en", "ru"}) {
        EXPECT_EQ(manager->getTimeEndEventsCount(id), 0u);
        EXPECT_EQ(manager->getTimePauseEventsCount(id), 0u);
    }
    EXPECT_THROW(manager->addTimeEndEvent("de", [](const std::string&, int) {}), std::out_of_range);
}

TEST_F(TournamentsManager, WithoutTheConnectionManagerCreationIsRefused) {
    Engine::Object::destroy(connection().getObject());
    host.step();
    TestSupport::LogCapture captured;
    auto refused = Engine::Object::create("Second")->addComponent<Tournaments>();
    EXPECT_TRUE(std::any_of(captured.entries().begin(), captured.entries().end(), [](const auto& entry) {
        return entry.message.find("the connection manager must be created first") != std::string::npos;
    }));
    EXPECT_EQ(refused->getConnectionManager(), nullptr);
    EXPECT_EQ(Tournaments::getInstance(), manager.get());
}

TEST_F(TournamentsManager, InitAsyncReadsTheServerTimeAndFollowsTheConnectionState) {
    game.setCurrentTime("2024 02 29 23 59 07");
    EXPECT_TRUE(run(manager->initAsync()));
    EXPECT_TRUE(manager->getIsInitialized());
    EXPECT_TRUE(manager->getIsOnline());
    ASSERT_TRUE(manager->getServerTime());
    EXPECT_EQ(manager->getServerTime()->getDay(), 29);
    for (const char* id : {"en", "ru"}) {
        EXPECT_NO_THROW((void)manager->getLevelsInfo(id).getInfo(11)) << id;
        EXPECT_FALSE(manager->getBotNames(id).empty()) << id;
    }
    // The current state is passed on at the end of the start-up.
    EXPECT_EQ(heard, std::vector<bool>{true});

    goOffline();
    EXPECT_FALSE(manager->getIsOnline());
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
}

TEST_F(TournamentsManager, InitAsyncOfflineCompletesWithFalseAndTakesNoCallback) {
    goOffline();
    EXPECT_FALSE(run(manager->initAsync()));
    EXPECT_FALSE(manager->getIsInitialized());
    EXPECT_FALSE(manager->getIsOnline());
    EXPECT_FALSE(manager->getServerTime());
    connection().setIsOnline(true, false);
    settle();
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(manager->getIsOnline());
}

TEST_F(TournamentsManager, WithoutATournamentEveryQueryAnswersNoneAndAScoreIsIgnored) {
    goOffline();
    EXPECT_FALSE(run(manager->initAsync()));
    for (const char* languageID : {"en", "ru", "de"}) {
        SCOPED_TRACE(languageID);
        EXPECT_FALSE(manager->checkIsTournamentAvailable(languageID));
        EXPECT_THROW(manager->getTournamentType(languageID), std::out_of_range);
        auto adding = manager->addPlayerScoreAsync(languageID, 3, 12, 2);
        EXPECT_TRUE(adding.isDone());
        adding.result();
    }
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(Engine::Settings::get().persistentDataPath) / "Tournaments"));
}
