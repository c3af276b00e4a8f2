/*
 * Drives the start-up from the PreStart scene to the first scene of play against a server double,
 * real save files and recording analytics and notification clients, after checking the progress
 * bar's stage layout on its own. A test writes saves, server documents and faults, calls start,
 * runs to the scene it expects, and then reads the model, the files and the requests. Faults,
 * blocked files and a chosen language must be in place before start, since the start-up uses them
 * on its way. The run helper also takes a snapshot as the next scene becomes active, before that
 * scene's own work can blur the result.
 */
#include "frame/scenes/scenecontrollers/Start.h"

#include "data/internaldata/Manager.h"
#include "data/save/AtomicFile.h"
#include "data/save/FileUtils.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "meta/dailyword/Manager.h"
#include "data/localization/Manager.h"
#include "server/connection/Manager.h"
#include "services/purchase/Manager.h"
#include "support/LogCapture.h"
#include "support/SettingsOverride.h"
#include "support/StartUpScenes.h"
#include "ui/start/ProgressBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::SceneControllers::Start;
using Stage = Start::LoadingStage;
using TestSupport::ServerDouble;

// The login and the next scene keep 0.3 each, which leaves 0.4 for the twelve stages between them.
// Four of those are ten times as wide as the other eight, so there are 4 * 10 + 8 = 48 units of
// 0.4 / 48 = 0.00833. The language stage, for example, runs from 0.30833 to 0.30833 + 0.08333 =
// 0.39167.
TEST(StartLoadingStages, ScalingLaysTheStagesOutAsTheTableSays) {
    struct Row {
        Stage stage;
        float start;
        float end;
    };
    const Row rows[] = {
        {Stage::login, 0.0f, 0.3f},
        {Stage::setAndSaveLoginDataInSaveManager, 0.3f, 0.30833f},
        {Stage::getLanguage, 0.30833f, 0.39167f},
        {Stage::localization, 0.39167f, 0.4f},
        {Stage::notificationLocalization, 0.4f, 0.40833f},
        {Stage::dailyWord, 0.40833f, 0.41667f},
        {Stage::sync, 0.41667f, 0.5f},
        {Stage::getData, 0.5f, 0.58333f},
        {Stage::getShopProducts, 0.58333f, 0.66667f},
        {Stage::saveLogin, 0.66667f, 0.675f},
        {Stage::backgrounds, 0.675f, 0.68333f},
        {Stage::tournaments, 0.68333f, 0.69167f},
        {Stage::notification, 0.69167f, 0.7f},
        {Stage::nextScene, 0.7f, 1.0f},
    };
    auto descs = Start::makeLoadingStageDescs();
    // Scaling again, as each start of the loading screen does, changes nothing.
    for (int pass = 0; pass < 2; ++pass) {
        Start::scaleLoadingStageDescs(descs);
        ASSERT_EQ(descs.size(), std::size(rows));
        for (const Row& row : rows) {
            // A failing row is reported with its stage's number, as the expectations below would
            // otherwise not say which stage they were checking.
            SCOPED_TRACE(static_cast<int>(row.stage));
            const auto& desc = descs.at(row.stage);
            EXPECT_NEAR(desc.startingProgress, row.start, 1e-5f);
            EXPECT_NEAR(desc.endingProgress, row.end, 1e-5f);
            EXPECT_NEAR(desc.progress, row.end - row.start, 1e-5f);
        }
        // The last end is compared exactly, not within a tolerance: fourteen rounded widths added
        // up could stop just short of 1, and the bar would then never count as full.
        EXPECT_EQ(descs.at(Stage::nextScene).endingProgress, 1.0f);
    }
    // Speeds are read after both scalings, so they also show that scaling changes the progress
    // shares and leaves the speeds alone.
    EXPECT_FLOAT_EQ(descs.at(Stage::login).speed, 1.5f);
    EXPECT_FLOAT_EQ(descs.at(Stage::getData).speed, 15.0f);
    EXPECT_FLOAT_EQ(descs.at(Stage::nextScene).speed, 1.0f);
}

