/*
 * Checks the interstitial rule against a table of levels. The function takes only the completed
 * flag and reads the level number and the all-passed flag from the model, so each row is written
 * there before the call.
 */
#include "services/utils/AdvertisementUtils.h"

#include "data/internaldata/Manager.h"

#include <gtest/gtest.h>

#include <vector>

namespace Game = Korvalin::Lumetria::Game;
using Game::Utils::AdvertisementUtils;

TEST(AdvertisementUtils, InterstitialFollowsTheLevelRule) {
    struct Case {
        int levelNumber;
        bool isLevelCompleted;
        bool isLevelsPassed;
        bool isShown;
    };
    // The rows fit one rule: from 11 on, odd levels show it. A completed 12 means level 11 was
    // won, so it shows; a completed 13 means 12, so it does not.
    const std::vector<Case> cases{
        // The victory scene: the number already moved on, so level won = number - 1.
        {2, true, false, false},   {11, true, false, false}, {12, true, false, true},  {13, true, false, false},
        {20, true, false, true},   {21, true, false, false}, {22, true, false, true},  {40, true, false, true},
        // The gift screen: the player's current level.
        {10, false, false, false}, {11, false, false, true}, {15, false, false, true}, {16, false, false, false},
        {20, false, false, false}, {21, false, false, true}, {1, false, false, false},
        // Every level passed: always.
        {1, false, true, true},    {12, true, true, true},   {16, false, true, true},
    };
    Game::Managers::InternalData::Manager model;
    for (const Case& c : cases) {
        // Names the row in a failure, as the loop goes on after one.
        SCOPED_TRACE(::testing::Message() << "level " << c.levelNumber << (c.isLevelCompleted ? " completed" : "")
                                          << (c.isLevelsPassed ? " all passed" : ""));
        model.setLevelNumber(c.levelNumber);
        model.setIsLevelsPassed(c.isLevelsPassed);
        EXPECT_EQ(AdvertisementUtils::getIsNeedToShowInterstitialAdvertisement(c.isLevelCompleted), c.isShown);
    }
}
