/*
 * Damages one saved value at a time and checks that loading repairs it without touching its
 * neighbours. Each table row is written into an otherwise good set of save files, which is loaded
 * and applied to the player model. The test then follows the value through the stored entity, the
 * model's field, the error log and the file written by the next save. A separate test covers how a
 * bad value is shortened for the log line.
 */
#include "data/save/ValueRanges.h"

#include "data/internaldata/Manager.h"
#include "data/save/Manager.h"
#include "support/CaseNames.h"
#include "support/LogCapture.h"
#include "tests/support/SavedGame.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <ostream>
#include <string>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Model = Game::Managers::InternalData::Manager;
using TestSupport::SavedGame;

// Good values in every file, so that a damaged one shows whether the rest stayed.
const std::map<std::string, std::map<std::string, std::string>> goodFiles{
    {"Network.txt", {{"isNeedSync", "true"}}},
    {"Login.txt", {{"loginsCount", "3"}, {"lastLoginTime", "2024 1 2 3 4 5"}}},
    {"Common.txt",
     {{"languageID", "en"}, {"coins", "120"}, {"stars", "12"}, {"experience", "77"}, {"lightHints", "2"}, {"isMusic", "false"},
      {"lightHintForAdvertisingLastUsedTime", "2023 12 31 23 59 58"}}},
    {"LevelEn.txt", {{"pool", "8"}, {"number", "37"}, {"mistakes", "2"}}},
    {"LevelRu.txt", {{"pool", "6"}, {"number", "20"}}},
    {"DailyWordEn.txt", {{"time", "2024 5 1 0 0 0"}, {"word", "moon"}, {"openedLetters", "0 2"}}},
};

// One damaged value and its expected outcome. The field name is looked up as text in the entity,
// so loaded is compared as a string even for numbers and flags.
struct RangeCase {
    const char* name;
    const char* file;
    const char* key;
    std::string stored;
    // What the entity holds once loaded, and the player model's field then (none: the model
    // does not read that file in English).
    const char* loaded;
    // When this is null, the model check is skipped and shown is ignored.
    int (*field)(const Model&);
    int shown;
    bool isLogged;
};

// GoogleTest finds this through the namespace of RangeCase, so it has to stay beside that type.
// Failure output then shows the row's name.
void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.name; }

int coins(const Model& m) { return m.getCoinsCount(); }
int stars(const Model& m) { return m.getStarsCount(); }
int experience(const Model& m) { return m.getExperienceCount(); }
int lightHints(const Model& m) { return m.getHintLightCount(); }
// The flag becomes 1 or 0 so that it fits the int function pointer shared by all the readers.
int music(const Model& m) { return m.getIsMusicEnabled() ? 1 : 0; }
int logins(const Model& m) { return m.getLoginsCount(); }
int level(const Model& m) { return m.getLevelNumber(); }
int mistakes(const Model& m) { return m.getMistakesCountOnLevel(); }

// Rows sit on both sides of a limit where they can. Coins of 0 load silently while -1 falls back
// to 50; 2147483647 is the largest 32-bit int and stays, while 99999999999 does not fit and also
// gives 50. A level of 1677 is pulled to the nearest one, 1676, but 99999999999 gives 1, the same
// as text that is no number.
const RangeCase rangeCases[] = {
    {"CoinsBelowZero", "Common.txt", "coins", "-100", "50", coins, 50, true},
    {"CoinsMinusOne", "Common.txt", "coins", "-1", "50", coins, 50, true},
    {"CoinsZero", "Common.txt", "coins", "0", "0", coins, 0, false},
    {"CoinsNotANumber", "Common.txt", "coins", "abc", "50", coins, 50, true},
    {"CoinsBeyondAnInt", "Common.txt", "coins", "99999999999", "50", coins, 50, true},
    {"CoinsAtTheLimit", "Common.txt", "coins", "2147483647", "2147483647", coins, 2147483647, false},
    {"StarsBelowZero", "Common.txt", "stars", "-5", "0", stars, 0, true},
    {"StarsNotANumber", "Common.txt", "stars", "abc", "0", stars, 0, true},
    {"StarsBeyondAnInt", "Common.txt", "stars", "99999999999", "0", stars, 0, true},
    {"StarsOfAFullChest", "Common.txt", "stars", "30", "30", stars, 30, false},
    {"ExperienceBelowZero", "Common.txt", "experience", "-1", "0", experience, 0, true},
    {"LightHintsBelowZero", "Common.txt", "lightHints", "-3", "1", lightHints, 1, true},
    {"MusicFlagInCapitals", "Common.txt", "isMusic", "TRUE", "true", music, 1, true},
    {"LoginsBelowZero", "Login.txt", "loginsCount", "-1", "0", logins, 0, true},
    {"LevelNumberBelowZero", "LevelEn.txt", "number", "-5", "1", level, 1, true},
    {"LevelNumberZero", "LevelEn.txt", "number", "0", "1", level, 1, true},
    {"LevelNumberOne", "LevelEn.txt", "number", "1", "1", level, 1, false},
    {"LevelNumberBeyondAnInt", "LevelEn.txt", "number", "99999999999", "1", level, 1, true},
    {"LevelNumberNotANumber", "LevelEn.txt", "number", "abc", "1", level, 1, true},
    {"LevelNumberLastShipped", "LevelEn.txt", "number", "1676", "1676", level, 1676, false},
    {"LevelNumberPastTheLast", "LevelEn.txt", "number", "1677", "1676", level, 1676, true},
    {"OtherLanguagesLevelNumber", "LevelRu.txt", "number", "-2", "1", nullptr, 0, true},
    {"MistakesBelowZero", "LevelEn.txt", "mistakes", "-2", "0", mistakes, 0, true},
    {"DailyWordTimeNoStamp", "DailyWordEn.txt", "time", "soon", "2024 5 6 7 8 9", nullptr, 0, true},
    {"SyncFlagNoFlag", "Network.txt", "isNeedSync", "yes", "false", nullptr, 0, true},
};