// The login and the next scene have shares that are not scaled, so their sum must leave room for
// the other stages. A sum of exactly 1 is already refused, because nothing would remain to divide,
// and the message carries the sum itself: 0.5 + 0.5 prints as 1 and 0.9 + 0.6 as 1.5.
TEST(StartLoadingStages, FixedSharesOfOneOrMoreAreRefused) {
    struct Case {
        float login;
        float nextScene;
        const char* message;
    };
    const Case cases[] = {
        {0.5f, 0.5f, "Not scalabre progress is greater than or equal to 1 (1)!"},
        {0.9f, 0.6f, "Not scalabre progress is greater than or equal to 1 (1.5)!"},
    };
    for (const Case& c : cases) {
        // Each case starts from fresh descriptions, so the shares set for one case cannot leak
        // into the next.
        auto descs = Start::makeLoadingStageDescs();
        descs.at(Stage::login).progress = c.login;
        descs.at(Stage::nextScene).progress = c.nextScene;
        try {
            Start::scaleLoadingStageDescs(descs);
            ADD_FAILURE() << "no exception for " << c.login + c.nextScene;
        } catch (const std::logic_error& e) {
            EXPECT_STREQ(e.what(), c.message);
        }
    }
}

class StartUp : public TestSupport::StartUpScenes {
protected:
    Game::Managers::InternalData::Manager& model() { return *Game::Managers::InternalData::Manager::getInstance(); }

    // A returning player of this device: the login save holds the account's deployment id.
    ServerDouble::Account returningPlayer(const std::string& savedLanguage = "en") {
        auto account = game.addAccount("device-abc");
        writeSaved("Login.txt", "deploymentType=temporary\ndeploymentUserID=device-abc\nsupportID=" + account.supportID);
        writeSaved("Common.txt", "languageID=" + savedLanguage);
        return account;
    }

    // Runs the start-up to the next scene, noting on the way each animation the logo shows and,
    // at the activation, how far the bar and the logo's last animation had got.
    void runToNextScene(const std::string& nextScene) {
        std::shared_ptr<Engine::Anim::TrackEntry> lastEntry;
        std::shared_ptr<Game::UI::Start::ProgressBar> bar;
        // The snapshot is taken inside the activation event because the start-up scene's objects
        // and the request list may both change once the next scene runs. The bar reads -1 when
        // none was ever found, and the animation name stays empty unless the logo's last entry had
        // played to its end.
        activatedEvent = [&](const std::string& name) {
            // PreStart and Start raise the same event on the way, and their activation must not
            // fill the snapshot.
            if (name != nextScene) return;
            barAtActivation = bar ? bar->getProgress() : -1.0f;
            endAtActivation = lastEntry && lastEntry->isComplete() ? lastEntry->getAnimationName() : "";
            functionsAtActivation = functions();
        };
        bool isActive = runUntilActive(nextScene, 1500, [&] {
            auto logo = findOne<Engine::Anim::SkeletonAnimation>();
            if (!bar) bar = findOne<Game::UI::Start::ProgressBar>();
            if (!logo) return;
            auto entry = logo->getCurrent(0);
            // Entries are compared by pointer to notice a new one, and by name to decide whether
            // to list it. An animation queued again under the same name thus becomes the last
            // entry without appearing twice in a row in the list.
            if (entry && entry != lastEntry) {
                if (logoAnimations.empty() || logoAnimations.back() != entry->getAnimationName()) {
                    logoAnimations.push_back(entry->getAnimationName());
                }
                // Holding the shared pointer keeps the entry readable at the activation, when the
                // logo that played it may be gone.
                lastEntry = entry;
            }
        });
        // The handler refers to this function's local variables, so it is removed before the
        // assertion below, which can return early, and before settling, which may run more frames.
        activatedEvent = nullptr;
        ASSERT_TRUE(isActive) << "active: " << http.host().world().getActiveSceneName();
        settle();
    }

    // Names come in the order in which the server received the requests, so tests can compare
    // whole sequences as well as look for one call.
    std::vector<std::string> functions() {
        std::vector<std::string> names;
        for (const auto& request : game.requests()) names.push_back(request.function);
        return names;
    }
    bool wasCalled(const std::string& function) { return !game.requests(function).empty(); }

