/*
 * Checks the in-memory player model: its starting values, counters, prizes, language choice, login
 * clock and login data, and its links to audio and save files. Tests build their own model, and
 * constructing one also makes it the instance that getInstance returns. Where saves are involved,
 * the order is host and temporary data path first, then model and save manager, then init and a
 * finished load before entities are used. Time, culture and the data path are overridden by scoped
 * helpers.
 */
#include "data/internaldata/Manager.h"

#include "data/internaldata/deploymentinitparameters/Temporary.h"
#include "data/save/FileUtils.h"
#include "data/save/Manager.h"
#include "data/utils/TimeUtils.h"
#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "services/audio/Manager.h"
#include "support/AsyncWait.h"
#include "support/LogCapture.h"
#include "support/RecordingMixer.h"
#include "support/ScopedClock.h"
#include "support/SettingsOverride.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <climits>

#include <chrono>
#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::Managers::InternalData::DeploymentType;
using Game::Managers::InternalData::Manager;
using Game::Enums::Victory::PrizeType;
using Game::Types::DateTime;

} // namespace

TEST(InternalDataManager, StartsWithTheValuesOfANewProcess) {
    // Fixes the culture before the model exists, because the language and with it the level pool
    // follow the device's culture.
    TestSupport::SettingsOverride settings([](Engine::Settings& s) { s.culture = "en-US"; });
    Manager model;
    EXPECT_EQ(Manager::getInstance(), &model);
    const DateTime advertising = *DateTime::fromParts(2021, 8, 8, 0, 0, 0);

    EXPECT_EQ(model.getDeploymentType(), DeploymentType::unknown);
    EXPECT_EQ(model.getDeploymentInitParameters(), nullptr);
    EXPECT_EQ(model.getLoginData(), nullptr);
    EXPECT_EQ(model.getShopProducts(), nullptr);
    EXPECT_TRUE(model.getIsMusicEnabled());
    EXPECT_TRUE(model.getIsSoundsEnabled());
    EXPECT_EQ(model.getCoinsCount(), 0);
    EXPECT_EQ(model.getUsermame(), "");
    EXPECT_EQ(model.getShopCoinsForAdvertisingLastUsedTime(), advertising);
    EXPECT_EQ(model.getLightHintForAdvertisingLastUsedTime(), advertising);
    // Pairs of actual and expected value, checked in one loop; a failure prints the pair's index,
    // counted from 0 in this order.
    const std::vector<std::pair<int, int>> costsAndStocks{
        {model.getHintLightCost(), 100},          {model.getHintHammerCost(), 200},
        {model.getHintZipperCost(), 300},         {model.getHintCrosswordWordDescsCost(), 300},
        {model.getHintAdditionalWordDescsCost(), 300}, {model.getHintLightCount(), 1},
        {model.getHintHammerCount(), 1},          {model.getHintZipperCount(), 1},
        {model.getHintCrosswordWordDescsCount(), 1}, {model.getHintAdditionalWordDescsCount(), 1},
        {model.getLevelNumber(), 1},              {model.getMaxLevelNumber(), 1},
        {model.getVictoryStarsCount(), 1},        {model.getUsedLightHintsCount(), 0},
        {model.getLoginsCount(), 0},              {model.getStarsCount(), 0},
    };
    for (std::size_t i = 0; i < costsAndStocks.size(); ++i) {
        EXPECT_EQ(costsAndStocks[i].first, costsAndStocks[i].second) << "value " << i;
    }
    EXPECT_FALSE(model.getIsLevelsPassed());
    EXPECT_FALSE(model.getIsTutorialPlayPassed());
    EXPECT_FALSE(model.getIsTutorialDictionaryHintPassed());
    EXPECT_EQ(model.getDailyWordTime(), DateTime::minValue());
    EXPECT_TRUE(model.getDailyWord().toString().empty());
    EXPECT_EQ(model.getLastLoginTime(), DateTime::minValue());
    EXPECT_TRUE(model.getVictoryPrizes().empty());
    EXPECT_TRUE(model.getIsAllowToShare());
    EXPECT_TRUE(model.getIsNeedShowShareReward());
    EXPECT_FALSE(model.getIsAlwaysOffline());
    EXPECT_FALSE(model.getIsLoginStarted());
    EXPECT_EQ(model.getUniversalTableRequiredHeightPercent(), 1.0f);
}

