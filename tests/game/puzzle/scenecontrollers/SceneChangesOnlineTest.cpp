/*
 * Plays the game online against a server double and checks what a scene change sends and what it
 * leaves in the save files. The fixture prepares the server document and the saved files, starts
 * at PreStart and runs until the game scene has its level loaded. A test then opens one word,
 * clears the recorded requests and leaves the level with the back button or a language change. The
 * recorded setData requests are compared with the list that makeSaveDataParameters builds from the
 * model, so the requests have to be cleared before the leave and read after the scenes have
 * settled.
 */
#include "puzzle/scenecontrollers/Game.h"

#include "data/internaldata/Manager.h"
#include "puzzle/ui/game/ring/Letters.h"
#include "support/GameSceneFixture.h"
#include "support/StartUpScenes.h"
#include "ui/UniversalButton.h"
#include "ui/settings/SettingsWindow.h"

#include "engine/ui/Driver.h"
#include "engine/ui/RectTransform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using GameController = Game::SceneControllers::Game;
using Korvalin::Common::LetterString;
using TestSupport::ServerDouble;
using Parameters = std::vector<std::pair<std::string, std::string>>;

// The whole game online against the server double: a returning English player on level 1,
// who starts in the game scene. The Russian level 4 holds one opened word on the server.
class OnlineSceneChanges : public TestSupport::StartUpScenes {
protected:
    // The account, the save files and the server document have to be ready before start, because
    // start-up reads them. A failed ASSERT here keeps the test body from running.
    void SetUp() override {
        account = game.addAccount("device-abc");
        writeSaved("Login.txt", "deploymentType=temporary\ndeploymentUserID=device-abc\nsupportID=" + account.supportID);
        writeSaved("Common.txt", "languageID=en");
        // Values that differ from the English level 1, so that data loaded for Russian can be told
        // from what the device already shows.
        game.changeDocument(account.userID, [](nlohmann::json& d) {
            d["levelRu"]["number"] = 4;
            d["levelRu"]["openedWords"] = "0";
            d["levelRu"]["experience"] = 20;
        });
        start("PreStart");
        ASSERT_TRUE(runUntilActive("Game"));
        // An active scene may still be loading its level, so time passes before the level is
        // checked.
        run(1.5f);
        controller = findOne<GameController>();
        ASSERT_TRUE(controller && controller->getIsLevelLoaded());
        ASSERT_EQ(model().getLanguageID(), "en");
        ASSERT_EQ(model().getLevelNumber(), 1);
    }

    static Game::Managers::InternalData::Manager& model() { return *Game::Managers::InternalData::Manager::getInstance(); }
    // Turns seconds into steps at 60 a second; the added 0.5 rounds to the nearest whole step, so
    // 1.5 gives 90 steps and 0.1 gives 6. Background work is waited for before each step, which
    // keeps the outcome independent of thread timing.
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) {
            TestSupport::waitForBackgroundWork();
            http.step();
        }
    }
    // Clicks the screen position at the button's centre instead of calling its handler, so the
    // input goes the way a player's tap does.
    void click(const Game::UI::UniversalButton& button) {
        driver.clickAt(Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(button.object())));
    }
    // The values of a setData request after its four common fields.
    static Parameters valuesOf(const ServerDouble::Recorded& request) {
        // The smaller of 4 and the field count keeps the start iterator within the list: seven
        // fields leave the last three, and two fields leave an empty list.
        return Parameters(request.fields.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(4, request.fields.size())),
                          request.fields.end());
    }
    // The full saves among the setData requests: the ones that carry "experience".
    std::vector<Parameters> fullSaves() {
        // Requests stay in the order they were sent and fields in their order within a request, so
        // a comparison with an expected list checks the order too.
        std::vector<Parameters> saves;
        for (const auto& request : game.requests("setData")) {
            if (request.field("experience")) saves.push_back(valuesOf(request));
        }
        return saves;
    }
    // Opens the level's first crossword word by dragging it on the ring.
    void openFirstWord() {
        // The word is read from the loaded level, so the helper does not depend on the level's
        // content.
        auto ring = findOne<Game::UI::Game::Letters>();
        ASSERT_TRUE(ring);
        TestSupport::dragWord(driver, *ring, controller->getLevel().getCrossword().getWords().front().getWord());
        run(1.5f);
        ASSERT_EQ(controller->getOpenedWords().size(), 1u);
    }

    ServerDouble::Account account;
    // The http member comes from a base class and is therefore constructed before this driver asks
    // it for its host.
    Engine::UI::Driver driver{http.host()};
    // The controller of the first game scene. Holding it keeps its address in use, so a controller
    // found after a scene change can be told apart by comparing pointers.
    std::shared_ptr<GameController> controller;
};

TEST_F(OnlineSceneChanges, BackSendsTheOneFullSaveInItsOrderThenShowsTheMainMenu) {
    openFirstWord();
    // Drops what start-up and the opened word sent, so that the count below covers the leave
    // alone.
    game.clearRequests();
    ASSERT_TRUE(driver.click("Canvas/ButtonBack"));
    run(0.1f);
    // The second tap comes six steps after the first, while the leave is under way. A single save
    // and a single main menu activation show that it started nothing more.
    ASSERT_TRUE(driver.click("Canvas/ButtonBack"));
    ASSERT_TRUE(runUntilActive("MainMenu"));
    settle();
    auto saves = fullSaves();
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_EQ(saves.front(), GameController::makeSaveDataParameters(model()));
    EXPECT_EQ(std::count(activated.begin(), activated.end(), "MainMenu"), 1);
    // The opened word is the first of the crossword, and it is saved as "0".
    EXPECT_EQ(saved("LevelEn.txt", "openedWords"), "0");
}