    std::vector<std::string> logoAnimations;
    float barAtActivation = -1.0f;
    std::vector<std::string> functionsAtActivation;
    std::string endAtActivation;
};

// The save says English and the server Russian. The logo opens and idles in the saved language,
// since the server's answer is not there yet, and closes in the server's one, which is why the
// list mixes EN and RU names.
TEST_F(StartUp, AReturningPlayerGetsTheServersLanguageAndTheLogoEndsInIt) {
    auto account = returningPlayer("en");
    game.changeDocument(account.userID, [](nlohmann::json& d) { d["languageID"] = "ru"; });
    start("PreStart");
    runToNextScene("Game");

    EXPECT_EQ(activated, (std::vector<std::string>{"PreStart", "Start", "Game"}));
    EXPECT_TRUE(wasCalled("getLanguageID"));
    EXPECT_EQ(model().getLanguageID(), "ru");
    EXPECT_EQ(logoAnimations, (std::vector<std::string>{"ENStart", "ENIdle", "RUEnd"}));
    EXPECT_EQ(endAtActivation, "RUEnd");
    // The next scene must not become active before the bar is full and the closing animation has
    // finished, so both are checked from the snapshot and not after the run.
    EXPECT_FLOAT_EQ(barAtActivation, 1.0f);
    EXPECT_EQ(amplitude->calls,
              (std::vector<std::string>{"init " + std::to_string(account.userID), "Session start count=1"}));
    EXPECT_EQ(firebase->events(), std::vector<std::string>{"session_start"});
    // The order matters: the dependency check comes before anything else is set on the client. The
    // session time-out is 1800000 ms, which is 30 minutes.
    EXPECT_EQ(firebase->setup(), (std::vector<std::string>{"check", "collection on",
                                                           "user " + std::to_string(account.userID),
                                                           "session time-out 1800000 ms"}));
    EXPECT_TRUE(Game::Managers::Purchase::Manager::getInstance()->getIsInitStarted());
    // As shipped, the scheduled notifications stay.
    const std::vector<std::string> calls = notifications->calls();
    ASSERT_GE(calls.size(), 2u);
    EXPECT_EQ(calls[0], "initialize");
    EXPECT_EQ(calls[1], "registerChannel notifications");
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "cancelAll"), 0);
}

// The parameter tells whether the Firebase double reports its dependencies as available.
class NewPlayer : public StartUp, public ::testing::WithParamInterface<bool> {};

// No account and no save exist, so the login creates the player, and the language is not fetched
// because a new account has none of its own to give. An unavailable Firebase client receives no
// event at all, while the Amplitude calls are the same in both cases.
TEST_P(NewPlayer, IsRegisteredWithoutALanguageFetchAndTheEventClientOnlyWhenItStarted) {
    firebase->answer = GetParam() ? TestSupport::RecordingFirebaseClient::DependencyStatus::available
                                : TestSupport::RecordingFirebaseClient::DependencyStatus::unavailable;
    start("PreStart");
    runToNextScene("Game");
    EXPECT_FALSE(wasCalled("getLanguageID"));
    ASSERT_TRUE(model().getLoginData());
    EXPECT_TRUE(model().getLoginData()->getIsNewUser());
    const std::string user = std::to_string(model().getLoginData()->getUserID());
    EXPECT_NE(user, "0");
    EXPECT_EQ(amplitude->calls, (std::vector<std::string>{"init " + user, "Launch first time", "Session start count=1"}));
    EXPECT_EQ(firebase->events(), GetParam() ? std::vector<std::string>{"first_session_start"} : std::vector<std::string>{});
    // There are three calls but two events, because the init call is not an event. The first
    // launch carries no properties, and only the session start carries its count.
    ASSERT_EQ(amplitude->events.size(), 2u);
    EXPECT_FALSE(amplitude->events[0].properties);
    using Properties = TestSupport::RecordingAmplitudeClient::Properties;
    EXPECT_EQ(amplitude->events[1].properties, (Properties{{"count", 1}}));
}

