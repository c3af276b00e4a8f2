// Levels 1-300 shipped before every word their rings spell counted; their hidden lists grew by
// appending. A save keeps found hidden words as indices into that list, so a save made in the
// middle of level 200 before it grew must still load the same words.

#include "support/SolveLevel.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace TestSupport::GameSceneTypes;

struct Case {
    std::string languageID;
    std::string foundIndices;  // as the save stored them
    std::vector<std::string> foundWords;  // the words at those indices when the save was made
    std::size_t shippedCount;  // hidden words the level shipped with
};

void PrintTo(const Case& c, std::ostream* out) { *out << c.languageID; }

// Level 200's hidden words as they shipped: "red tee reds reed ... deter ..." and
// "акт кот оса сок сук ток час коса куст скат ...".
const Case cases[] = {
    {"en", "2 10", {"reds", "deter"}, 24},
    {"ru", "1 9", {"кот", "скат"}, 17},
};

class GrownHiddenList : public TestSupport::SolveLevel, public ::testing::WithParamInterface<Case> {};

TEST_P(GrownHiddenList, ASaveFromBeforeTheListGrewLoadsTheSameFoundWords) {
    const Case& c = GetParam();
    prepare(c.languageID, 200);
    markLessonsPassed();
    auto entity = saves->getLevelEntity(c.languageID);
    entity->addOrUpdate("number", 200);
    entity->addOrUpdate("openedWords", "0");
    entity->addOrUpdate("openedAdditionalWords", c.foundIndices);
    runToEnd(saves->saveAllAsync());
    // The game starts again and reads the save from disk.
    saves.reset();
    saves = std::make_unique<Game::Managers::Save::Manager>();
    saves->init();
    runToEnd(saves->loadAsync());
    saves->applyAll();
    ASSERT_EQ(model->getOpenedAdditionalWords(), c.foundIndices);

    registerGameScenes();
    Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
    ASSERT_TRUE(host.world().loadScene("Game"));
    runSettledFor(1.0f);
    auto* game = findOneRaw<GameController>();
    ASSERT_TRUE(game && game->getIsLevelLoaded());
    const Level level = TestSupport::readShippedLevel(c.languageID, model->getLevelPoolNumber(), 200);
    // The list keeps its shipped words, whether or not it grew (the Russian one has).
    EXPECT_GE(level.getAdditionalWords().size(), c.shippedCount);
    std::vector<std::string> found;
    for (const auto& word : game->getOpenedAdditionalWords()) found.push_back(word.toString());
    EXPECT_EQ(found, c.foundWords);
    EXPECT_EQ(game->getOpenedWords().size(), 1u);
    finishScenes();
}

INSTANTIATE_TEST_SUITE_P(Shipped, GrownHiddenList, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& caseInfo) { return caseInfo.param.languageID; });

} // namespace