// Whether the player-data call of the language change fails.
class OnlineLanguageChange : public OnlineSceneChanges, public ::testing::WithParamInterface<bool> {};

// Runs once with a working getData and once with a failing one. Both must end in the Russian level
// with one full save; they differ in the level number, 5 from the fresh server copy or 4 from the
// copy received at start-up.
TEST_P(OnlineLanguageChange, EntersTheNewLanguagesLevelAndWritesNothingUnderTheOldOnesNames) {
    const bool isFailing = GetParam();
    openFirstWord();
    // The lessons of the level entered next would set their flags after the save compared below.
    for (auto setPassed : {&Game::Managers::InternalData::Manager::setIsTutorialLevel4Passed,
                           &Game::Managers::InternalData::Manager::setIsTutorialLevel5Passed,
                           &Game::Managers::InternalData::Manager::setIsTutorialDictionaryPassed,
                           &Game::Managers::InternalData::Manager::setIsTutorialDictionaryHintPassed}) {
        (model().*setPassed)(true);
    }
    // Read before the change, because afterwards the model answers with the Russian level's
    // experience.
    const int englishExperience = model().getLevelExperienceCount();
    if (isFailing) {
        // The fault is set after start-up, so it hits the player-data call of the language change
        // and not the first load.
        game.setFault("getData", ServerDouble::Fault::http(500, "down"));
    } else {
        // Played on another device meanwhile: the server's copy is newer than this device's.
        game.changeDocument(account.userID, [](nlohmann::json& d) { d["levelRu"]["number"] = 5; });
    }
    game.clearRequests();

    ASSERT_TRUE(driver.click("Canvas/ButtonSettings"));
    run(1.0f);
    auto settings = findOne<Game::UI::Settings::SettingsWindow>();
    ASSERT_TRUE(settings);
    // The language button sits in the settings window and opens the language window; the second of
    // running after each click gives the window time to appear.
    click(*settings->getParts().uiButtonLanguage);
    run(1.0f);
    auto russian = driver.find("Canvas/LanguageWindow/Content/Russian/Button");
    ASSERT_TRUE(russian);
    click(*russian->getComponent<Game::UI::UniversalButton>());
    ASSERT_TRUE(http.runUntil(
        [&] {
            TestSupport::waitForBackgroundWork();
            // SetUp already brought one activation of the game scene, so the second one is the
            // scene loaded for the new language.
            return std::count(activated.begin(), activated.end(), "Game") == 2;
        },
        1200));
    run(1.5f);
    settle();

    const int expectedLevel = isFailing ? 4 : 5;
    // One call in both cases: a failed call is not repeated.
    EXPECT_EQ(game.requests("getData").size(), 1u);
    EXPECT_EQ(model().getLanguageID(), "ru");
    EXPECT_EQ(model().getLevelNumber(), expectedLevel);
    EXPECT_EQ(model().getLevelPoolNumber(), 6);
    auto next = findOne<GameController>();
    // A different pointer proves that a new scene was built and the old controller was not reused.
    ASSERT_TRUE(next && next != controller && next->getIsLevelLoaded());
    // The opened word and the 20 experience come from the server document of SetUp, which the
    // change of the level number left alone, so both cases expect the same.
    EXPECT_EQ(next->getOpenedWords().size(), 1u);
    EXPECT_EQ(model().getLevelExperienceCount(), 20);

    auto saves = fullSaves();
    ASSERT_EQ(saves.size(), 1u);
    const Parameters& full = saves.front();
    EXPECT_EQ(full, GameController::makeSaveDataParameters(model()));
    // A missing field gives "(none)", which equals no expected value, so the check fails with a
    // readable message.
    auto value = [&](const std::string& name) -> std::string {
        for (const auto& [n, v] : full) {
            if (n == name) return v;
        }
        return "(none)";
    };
    EXPECT_EQ(value("levelRu"), std::to_string(expectedLevel));
    EXPECT_EQ(value("levelPoolRu"), "6");
    EXPECT_EQ(value("experienceRu"), "20");
    // Nothing of this visit went out under the English names, and the English level kept its
    // progress under them.
    for (const auto& request : game.requests("setData")) {
        for (const auto& [name, v] : valuesOf(request)) {
            // Names such as "levelEn" fail here while "levelRu" passes. The length test spares a
            // field whose whole name is two letters or fewer.
            EXPECT_FALSE(name.size() > 2 && name.ends_with("En")) << name << "=" << v;
        }
    }
    // The English file must still hold the level and the word from before the change, although the
    // model has moved on to Russian.
    EXPECT_EQ(saved("LevelEn.txt", "number"), "1");
    EXPECT_EQ(saved("LevelEn.txt", "openedWords"), "0");
    EXPECT_EQ(saved("LevelEn.txt", "experience"), std::to_string(englishExperience));
    EXPECT_EQ(saved("LevelRu.txt", "number"), std::to_string(expectedLevel));
    EXPECT_EQ(saved("LevelRu.txt", "openedWords"), "0");
    EXPECT_EQ(saved("Common.txt", "languageID"), "ru");
}

// Bool gives false and true, which become the test names Succeeding and Failing.
INSTANTIATE_TEST_SUITE_P(PlayerData, OnlineLanguageChange, ::testing::Bool(),
                         [](const auto& test) { return test.param ? "Failing" : "Succeeding"; });

} // namespace
