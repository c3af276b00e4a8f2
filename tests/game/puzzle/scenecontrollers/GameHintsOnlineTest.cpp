/*
 * Plays whole hint scripts through the real start-up and game scenes against a fake game server,
 * then compares what the server and the two analytics recorders heard with a table. Each script
 * runs in three stages: the account, saves and model are set up, the hint buttons are tapped one
 * after another, and the recorded traffic is turned into short strings for comparison. The
 * recorders are emptied between the first two stages, so set-up traffic recorded by then stays out
 * of the expectations. Both scripts share one test body, and differ only in whether a tap finds a
 * stock or has to pay.
 */
#include "data/internaldata/Manager.h"
#include "data/save/FileUtils.h"
#include "frame/base/utils/SceneUtils.h"
#include "data/updatedata/Manager.h"
#include "engine/ui/Driver.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/scenecontrollers/Game.h"
#include "puzzle/ui/game/crossword/Crossword.h"
#include "puzzle/ui/game/crossword/CrosswordCell.h"
#include "support/StartUpScenes.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::Managers::UpdateData::UpdateDataType;
using GameController = Game::SceneControllers::Game;

// One hint taken in a script: which, and whether from the stock or for the coins.
struct Take {
    // Must be "light", "hammer" or "zipper": it is also the start of the button's object name, as
    // in "lightHintButton".
    const char* name;
    // False empties this hint's stock before the first tap, so one script cannot take the same
    // hint both ways.
    bool isStocked;
};

struct ScriptCase {
    // Becomes the last part of the test's name, so it must be unique and hold only characters
    // gtest accepts there.
    const char* name;
    std::vector<Take> takes;
    // What the game server hears, in order.
    std::vector<std::string> setData;
    std::vector<std::string> statistics;
    std::vector<std::string> spent;
};

class GameHintsOnline : public TestSupport::StartUpScenes, public ::testing::WithParamInterface<ScriptCase> {};