// The connection is closed during the login, so no user id arrives and the record from the save
// stands in with user 0. Although the folder was empty, the player does not count as new: that
// mark comes from a server's answer, so the event is session_start and not first_session_start.
TEST_F(StartUp, OfflineFromAnEmptyFolderTheSavedLoginStartsBothAnalyticsAsAReturningPlayerOfUserZero) {
    game.setFault("login", ServerDouble::Fault::of(ServerDouble::FaultKind::closeConnection));
    start("PreStart");
    runToNextScene("Game");

    ASSERT_TRUE(model().getLoginData());
    EXPECT_FALSE(model().getLoginData()->getIsNewUser());
    EXPECT_EQ(amplitude->setup.back(), "init  0");
    EXPECT_EQ(amplitude->calls, (std::vector<std::string>{"init 0", "Session start count=1"}));
    EXPECT_EQ(firebase->setup(), (std::vector<std::string>{"check", "collection on", "user 0", "session time-out 1800000 ms"}));
    EXPECT_EQ(firebase->events(), std::vector<std::string>{"session_start"});
}

INSTANTIATE_TEST_SUITE_P(EventClient, NewPlayer, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "Ready" : "NotReady"; });

// Unlike a login without an answer, a refusal also leaves purchases uninitialised. The saved level
// 5 sends the player to the menu, where level 1 would lead straight to the game.
TEST_F(StartUp, ALoginRefusedWithHttp500LoadsOnlyTheTextsAndTheDailyWord) {
    returningPlayer();
    writeSaved("LevelEn.txt", "pool=8\nnumber=5");
    game.setFault("login", ServerDouble::Fault::http(500, "down"));
    start("PreStart");
    runToNextScene("MainMenu");

    // The start-up's own calls: the menu then starts its daily word, which is saved.
    for (const char* skipped : {"getLanguageID", "setData", "getData", "getShopProducts"}) {
        EXPECT_EQ(std::count(functionsAtActivation.begin(), functionsAtActivation.end(), skipped), 0) << skipped;
    }
    EXPECT_EQ(model().getLevelNumber(), 5);
    EXPECT_FALSE(Game::Managers::Purchase::Manager::getInstance()->getIsInitStarted());
    EXPECT_FALSE(Game::Managers::DailyWord::Manager::getInstance()->getDescriptions().empty());
    EXPECT_FALSE(Game::Managers::Localization::Manager::getInstance()->getText("tutorial.ok").empty());
    // The login record comes from the save: analytics start with user 0.
    EXPECT_EQ(amplitude->calls, (std::vector<std::string>{"init 0", "Session start count=1"}));
}

TEST_F(StartUp, ALoginWithoutAnAnswerWithinTheTimeOutGoesOnOfflineFromTheFiles) {
    returningPlayer();
    game.setFault("login", ServerDouble::Fault::of(ServerDouble::FaultKind::neverAnswer));
    start("PreStart");
    runToNextScene("Game");

    // The request list holds the login alone: once it has timed out the connection is marked
    // offline, and the later stages send nothing.
    EXPECT_FALSE(Game::Managers::Connection::Manager::getInstance()->getIsOnline());
    // Offline, every later front answers from the files.
    EXPECT_EQ(functions(), std::vector<std::string>{"login"});
    EXPECT_EQ(amplitude->calls, (std::vector<std::string>{"init 0", "Session start count=1"}));
    EXPECT_EQ(firebase->events(), std::vector<std::string>{"session_start"});
    EXPECT_TRUE(Game::Managers::Purchase::Manager::getInstance()->getIsInitStarted());
}

// If the data came first, the server's older copy could replace progress the player had not yet
// uploaded. Both calls are asserted to exist before their positions are compared, since an
// iterator at the end would make the comparison meaningless. The mark is cleared in the file once
// the upload has gone through.
TEST_F(StartUp, AnOwedUploadIsSentBeforeTheDataAreFetched) {
    returningPlayer();
    writeSaved("Network.txt", "isNeedSync=true");
    start("PreStart");
    runToNextScene("Game");

    auto called = functions();
    auto setData = std::find(called.begin(), called.end(), "setData");
    auto getData = std::find(called.begin(), called.end(), "getData");
    ASSERT_NE(setData, called.end());
    ASSERT_NE(getData, called.end());
    EXPECT_LT(setData, getData);
    EXPECT_EQ(saved("Network.txt", "isNeedSync"), "false");
}