TEST(InternalDataManager, LanguageFollowsTheDeviceCulture) {
    struct Case {
        std::string culture;
        std::string languageID;
        int pool;
    };
    // Only ru-RU among these cultures gives Russian and pool 6. German and Ukrainian fall back to
    // English and pool 8, just as en-GB does.
    for (const Case& c : std::vector<Case>{{"de-DE", "en", 8}, {"ru-RU", "ru", 6}, {"en-GB", "en", 8}, {"uk-UA", "en", 8}}) {
        SCOPED_TRACE(c.culture);
        // The override must be in force before the model is built and is undone at the end of each
        // pass, so the cases do not affect one another.
        TestSupport::SettingsOverride settings([&](Engine::Settings& s) { s.culture = c.culture; });
        Manager model;
        EXPECT_EQ(model.getSysLanguageID(), c.languageID);
        EXPECT_EQ(model.getLanguageID(), c.languageID);
        EXPECT_EQ(model.getLevelPoolNumber(), c.pool);
    }
}

TEST(InternalDataManager, CountersAddAndSubtractWithoutBounds) {
    Manager model;
    model.setCoinsCount(50);
    // The add and sub methods return the new total, and nothing stops at zero: 50 - 100 = -50,
    // then -50 + 70 = 20.
    EXPECT_EQ(model.subCoinsCount(100), -50);
    EXPECT_EQ(model.getCoinsCount(), -50);
    EXPECT_EQ(model.addCoinsCount(70), 20);
    EXPECT_EQ(model.addExperienceCount(15), 15);
    // Hints begin at 1 in a new model, hence 1 - 3 = -2 here and 1 + 2 = 3 for the zipper.
    EXPECT_EQ(model.subHintLightCount(3), -2);
    EXPECT_EQ(model.addHintZipperCount(2), 3);
    EXPECT_EQ(model.addUsedCrosswordWordDescsAdvertisementCount(1), 1);
    model.setStarsCount(12);
    // The previous count is a separate value: it stays at 12 while the current count goes on to
    // 15.
    model.setPrevStarsCount(model.getStarsCount());
    EXPECT_EQ(model.addStarsCount(3), 15);
    EXPECT_EQ(model.getPrevStarsCount(), 12);
}

// A sum past an int's range stops at its limit: a full star chest on 2147483647 coins keeps
// them there instead of wrapping round to a negative count.
TEST(InternalDataManager, CountersStopAtTheLimitsOfAnInt) {
    Manager model;
    model.setCoinsCount(INT_MAX);
    EXPECT_EQ(model.addCoinsCount(30), INT_MAX);
    model.setExperienceCount(INT_MAX - 100);
    EXPECT_EQ(model.addExperienceCount(150), INT_MAX);
    // What was cut off at the limit is not remembered: the sum before lost 50, yet taking 100 away
    // counts from INT_MAX itself.
    EXPECT_EQ(model.addExperienceCount(-100), INT_MAX - 100);
    model.setStarsCount(INT_MIN + 1);
    // The lower end is held in the same way: INT_MIN + 1 - 30 would leave the range, so the result
    // is INT_MIN.
    EXPECT_EQ(model.subStarsCount(30), INT_MIN);
    model.setHintLightCount(INT_MAX);
    EXPECT_EQ(model.addHintLightCount(1), INT_MAX);
}

TEST(InternalDataManager, MaxLevelNumberOnlyRises) {
    Manager model;
    model.setMaxLevelNumber(9);
    // A lower level is ignored, so replaying level 5 after reaching 9 keeps 9; setMaxLevelNumber,
    // in contrast, is used here to set the value directly.
    model.updateMaxLevelNumber(5);
    EXPECT_EQ(model.getMaxLevelNumber(), 9);
    model.updateMaxLevelNumber(12);
    EXPECT_EQ(model.getMaxLevelNumber(), 12);
}

