/*
 * Checks that named values land in the right entity and key, and that one call saves the five game
 * files but not the login file. A name such as levelRu picks both: LevelRu.txt and its key number.
 * Values are stored at once and written by the task, which needs the save files loaded beforehand.
 */
#include "server/connection/setdata/Function.h"

#include "tests/support/SavedGame.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::Managers::Connection::SetData::Function;
using TestSupport::SavedGame;

} // namespace

TEST(SetDataFront, StoresEachValueInItsFileAndSavesTheFiveFiles) {
    SavedGame game;
    game.load();
    TestSupport::finish(Function::callAsync("levelRu", "57", 0.0f));
    EXPECT_EQ(SavedGame::saved("LevelRu.txt", "number"), "57");
    // The other language keeps its own level.
    EXPECT_EQ(SavedGame::saved("LevelEn.txt", "number"), "1");
    for (const char* file : {"Common.txt", "LevelEn.txt", "LevelRu.txt", "DailyWordEn.txt", "DailyWordRu.txt"}) {
        EXPECT_TRUE(std::filesystem::exists(Game::Managers::Save::FileUtils::getFullDir() / file)) << file;
    }
    EXPECT_FALSE(std::filesystem::exists(Game::Managers::Save::FileUtils::getFullLoginFileName()));

    // Values are not checked; several go in one call, in order.
    auto task = Function::callAsync({{"coins", "abc"}, {"openedWordsEn", "0 3"}, {"dailyWordTimeRu", "2024 5 6 7 8 9"},
                                     {"coins", "120"}, {"notAName", "1"}},
                                    0.0f);
    // Stored before the first wait.
    EXPECT_EQ(game.saves->getCommonEntity()->getString("coins"), "120");
    TestSupport::finish(task);
    EXPECT_EQ(SavedGame::saved("Common.txt", "coins"), "120");
    EXPECT_EQ(SavedGame::saved("LevelEn.txt", "openedWords"), "0 3");
    EXPECT_EQ(SavedGame::saved("DailyWordRu.txt", "time"), "2024 5 6 7 8 9");
    EXPECT_EQ(SavedGame::saved("Common.txt", "notAName"), std::nullopt);
    EXPECT_EQ(SavedGame::saved("LevelEn.txt", "notAName"), std::nullopt);
}

TEST(SetDataFront, FailsBeforeTheSaveFilesAreLoaded) {
    SavedGame game;
    auto task = Function::callAsync("coins", "5", 0.0f);
    // No frame is needed: the task comes back finished and holds the error, which is thrown when
    // the result is read, not by callAsync.
    ASSERT_TRUE(task.isDone());
    EXPECT_THROW(task.result(), std::logic_error);
}
