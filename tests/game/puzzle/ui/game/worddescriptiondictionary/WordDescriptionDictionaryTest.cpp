#include "data/types/ui/game/worddescriptiondictionary/WordDescriptionDictionaryWordDesc.h"
#include "engine/core/Host.h"
#include "engine/ui/Driver.h"
#include "puzzle/scenecontrollers/GameSceneBoard.h"
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryButton.h"
#include "support/SettingsOverride.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::Types::UI::Game::WordDescriptionDictionary::WordDescriptionDictionaryWordDesc;

std::vector<std::string> sortedWords(const std::vector<const char*>& words) {
    std::vector<WordDescriptionDictionaryWordDesc> list;
    for (const char* word : words) list.emplace_back(word, false, "meaning", false);
    WordDescriptionDictionaryWordDesc::sort(list);
    std::vector<std::string> result;
    for (const auto& entry : list) result.push_back(entry.word.toString());
    return result;
}

struct SortCase {
    const char* culture;
    std::vector<const char*> words;
    std::vector<std::string> expected;
};

// Shorter words first; ties in the culture's order, which is not the order of the code points
// (é after f, ё after я in code points).
TEST(WordDescriptionDictionaryWordDesc, ListsByLetterCountThenByTheCulturesOrder) {
    const std::vector<SortCase> cases{
        {"en-US", {"horse", "cat", "fish", "fa", "éa"}, {"éa", "fa", "cat", "fish", "horse"}},
        {"ru-RU", {"кошка", "кот", "рыба", "яд", "ёж"}, {"ёж", "яд", "кот", "рыба", "кошка"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.culture);
        TestSupport::SettingsOverride culture([&](Engine::Settings& s) { s.culture = c.culture; });
        EXPECT_EQ(sortedWords(c.words), c.expected);
    }
}

TEST(WordDescriptionDictionaryWordDesc, AMeaningOfOnlyWhiteSpaceIsNotAvailable) {
    EXPECT_TRUE(WordDescriptionDictionaryWordDesc("cat", false, "a small animal", false).getIsAvailableDescription());
    EXPECT_FALSE(WordDescriptionDictionaryWordDesc("cat", false, " \t\n", false).getIsAvailableDescription());
    EXPECT_FALSE(WordDescriptionDictionaryWordDesc("cat", false, "", false).getIsAvailableDescription());
}

// The tutorials find the dictionary button by its name; a tap reaches its owner unless locked.
TEST(WordDescriptionDictionaryButton, TheGameScreensButtonReportsTapsWhileUnlocked) {
    Engine::Host host;
    Engine::UI::Driver driver(host);
    auto board = Game::SceneControllers::GameSceneBoard::build();
    driver.step(2);
    auto* button = board->getWordDescriptionDictionaryButton();
    ASSERT_NE(button, nullptr);
    int taps = 0;
    button->setClickedEvent([&] { ++taps; });
    const std::string path = "Canvas/wordDescriptionDictionaryButton";
    ASSERT_TRUE(driver.click(path));
    driver.step();
    EXPECT_EQ(taps, 1);
    button->lockInput();
    ASSERT_TRUE(driver.click(path));
    driver.step();
    EXPECT_EQ(taps, 1);
    button->unlockInput();
    ASSERT_TRUE(driver.click(path));
    driver.step();
    EXPECT_EQ(taps, 2);
    host.shutdown();
}

} // namespace