TEST(InternalDataManager, VictoryPrizesKeepTheirOrderAndEachKindOnce) {
    Manager model;
    TestSupport::LogCapture log;
    EXPECT_TRUE(model.addVictoryPrizes(PrizeType::stars, 3));
    EXPECT_TRUE(model.addVictoryPrizes(PrizeType::experience, 40));
    EXPECT_TRUE(model.addVictoryPrizes(PrizeType::coins, 15));
    // A second prize of the same kind is refused with false and a logged error, and the first
    // amount stays: stars remain 3, neither 1 nor 4.
    EXPECT_FALSE(model.addVictoryPrizes(PrizeType::stars, 1));
    EXPECT_TRUE(log.contains("addVictoryPrizes", Engine::Log::Type::error));
    // The expected order is the order of adding, so a container sorted by prize type would break
    // this as soon as the enum's order differed.
    const Manager::VictoryPrizes expected{{PrizeType::stars, 3}, {PrizeType::experience, 40}, {PrizeType::coins, 15}};
    EXPECT_EQ(model.getVictoryPrizes(), expected);
    model.clearVictoryPrizes();
    EXPECT_TRUE(model.getVictoryPrizes().empty());
}

TEST(InternalDataManager, AudioSwitchesReachTheAudioManagerThatFollowsTheModelAtOnce) {
    Engine::Host host;
    auto audio = Engine::Object::create("Audio")->addComponent<Game::Managers::Audio::Manager>();
    auto mixer = std::make_shared<TestSupport::RecordingMixer>();
    audio->setMixer(mixer);
    // Drops whatever was recorded while the mixer was being attached.
    mixer->changes.clear();
    Manager model;
    // From here on the audio manager hears the model's switches, so setting a flag is enough to
    // change the mixer.
    audio->followPlayerModel(model);

    model.setIsMusicEnabled(false);
    EXPECT_FALSE(model.getIsMusicEnabled());
    // Switched off means -80 decibels on the mixer and switched on means 0, so the volume is a
    // level in decibels and not a factor.
    EXPECT_EQ(audio->getMusicVolume(), -80.0f);
    EXPECT_EQ(mixer->getFloat("MusicVolume"), -80.0f);
    // Turned off first so that turning it on again is a real change and not a repeat of the
    // starting value.
    model.setIsSoundsEnabled(false);
    model.setIsSoundsEnabled(true);
    EXPECT_EQ(audio->getSoundsVolume(), 0.0f);

    // Clears the earlier changes so that the comparison below sees just what setupAudio sends:
    // both volumes, music before sounds, although neither flag has changed since.
    mixer->changes.clear();
    model.setupAudio();
    const std::vector<std::pair<std::string, float>> expected{{"MusicVolume", -80.0f}, {"SoundsVolume", 0.0f}};
    EXPECT_EQ(mixer->changes, expected);
}

TEST(InternalDataManager, LoginClockRunsOnlyOnceStarted) {
    // Replaces the real clock with one that moves only by advance, so the seconds can be compared
    // exactly.
    TestSupport::ScopedClock clock(TestSupport::utcTime(2024, 3, 1, 10, 0, 0));
    Manager model;
    // These 30 seconds pass before the login starts and must not be counted: the result is 0 now
    // and 90 later, not 120.
    clock.clock().advance(std::chrono::seconds{30});
    EXPECT_EQ(model.getRunningLoginTimeInSeconds(), 0);
    model.setStartingLoginTime();
    EXPECT_TRUE(model.getIsLoginStarted());
    clock.clock().advance(std::chrono::seconds{90});
    EXPECT_EQ(model.getRunningLoginTimeInSeconds(), 90);
}

TEST(InternalDataManager, LoginTokenIsReplacedAndTheRestKept) {
    Manager model;
    // There is no login data to put a token into yet, so the update throws instead of creating a
    // partly filled record.
    EXPECT_THROW(model.updateLoginToken("t"), std::logic_error);
    model.setLoginData(std::make_shared<Game::Network::Http::Server::Login::Data>("dev-1", 42, "S-9", "old", true));
    // Only the token may change; the four checks after it would catch a rebuilt record that
    // dropped or swapped one of the other fields.
    model.updateLoginToken("new");
    EXPECT_EQ(model.getLoginData()->getToken(), "new");
    EXPECT_EQ(model.getLoginData()->getDeploymentUserID(), "dev-1");
    EXPECT_EQ(model.getLoginData()->getUserID(), 42);
    EXPECT_EQ(model.getLoginData()->getSupportID(), "S-9");
    EXPECT_TRUE(model.getLoginData()->getIsNewUser());
}