// A returning player online on level 9, past the lessons that hide hint buttons: every hint
// sends its stock or its coins through the data front, a bought one its statistics and its
// spending, and each its use count and its event.
TEST_P(GameHintsOnline, EachHintTellsTheServerAndTheAnalyticsWhatItTook) {
    const ScriptCase& c = GetParam();
    auto account = game.addAccount("device-abc");
    writeSaved("Login.txt", "deploymentType=temporary\ndeploymentUserID=device-abc\nsupportID=" + account.supportID);
    writeSaved("Common.txt", "languageID=en");
    // Neither saved file names a level, so the 9 asserted further down has to come from this
    // server document.
    game.changeDocument(account.userID, [](nlohmann::json& d) { d["levelEn"]["number"] = 9; });
    start("PreStart");
    // Past level 1 the start leads to the main menu; the game is a scene change from there.
    ASSERT_TRUE(runUntilActive("MainMenu", 1500));
    Engine::forget(Game::Utils::SceneUtils::loadAsync("Game"));
    ASSERT_TRUE(runUntilActive("Game"));
    http.host().runFor(1.0f, 1.0f / 60.0f);
    settle();
    auto controller = findOne<GameController>();
    auto grid = findOne<Game::UI::Game::Crossword>();
    ASSERT_TRUE(controller && grid);
    auto& model = *Game::Managers::InternalData::Manager::getInstance();
    ASSERT_EQ(model.getLevelNumber(), 9);
    // Enough for all three purchases, 100 + 200 + 300 = 600, so a bought script ends on 400 and
    // never falls short.
    model.setCoinsCount(1000);
    ASSERT_EQ(model.getHintLightCost(), 100);
    ASSERT_EQ(model.getHintHammerCost(), 200);
    ASSERT_EQ(model.getHintZipperCost(), 300);
    model.setHintLightCount(1);
    model.setHintHammerCount(1);
    model.setHintZipperCount(1);
    // Each hint starts with a stock of one; a bought take drops it to zero, which makes the tap
    // pay coins.
    for (Take take : c.takes) {
        if (take.isStocked) continue;
        const std::string name = take.name;
        if (name == "light") model.setHintLightCount(0);
        if (name == "hammer") model.setHintHammerCount(0);
        if (name == "zipper") model.setHintZipperCount(0);
    }
    auto* updates = Game::Managers::UpdateData::Manager::getInstance();
    for (auto type : {UpdateDataType::coins, UpdateDataType::lightHints, UpdateDataType::hammerHints,
                      UpdateDataType::zipperHints}) {
        updates->call(type);
    }
    game.clearRequests();
    amplitude->calls.clear();
    amplitude->events.clear();
    firebase->clearEvents();

    Engine::UI::Driver driver(http.host());
    for (Take take : c.takes) {
        SCOPED_TRACE(take.name);
        const std::string name = take.name;
        ASSERT_TRUE(driver.click("Canvas/" + name + "HintButton"));
        http.step();
        // The button only raises the hammer; it takes a second press, on a closed cell, to use it
        // up.
        if (name == "hammer") {
            const Game::UI::Game::CrosswordCell* target = nullptr;
            for (const auto* cell : grid->getClosedCells()) {
                // There is no break, so the last matching cell in the list becomes the target.
                if (cell->getState() == Game::Enums::Game::CrosswordCellState::closed && !cell->getIsIndependent()) target = cell;
            }
            ASSERT_TRUE(target);
            const Engine::Vector2 at =
                Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(target->getUIImageClosed()->object()));
            driver.press(at);
            driver.release(at);
            http.step();
        }
        settle(20);
    }

    std::vector<std::string> setData;
    for (const auto& request : game.requests("setData")) {
        // Requests keep their order of arrival, and absent fields are skipped. Buying all three
        // gives 1000 - 100 = 900, then 700, then 400.
        for (const char* field : {"coins", "lightHints", "hammerHints", "zipperHints"}) {
            if (auto value = request.field(field)) setData.push_back(std::string(field) + "=" + *value);
        }
    }
    EXPECT_EQ(setData, c.setData);
    std::vector<std::string> statistics;
    for (const auto& request : game.requests("statistics")) {
        // Other action IDs are left out; a bought light hint reads "0/100", its index and its
        // price.
        if (request.field("actionID") == "0") statistics.push_back(*request.field("pi1") + "/" + *request.field("pi2"));
    }
    EXPECT_EQ(statistics, c.statistics);
    std::vector<std::string> spent;
    for (const auto& call : amplitude->calls) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test.
        if (call.rfind("Gold spent", 0) == 0) spent.push_back(call);
    }
    EXPECT_EQ(spent, c.spent);
    // The level and the price go as integers, the reason and the tournament flag as texts.
    for (const auto& event : amplitude->events) {
        if (event.name != "Gold spent") continue;
        // Asserted before the indexing below, since a failure here leaves the test before any
        // missing property is read.
        ASSERT_TRUE(event.properties && event.properties->size() == 4u);
        EXPECT_TRUE(std::holds_alternative<int>((*event.properties)[0].second));
        EXPECT_TRUE(std::holds_alternative<int>((*event.properties)[1].second));
        EXPECT_TRUE(std::holds_alternative<std::string>((*event.properties)[2].second));
        EXPECT_TRUE(std::holds_alternative<std::string>((*event.properties)[3].second));
    }
    // Expected of both scripts: a stocked hint sends its usage event just as a bought one does.
    EXPECT_EQ(firebase->events(), (std::vector<std::string>{"hint1_usage", "hint2_usage", "hint3_usage"}));
    const auto levelFile = Game::Managers::Save::FileUtils::getFullLevelEnFileName().filename().string();
    for (const char* key : {"usedLightHints", "usedHammerHints", "usedZipperHints"}) {
        EXPECT_EQ(saved(levelFile, key), "1") << key;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, GameHintsOnline,
    ::testing::Values(
        ScriptCase{"Bought",
                   {{"light", false}, {"hammer", false}, {"zipper", false}},
                   {"coins=900", "coins=700", "coins=400"},
                   {"0/100", "1/200", "2/300"},
                   {"Gold spent level=9 value=100 reason=hint1 tournament=off",
                    "Gold spent level=9 value=200 reason=hint2 tournament=off",
                    "Gold spent level=9 value=300 reason=hint3 tournament=off"}},
        ScriptCase{"Stocked", {{"light", true}, {"hammer", true}, {"zipper", true}},
                   {"lightHints=0", "hammerHints=0", "zipperHints=0"}, {}, {}}),
    [](const ::testing::TestParamInfo<ScriptCase>& caseInfo) { return std::string(caseInfo.param.name); });

} // namespace
