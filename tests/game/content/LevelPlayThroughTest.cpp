// Shipped levels played to their victories on the real game scene, by the words of their own
// files: a level whose ring or grid the scene cannot play shows up here.

#include "data/Constants.h"
#include "support/SolveLevel.h"

#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

using namespace TestSupport::GameSceneTypes;

constexpr int lastLevel = 0;

// The levels played in each language; lastLevel stands for the language's last.
const int levelNumbers[] = {300, 301, 1000, lastLevel};

struct Case {
    std::string languageID;
    int levelNumber;
    int total;
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.languageID << " level " << c.levelNumber; }

std::vector<Case> cases() {
    std::vector<Case> all;
    for (const auto& [languageID, total] :
         {std::pair{"en", Game::Constants::totalLevelsEnCount}, std::pair{"ru", Game::Constants::totalLevelsRuCount}}) {
        std::set<int> seen;
        for (int number : levelNumbers) {
            const int resolved = number == lastLevel ? total : number;
            if (seen.insert(resolved).second) all.push_back({languageID, resolved, total});
        }
    }
    return all;
}

class LevelPlayThrough : public TestSupport::SolveLevel, public ::testing::WithParamInterface<Case> {};

TEST_P(LevelPlayThrough, TheLevelIsWonByTracingItsOwnWordsOverTheRing) {
    const Case& c = GetParam();
    const Level level = enterLevel(c.languageID, c.levelNumber);
    auto* game = findOneRaw<GameController>();
    ASSERT_TRUE(game && game->getIsLevelLoaded());
    ASSERT_EQ(model->getLevelNumber(), c.levelNumber);
    std::vector<std::string> sceneWords, fileWords;
    for (const auto& word : game->getLevel().getCrossword().getWords()) sceneWords.push_back(word.getWord().toString());
    for (const auto& word : level.getCrossword().getWords()) fileWords.push_back(word.getWord().toString());
    ASSERT_EQ(sceneWords, fileWords);

    Engine::UI::Driver driver(host);
    ASSERT_TRUE(solve(driver, level));
    // The victory goes on to the next level; past the last every level counts as passed.
    if (c.levelNumber < c.total) {
        EXPECT_EQ(model->getLevelNumber(), c.levelNumber + 1);
        EXPECT_FALSE(model->getIsLevelsPassed());
    } else {
        EXPECT_TRUE(model->getIsLevelsPassed());
    }
    finishScenes();
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelPlayThrough, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& caseInfo) {
                             return caseInfo.param.languageID + "_" + std::to_string(caseInfo.param.levelNumber);
                         });

} // namespace