TEST(InternalDataManager, DeploymentParametersFollowTheDeploymentType) {
    TestSupport::TempDir dir;
    Engine::Host host;
    TestSupport::SettingsOverride settings([&](Engine::Settings& s) { s.persistentDataPath = dir.path().string(); });
    Manager model;
    Game::Managers::Save::Manager saves;
    saves.init();
    // The load has to finish before the login entity is edited below.
    TestSupport::finish(saves.loadAsync());
    // Stands for a returning player's device ID; the temporary and facebook parameters are
    // expected to pick it up from this save entity, as the JSON given to them is empty.
    saves.getLoginEntity()->addOrUpdate("deploymentUserID", "device-77");

    // The type must be set before the parameters, since it decides which class, if any, is created
    // to parse the text.
    model.setDeploymentType(DeploymentType::temporary);
    model.setDeploymentInitParameters("{}");
    ASSERT_NE(model.getDeploymentInitParameters(), nullptr);
    EXPECT_NE(dynamic_cast<Game::Managers::InternalData::DeploymentInitParameters::Temporary*>(model.getDeploymentInitParameters()), nullptr);
    EXPECT_EQ(model.getDeploymentInitParameters()->getUserID(), "device-77");

    model.setDeploymentType(DeploymentType::googlePlay);
    // With the same save and the same empty JSON, this type yields an object without login
    // parameters or user ID, so the saved device ID is not used for it.
    model.setDeploymentInitParameters("{}");
    ASSERT_NE(model.getDeploymentInitParameters(), nullptr);
    EXPECT_TRUE(model.getDeploymentInitParameters()->getLoginParameters().empty());
    EXPECT_EQ(model.getDeploymentInitParameters()->getUserID(), "");

    model.setDeploymentType(DeploymentType::facebook);
    model.setDeploymentInitParameters("{}");
    EXPECT_EQ(model.getDeploymentInitParameters()->getLoginParameters().at("userID"), "device-77");

    // These types have no parameter object. The one left by facebook must be dropped as well, or a
    // stale object would remain after the switch.
    for (DeploymentType type : {DeploymentType::unknown, DeploymentType::local, DeploymentType::odnoklassniki}) {
        model.setDeploymentType(type);
        model.setDeploymentInitParameters("{}");
        EXPECT_EQ(model.getDeploymentInitParameters(), nullptr);
    }
}

TEST(InternalDataManager, LoginDataIsWrittenToTheLoginSave) {
    TestSupport::TempDir dir;
    Engine::Host host;
    TestSupport::SettingsOverride settings([&](Engine::Settings& s) { s.persistentDataPath = dir.path().string(); });
    Manager model;
    Game::Managers::Save::Manager saves;
    saves.init();
    TestSupport::finish(saves.loadAsync());

    // Saving without login data throws, and the exception reaches the caller when the task is
    // finished.
    EXPECT_THROW(TestSupport::finish(model.setAndSaveLoginDataInSaveManager()), std::logic_error);
    model.setDeploymentType(DeploymentType::temporary);
    model.setLoginData(std::make_shared<Game::Network::Http::Server::Login::Data>("dev-1", 42, "S-9", "secret", false));
    TestSupport::finish(model.setAndSaveLoginDataInSaveManager());
    // Compares the raw bytes on disk, which also fixes the UTF-8 byte order mark, the newline
    // ahead of the first pair, the key order and the absence of a final newline.
    const std::string bytes = TestSupport::readBytes(Game::Managers::Save::FileUtils::getFullLoginFileName());
    EXPECT_EQ(bytes, "\xEF\xBB\xBF\ndeploymentType=temporary\ndeploymentUserID=dev-1\nlastLoginTime=2021 8 8 0 0 0"
                     "\nloginsCount=0\nsupportID=S-9");
    // The token must not reach the disk under any key; this check still names the cause if the
    // expected text above is changed later.
    EXPECT_EQ(bytes.find("secret"), std::string::npos);
}