// The language asked for at the start (--culture) is played whatever the save and the server
// hold, and saved; a server that answers the login is told it instead of being asked for its.
struct ChosenLanguageCase {
    const char* name;
    // Empty: the login is answered.
    std::optional<ServerDouble::Fault> loginFault;
    bool isServerTold;
};

class ChosenLanguage : public StartUp, public ::testing::WithParamInterface<ChosenLanguageCase> {};

TEST_P(ChosenLanguage, IsPlayedAndSavedOverTheSavedAndTheServersLanguage) {
    const ChosenLanguageCase& c = GetParam();
    auto account = returningPlayer("en");
    if (c.loginFault) game.setFault("login", *c.loginFault);
    // The override is a local object, so the chosen culture lasts to the end of the test. The
    // culture "ru-RU" is reduced to the game's own id "ru", which is what the model, the files and
    // the server hold.
    TestSupport::SettingsOverride chosen([](Engine::Settings& s) {
        s.culture = "ru-RU";
        s.isCultureChosen = true;
    });
    start("PreStart");
    runToNextScene("Game");

    EXPECT_FALSE(wasCalled("getLanguageID"));
    EXPECT_EQ(model().getLanguageID(), "ru");
    EXPECT_EQ(logoAnimations, (std::vector<std::string>{"RUStart", "RUIdle", "RUEnd"}));
    EXPECT_EQ(Game::Managers::Localization::Manager::getInstance()->getText("tutorial.ok"), "Понятно");
    EXPECT_EQ(saved("Common.txt", "languageID"), "ru");
    const auto sent = game.requests("setData");
    // The start-up may send setData for other reasons too, so one request that carries the new
    // language is enough, and none may carry it when the login failed.
    const bool isSent = std::any_of(sent.begin(), sent.end(), [](const auto& r) { return r.field("languageID") == "ru"; });
    EXPECT_EQ(isSent, c.isServerTold);
    // The server's document keeps "en" when it was not told, so the choice then lives only on this
    // device.
    EXPECT_EQ(game.document(account.userID)["languageID"], c.isServerTold ? "ru" : "en");
}

INSTANTIATE_TEST_SUITE_P(
    Logins, ChosenLanguage,
    ::testing::Values(ChosenLanguageCase{"Answered", std::nullopt, true},
                      ChosenLanguageCase{"WithoutAnAnswer", ServerDouble::Fault::of(ServerDouble::FaultKind::neverAnswer), false},
                      ChosenLanguageCase{"RefusedWithHttp500", ServerDouble::Fault::http(500, "down"), false}),
    [](const auto& test) { return std::string(test.param.name); });

// The language asked for is on disk before the login is asked, so that a game closed during the
// loading screen keeps it.
TEST_F(StartUp, AChosenLanguageIsSavedBeforeTheLoginIsAsked) {
    returningPlayer("en");
    TestSupport::SettingsOverride chosen([](Engine::Settings& s) {
        s.culture = "ru-RU";
        s.isCultureChosen = true;
    });
    start("PreStart");
    ASSERT_TRUE(http.runUntil(
        [&] {
            // The file is written in the background, so each step waits for that work before
            // reading it. The loop ends at the first step at which the file shows the new
            // language, and the login must still not have been asked at that moment.
            TestSupport::waitForBackgroundWork();
            return saved("Common.txt", "languageID") == "ru";
        },
        600));
    EXPECT_FALSE(wasCalled("login"));
}