// Holds no state of its own: the test body builds a new game for each row.
class SavedValueRange : public ::testing::TestWithParam<RangeCase> {};

// A damaged or hand-edited value loads in range, as its key's default (or the nearest level),
// with one logged line naming the file and the key, and every other value of every file stays.
TEST_P(SavedValueRange, LoadsInRangeWithOneLineAndKeepsTheOtherValues) {
    const RangeCase& c = GetParam();
    SavedGame game;
    for (const auto& [file, pairs] : goodFiles) {
        std::string text;
        // Only the pair matching both file and key takes the damaged text. For CoinsBelowZero the
        // line "coins=120" becomes "coins=-100", and the number in LevelEn.txt stays 37.
        for (const auto& [key, value] : pairs) text += key + "=" + (file == c.file && key == c.key ? c.stored : value) + "\n";
        if (file == c.file && !pairs.contains(c.key)) text += std::string(c.key) + "=" + c.stored + "\n";
        SavedGame::writeSaved(file, text);
    }
    // Capturing starts before the load, so that errors from both loading and applying are counted.
    TestSupport::LogCapture log;
    game.load();
    game.saves->applyAll();

    Game::Managers::Save::Manager& saves = *game.saves;
    // Names not listed fall through to the English daily word, so a new file in goodFiles needs
    // its own branch here. The branches must all return the same type, because the lambda's return
    // type is deduced.
    auto entityOf = [&saves](const std::string& file) {
        if (file == "Network.txt") return saves.getNetworkEntity();
        if (file == "Login.txt") return saves.getLoginEntity();
        if (file == "Common.txt") return saves.getCommonEntity();
        if (file == "LevelEn.txt") return saves.getLevelEntity("en");
        if (file == "LevelRu.txt") return saves.getLevelEntity("ru");
        return saves.getDailyWordEntity("en");
    };
    EXPECT_EQ(entityOf(c.file)->getString(c.key), c.loaded);
    if (c.field) {
        EXPECT_EQ(c.field(*game.model), c.shown);
    }
    // Counts errors of the whole load, so a complaint about one of the good values fails the row
    // too.
    EXPECT_EQ(log.count(Engine::Log::Type::error), c.isLogged ? 1u : 0u);
    // Gives text such as "coins" of Common.txt, with the quotes around the key.
    const std::string named = "\"" + std::string(c.key) + "\" of " + c.file;
    EXPECT_EQ(log.contains(named, Engine::Log::Type::error), c.isLogged);
    for (const auto& [file, pairs] : goodFiles) {
        for (const auto& [key, value] : pairs) {
            // The damaged pair was checked above and no longer equals its good value.
            if (file == c.file && key == c.key) continue;
            EXPECT_EQ(entityOf(file)->getString(key), value) << file << " " << key;
        }
    }
    // The file takes the repaired value at its next save, never the damaged one.
    TestSupport::finish(saves.saveAllAsync());
    // Reads the file only after the save has finished; before that it could still hold the damaged
    // text.
    EXPECT_EQ(SavedGame::saved(c.file, c.key), c.loaded);
}

// Each row becomes a test of its own. GoogleTest needs the names made by CaseName to be unique
// within the suite.
INSTANTIATE_TEST_SUITE_P(DamagedValues, SavedValueRange, ::testing::ValuesIn(rangeCases), TestSupport::CaseName());

// A long value is cut in the log line, never inside a letter, with its length.
TEST(SavedValuePreview, ShowsAtMostFortyBytesAndTheLengthOfALongerValue) {
    using Game::Managers::Save::ValueRanges;
    EXPECT_EQ(ValueRanges::preview("abc"), "\"abc\"");
    // A line break is shown as a blank, which keeps the preview on one line.
    EXPECT_EQ(ValueRanges::preview("a\nb"), "\"a b\"");
    EXPECT_EQ(ValueRanges::preview(std::string(100, 'x')), "\"" + std::string(40, 'x') + "...\" (100 bytes)");
    // Forty bytes end in the middle of the twentieth "я" of 2 bytes each: cut before it.
    const std::string cyrillic = "a" + [] {
        std::string text;
        for (int i = 0; i < 30; ++i) text += "я";
        return text;
    }();
    // The text has 1 + 30 * 2 = 61 bytes. The "a" and 19 letters fill 39 bytes, and a twentieth
    // letter would end at byte 41, past the limit of 40, so 38 bytes of letters remain.
    EXPECT_EQ(ValueRanges::preview(cyrillic), "\"a" + cyrillic.substr(1, 38) + "...\" (61 bytes)");
}

} // namespace