// A disk that refuses it stops nothing: the failure is logged, the game plays in it all the same,
// and the file keeps what it held, whole.
TEST_F(StartUp, AChosenLanguageThatCannotBeSavedAtOnceIsLoggedAndTheStartUpGoesOn) {
    returningPlayer("en");
    game.setFault("login", ServerDouble::Fault::of(ServerDouble::FaultKind::neverAnswer));
    const auto common = Game::Managers::Save::FileUtils::getFullCommonFileName();
    // The bytes are taken before the start, so the comparison at the end catches any partial write
    // and not only a changed language.
    const std::string before = TestSupport::readBytes(common);
    // A folder where the write's temporary file goes: every save of the file fails.
    std::filesystem::create_directory(Game::Managers::Save::AtomicFile::temporaryPath(common));
    TestSupport::SettingsOverride chosen([](Engine::Settings& s) {
        s.culture = "ru-RU";
        s.isCultureChosen = true;
    });
    TestSupport::LogCapture logs;
    start("PreStart");
    runToNextScene("Game");

    EXPECT_TRUE(logs.contains("saving the progress files made or changed at the start failed", Engine::Log::Type::error));
    EXPECT_EQ(model().getLanguageID(), "ru");
    EXPECT_EQ(TestSupport::readBytes(common), before);
}

// A new player's progress is on disk from the first start, with the values it started with;
// a file that was there is not written over.
TEST_F(StartUp, TheFirstStartWritesEveryProgressFile) {
    game.setFault("login", ServerDouble::Fault::of(ServerDouble::FaultKind::neverAnswer));
    // This file has coins but no stars. If the start rewrote it, a stars entry would appear, so
    // its absence at the end proves the file was left alone, which the kept 7 coins alone would
    // not.
    writeSaved("Common.txt", "languageID=en\ncoins=7");
    start("PreStart");
    runToNextScene("Game");

    for (const char* file : {"LevelEn.txt", "LevelRu.txt", "DailyWordEn.txt", "DailyWordRu.txt"}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(Game::Managers::Save::FileUtils::getFullDir() / file)) << file;
    }
    // The starting pool depends on the language, 8 for English and 6 for Russian. An absent key
    // reads as nullopt, so comparing the daily word with an empty string also demands that the key
    // was written.
    EXPECT_EQ(saved("LevelEn.txt", "pool"), "8");
    EXPECT_EQ(saved("LevelRu.txt", "pool"), "6");
    EXPECT_EQ(saved("LevelRu.txt", "number"), "1");
    EXPECT_EQ(saved("DailyWordRu.txt", "word"), "");
    EXPECT_EQ(saved("Common.txt", "coins"), "7");
    EXPECT_EQ(saved("Common.txt", "stars"), std::nullopt);
}

// An empty saved login keeps the file that the returning player's helper wrote, which has no
// count. The saved level goes into the server's document, not into a file, and an empty one stands
// for level 1.
struct LoginCase {
    const char* name;
    const char* savedLogin;
    const char* savedLevel;
    const char* next;
    const char* loginsCount;
};

class LoginCount : public StartUp, public ::testing::WithParamInterface<LoginCase> {};

// The clock stands at 18 December 2026, 10:30 UTC.
TEST_P(LoginCount, LoginsAreCountedOnUtcDaysAndTheLevelChoosesTheNextScene) {
    const LoginCase& c = GetParam();
    auto account = returningPlayer();
    // The whole file is replaced, so the deployment lines must be repeated, or the device would no
    // longer be known as this account.
    if (*c.savedLogin) {
        writeSaved("Login.txt", std::string("deploymentType=temporary\ndeploymentUserID=device-abc\n") + c.savedLogin);
    }
    // The player's level is the server's: the data fetch applies it.
    const int level = *c.savedLevel ? std::stoi(c.savedLevel) : 1;
    game.changeDocument(account.userID, [&](nlohmann::json& d) { d["levelEn"]["number"] = level; });
    start("PreStart");
    runToNextScene(c.next);

    EXPECT_EQ(model().getLevelNumber(), level);
    EXPECT_EQ(saved("Login.txt", "loginsCount"), c.loginsCount);
    EXPECT_EQ(saved("Login.txt", "lastLoginTime"), "2026 12 18 10 30 0");
}

// Only the UTC date decides. A login at 00:05 on the same day raises the count from 1 to 2, while
// one at 23:59:59 on the day before, hardly ten and a half hours earlier, drops it from 4 back to
// 1. Level 1 leads to the game and level 2 to the menu.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoginCount,
    ::testing::Values(LoginCase{"FirstStartEver", "", "", "Game", "1"},
                      LoginCase{"SameUtcDay", "loginsCount=1\nlastLoginTime=2026 12 18 0 5 0", "1", "Game", "2"},
                      LoginCase{"NextUtcDay", "loginsCount=4\nlastLoginTime=2026 12 17 23 59 59", "2", "MainMenu", "1"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(StartUp, ResettingNotificationsHappensOnceAndClearsTheSetting) {
    returningPlayer();
    start("PreStart", Start::Settings{true});
    std::shared_ptr<Start> controller;
    bool wasSet = false;
    ASSERT_TRUE(runUntilActive("Start", 60));
    // The controller is held past its scene's end, so the setting can be read once before the
    // reset and once after it. The run to Start comes first, because the controller does not exist
    // until then.
    controller = findOne<Start>();
    ASSERT_TRUE(controller);
    wasSet = controller->getIsNeedResetNotifications();
    runToNextScene("Game");
    EXPECT_TRUE(wasSet);
    EXPECT_FALSE(controller->getIsNeedResetNotifications());
    const std::vector<std::string> calls = notifications->calls();
    ASSERT_GE(calls.size(), 3u);
    // The clearing must follow the initialisation and the channel's registration, and it happens
    // once even though the setting was true for the whole start.
    EXPECT_EQ((std::vector<std::string>(calls.begin(), calls.begin() + 3)),
              (std::vector<std::string>{"initialize", "registerChannel notifications", "cancelAll"}));
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "cancelAll"), 1);
}

// A disk that refuses the login count stops nothing: the failure is logged and the file keeps
// what it held, whole.
TEST_F(StartUp, ALoginCountThatCannotBeSavedIsLoggedAndTheStartUpGoesOn) {
    returningPlayer();
    game.setFault("login", ServerDouble::Fault::of(ServerDouble::FaultKind::neverAnswer));
    const auto login = Game::Managers::Save::FileUtils::getFullLoginFileName();
    const std::string before = TestSupport::readBytes(login);
    // A folder where the write's temporary file goes: every save of the file fails.
    std::filesystem::create_directory(Game::Managers::Save::AtomicFile::temporaryPath(login));
    TestSupport::LogCapture logs;
    start("PreStart");
    runToNextScene("Game");

    EXPECT_TRUE(logs.contains("saving the login count failed", Engine::Log::Type::error));
    EXPECT_EQ(TestSupport::readBytes(login), before);
    // The count still goes up in memory, so the session event and the rest of the start-up see 1
    // although the file holds no count.
    EXPECT_EQ(model().getLoginsCount(), 1);
}

// A save of the start-up that fails on the server's road stops nothing: each failing save is
// logged once as an error naming what was not saved, the server's answers are still used, and
// what was not saved stays owed in memory (the owed upload stays owed) for the next save.
struct SaveFailureCase {
    const char* name;
    // A folder stands where the file's write puts its temporary file: every save of it fails.
    const char* blocked;
    bool isNeedSync;
    // Each entry is the start of one expected message, up to the word "failed".
    std::vector<std::string> errors;
};

class SaveFailureOnTheServerRoad : public StartUp, public ::testing::WithParamInterface<SaveFailureCase> {};

TEST_P(SaveFailureOnTheServerRoad, IsLoggedOnceAndTheStartUpGoesOnWithTheServersAnswers) {
    const SaveFailureCase& c = GetParam();
    const auto account = returningPlayer();
    writeSaved("Common.txt", "coins=120\nlanguageID=en");
    writeSaved("Network.txt", c.isNeedSync ? "isNeedSync=true" : "isNeedSync=false");
    game.changeDocument(account.userID, [](nlohmann::json& d) { d["coins"] = 777; });
    const auto blocked = Game::Managers::Save::FileUtils::getFullDir() / c.blocked;
    const std::string before = TestSupport::readBytes(blocked);
    std::filesystem::create_directory(Game::Managers::Save::AtomicFile::temporaryPath(blocked));
    TestSupport::LogCapture logs;
    start("PreStart");
    runToNextScene("Game");

    EXPECT_EQ(logs.count(Engine::Log::Type::exception), 0u);
    std::vector<std::string> errors;
    for (const auto& entry : logs.entries()) {
        if (entry.type == Engine::Log::Type::error) errors.push_back(entry.message);
    }
    // Equal sizes together with exactly one match for each expected message leave no room for an
    // extra or repeated error.
    ASSERT_EQ(errors.size(), c.errors.size()) << ::testing::PrintToString(errors);
    for (const std::string& fragment : c.errors) {
        EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                                [&](const std::string& line) {
                                    // The words after the fragment keep similar messages apart:
                                    // "saving the login" is also the beginning of "saving the
                                    // login count", and without them it would match both lines.
                                    // The temporary path must appear too, which ties the error to
                                    // the blocked file.
                                    return line.find(fragment + " failed (") != std::string::npos &&
                                           line.find(blocked.string() + ".tmp") != std::string::npos;
                                }),
                  1)
            << fragment << "\n" << ::testing::PrintToString(errors);
    }
    EXPECT_EQ(TestSupport::readBytes(blocked), before);
    EXPECT_EQ(model().getLoginData()->getUserID(), account.userID);
    EXPECT_EQ(saved("Network.txt", "isNeedSync"), c.isNeedSync ? "true" : "false");
    // The server's copy is taken only when nothing is owed.
    EXPECT_EQ(model().getCoinsCount(), c.isNeedSync ? 120 : 777);
    // The owed upload is first saved locally and sent only after that, so a failed save holds the
    // upload back. In the other cases nothing is owed and nothing is sent.
    EXPECT_EQ(wasCalled("setData"), false);
    EXPECT_TRUE(wasCalled("getData"));
}

INSTANTIATE_TEST_SUITE_P(
    Saves, SaveFailureOnTheServerRoad,
    ::testing::Values(
        SaveFailureCase{"LoginFile", "Login.txt", false,
                        {"saving the login in Login.txt", "saving the login", "saving the login count"}},
        SaveFailureCase{"OwedUpload", "Common.txt", true,
                        {"saving the server's language in Common.txt",
                         "saving the owed upload in Common.txt, LevelEn.txt, LevelRu.txt, DailyWordEn.txt and DailyWordRu.txt"}},
        SaveFailureCase{"ServersData", "Common.txt", false,
                        {"saving the server's language in Common.txt",
                         "saving the server's data in Common.txt, LevelEn.txt, LevelRu.txt, DailyWordEn.txt and DailyWordRu.txt"}}),
    [](const ::testing::TestParamInfo<SaveFailureCase>& param) { return std::string(param.param.name); });

// A logo that cannot play the language's opening or closing animation stalls nothing.
TEST_F(StartUp, ALogoWithoutItsAnimationsIsLoggedAndTheStartUpGoesOn) {
    returningPlayer();
    TestSupport::LogCapture logs;
    // The skeleton is swapped as soon as the Start scene becomes active, before the logo is asked
    // to play. Only the idle animation remains. The run helper is not used here because it would
    // replace this handler with its own.
    activatedEvent = [&](const std::string& name) {
        if (name != "Start") return;
        auto controller = findOne<Start>();
        ASSERT_TRUE(controller);
        controller->getLogo()->setSkeletonData(Engine::Anim::SkeletonData::parse(
            R"({"width": 600, "height": 300, "animations": [{"name": "ENIdle", "duration": 1}]})", "Bare"));
    };
    start("PreStart");
    ASSERT_TRUE(runUntilActive("Game", 600));
    EXPECT_TRUE(logs.contains("the logo cannot play \"ENStart\"", Engine::Log::Type::error));
    EXPECT_TRUE(logs.contains("the logo cannot play \"ENEnd\"", Engine::Log::Type::error));
}

} // namespace
