// The shipped content of both languages, loaded through the game's own readers and held to the
// rules players notice when they break: a word that cannot be composed, words that touch, a
// missing meaning of a crossword or hidden word or text, tournament data that drifted from the levels.

#include "tests/game/content/ContentRules.h"

#include "common/worddescriptiondictionarylib/WordDescriptionDictionary.h"
#include "data/Constants.h"
#include "data/utils/DictionaryUtils.h"
#include "data/utils/ResourcePathUtils.h"
#include "data/utils/TournamentUtils.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Settings.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/text/Utf8.h"
#include "server/utils/DailyWordUtils.h"
#include "server/utils/LevelUtils.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <filesystem>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace Korvalin::Lumetria::Game;
using Korvalin::Common::LetterString;
using Korvalin::Common::LumetriaBase::Level;

namespace {

struct Language {
    const char* id;
    int pool;
};

const Language languages[] = {{"en", Constants::lastLevelPoolNumberEn}, {"ru", Constants::lastLevelPoolNumberRu}};

const char* const requiredIds[] = {
    "game.replica.hiddenWord", "game.replica.allHiddenWords", "game.wordAlreadyOpen",
    "game.wordDescriptionDictionary.crossword", "game.wordDescriptionDictionary.hiddenWords",
    "game.wordDescriptionDictionary.openDescription", "dictionaries.noDesc", "acquisitionAdditionalWords.buttons.next",
    "acquisitionAdditionalWords.buttons.or", "acquisitionAdditionalWords.buttonsCaption",
    "acquisitionAdditionalWords.foundWords.line1", "acquisitionAdditionalWords.foundWords.line2",
    "acquisitionAdditionalWords.foundWords.none", "acquisitionAdditionalWords.letter",
    "acquisitionAdditionalWords.notFoundWords.caption1", "acquisitionAdditionalWords.notFoundWords.caption2",
    "acquisitionAdditionalWords.timer", "advertising.skipped", "advertising.unavailable", "mainMenu.level",
    "mainMenu.dailyWord.buttonClose", "mainMenu.dailyWord.buttonNext", "mainMenu.dailyWord.next",
    "mainMenu.rating.period.all", "mainMenu.rating.period.week", "mainMenu.rating.scale.region",
    "mainMenu.rating.scale.world", "mainMenu.rating.timer", "settings.connect", "shareBlock.share",
    "tournament.nameWindow.comment", "tournament.nameWindow.text", "tournament.textAdditionalWords",
    "tournament.textCrosswordWordLetters", "tournament.textStars", "tournament.timeIsOver", "tournament.you",
    "tutorial.backgrounds", "tutorial.dailyWord", "tutorial.dictionary", "tutorial.dictionaryHint",
    "tutorial.hammerHint", "tutorial.level1", "tutorial.level2", "tutorial.level3", "tutorial.level4",
    "tutorial.level6", "tutorial.level8", "tutorial.ok", "tutorial.play", "tutorial.tournament",
    "notifications.channelName", "notifications.channelDesc", "comingSoon", "backgrounds.title",
    "mainMenu.background", "mainMenu.battlePass.title", "mainMenu.battlePass.free", "mainMenu.battlePass.take",
    "mainMenu.battlePass.buy", "mainMenu.battlePass.description"};
const char* const requiredArrays[] = {"game.replica", "game.replica.series", "game.replica.series.more"};
const char* const sounds[] = {"soundWordJustOpened", "soundWordAlreadyOpen", "soundWordNotFound",
                              "soundLaunch", "soundFlight", "soundLanding"};
const char* const music[] = {"MainMenu", "Game"};

// What the ring and the grid draw legibly on the reference screen.
constexpr int maxRingLetters = 8;
constexpr int maxWords = 12;
constexpr int maxGridSide = 10;
// Levels past the first 300 were made under the repeat, exclusion, ring-word and ring-return rules.
constexpr int firstNewLevel = 301;

void PrintTo(const Language& lang, std::ostream* out) { *out << lang.id; }

std::string upper(const char* id) { return id[0] == 'e' ? "EN" : "RU"; }

std::string textOf(const std::string& path) {
    auto asset = Engine::ResourceDatabase::loadText(path);
    return asset ? asset->getText() : std::string();
}

std::string bytesOf(const std::string& path) {
    auto asset = Engine::ResourceDatabase::loadText(path);
    return asset ? asset->getBytes() : std::string();
}

bool exists(const std::string& path) {
    return Engine::ResourceDatabase::findFile(path, Engine::TextAsset::extensions).has_value();
}

std::string join(const std::vector<std::string>& faults) {
    std::string out;
    for (std::size_t i = 0; i < faults.size() && i < 40; ++i) out += faults[i] + "\n";
    if (faults.size() > 40) out += "... and " + std::to_string(faults.size() - 40) + " more\n";
    return out;
}

// The shipped levels of a language, loaded once with the game's level loader.
const std::vector<Level>& levelsOf(const Language& lang) {
    static std::map<std::string, std::vector<Level>> cache;
    auto it = cache.find(lang.id);
    if (it != cache.end()) return it->second;
    std::vector<Level> levels;
    for (int n = 1;; ++n) {
        auto path = Utils::ResourcePathUtils::getLevelPath(lang.id, lang.pool, n);
        if (!path || !exists(*path)) break;
        levels.push_back(Utils::LevelUtils::loadFromDatabase(*path));
    }
    return cache.emplace(lang.id, std::move(levels)).first->second;
}

// Level words write "ё" as "е".
std::string levelSpelling(std::string w) {
    for (auto at = w.find("ё"); at != std::string::npos; at = w.find("ё")) w.replace(at, std::string("ё").size(), "е");
    return w;
}

// The lines of a word list of the content tools, "#" comments left out; empty when it is absent.
std::vector<std::string> wordListLines(const Language& lang, const std::string& name) {
    const auto path = std::filesystem::path(LUMETRIA_SOURCE_DIR) / "tools/content/words" / (name + "_" + lang.id + ".txt");
    std::ifstream file(path);
    std::vector<std::string> out;
    for (std::string line; std::getline(file, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.starts_with("#")) continue;
        out.push_back(line);
    }
    return out;
}

// "word=text" lines: the words with their texts.
std::map<LetterString, std::string> pairsOf(const std::vector<std::string>& lines) {
    std::map<LetterString, std::string> out;
    for (const auto& line : lines) {
        const auto at = line.find('=');
        if (at != std::string::npos) out.emplace(LetterString(levelSpelling(line.substr(0, at))), line.substr(at + 1));
    }
    return out;
}

// The family rule the content tools hold levels past 300 to, from the one family list of the
// language: slurs, sexual and drug words (and words not yet read) never in a level, the rest of
// the list and the hidden-only words never in a crossword slot; rare words never taken; a
// diminutive never beside its base.
ContentRules::SeriesRules familyRules(const Language& lang) {
    ContentRules::SeriesRules rules{.firstNewLevel = firstNewLevel, .gap = 10, .window = 100, .perWindow = 4,
                                    .ringGap = 500, .ringShare = 3, .refused = {}, .rare = {}, .notInGrid = {},
                                    .diminutives = {}};
    const std::set<std::string> outright{"slur", "sexual", "drugs", "swearing", "unsorted"};
    for (const auto& [word, reason] : pairsOf(wordListLines(lang, "family"))) {
        (outright.contains(reason) ? rules.refused : rules.notInGrid).insert(word);
    }
    for (const auto& [word, meaning] : pairsOf(wordListLines(lang, "meanings_hidden"))) rules.notInGrid.insert(word);
    for (const auto& line : wordListLines(lang, "rare")) {
        std::istringstream words(line);
        for (std::string w; words >> w;) rules.rare.insert(LetterString(levelSpelling(w)));
    }
    for (const auto& [word, base] : pairsOf(wordListLines(lang, "diminutives"))) rules.diminutives.emplace(word, LetterString(base));
    return rules;
}

class ShippedContent : public ::testing::TestWithParam<Language> {};

} // namespace

TEST_P(ShippedContent, EveryLevelFollowsTheRules) {
    const Language lang = GetParam();
    TestSupport::LogCapture log;
    const auto& levels = levelsOf(lang);
    EXPECT_EQ(log.count(Engine::Log::Type::error), 0u);
    ASSERT_GE(levels.size(), 300u);
    // The level totals the game counts with describe exactly what ships.
    namespace Game = Korvalin::Lumetria::Game;
    const int shipped = lang.id == std::string("en") ? Game::Constants::totalLevelsEnCount : Game::Constants::totalLevelsRuCount;
    EXPECT_EQ(levels.size(), static_cast<std::size_t>(shipped));

    std::vector<std::string> faults;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const Level& level = levels[i];
        const std::string tag = upper(lang.id) + " level " + std::to_string(i + 1);
        for (auto& f : ContentRules::checkLevel(level, tag)) faults.push_back(std::move(f));
        const int ring = level.getLetters().getLettersCount();
        const auto words = level.getCrossword().getWords().size();
        if (ring > maxRingLetters || words > maxWords) faults.push_back(tag + ": more than 8 letters or 12 words");
        const auto size = level.getCrossword().getSize();
        if (size.width > maxGridSide || size.height > maxGridSide) faults.push_back(tag + ": grid larger than 10 x 10");
        if (i < 2 && (ring != 3 || words < 2 || words > 3)) faults.push_back(tag + ": a first level has 3 letters and 2 or 3 words");
        // Russian levels write "ё" as "е" everywhere, so the ring never has to tell them apart.
        if (level.getLetters().toString().find("ё") != std::string::npos) faults.push_back(tag + ": ring holds ё");
    }
    // The hidden-words lesson runs on level 3 and needs a hidden word to demonstrate.
    EXPECT_FALSE(levels[2].getAdditionalWords().empty());
    EXPECT_TRUE(faults.empty()) << join(faults);

    // Difficulty grows: the mean ring size plus word count of each block of 50 levels never
    // falls behind the block before it.
    double previous = 0;
    for (std::size_t start = 0; start + 50 <= levels.size(); start += 50) {
        double sum = 0;
        for (std::size_t i = start; i < start + 50; ++i) {
            sum += levels[i].getLetters().getLettersCount() + static_cast<double>(levels[i].getCrossword().getWords().size());
        }
        double mean = sum / 50;
        EXPECT_GE(mean + 0.5, previous) << "levels " << start + 1 << " to " << start + 50;
        previous = mean;
    }
}

TEST_P(ShippedContent, LevelsKeepTheRepeatFamilyRingWordAndRingReturnRules) {
    const Language lang = GetParam();
    const auto rules = familyRules(lang);
    // One family list per language, read here and by the tools alike.
    EXPECT_GT(rules.refused.size() + rules.notInGrid.size(), 50u);
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(LUMETRIA_SOURCE_DIR) / "tools/content/words" /
                                         ("exclude_" + std::string(lang.id) + ".txt")))
        << "the family list replaces the exclusion list";
    auto faults = ContentRules::checkSeries(levelsOf(lang), rules, upper(lang.id));
    EXPECT_TRUE(faults.empty()) << join(faults);
}

TEST_P(ShippedContent, LevelFilesMatchTheirPinnedHashes) {
    const Language lang = GetParam();
    const std::string manifestPath = "tests/game/content/LevelManifest.txt";
    std::ifstream manifest(std::filesystem::path(LUMETRIA_SOURCE_DIR) / manifestPath);
    ASSERT_TRUE(manifest) << manifestPath;
    // "LANG n hash", and for a level whose hidden list grew after it shipped also the count of
    // hidden words it shipped with and the hash of that form.
    std::map<int, std::string> pinned;
    std::map<int, std::pair<std::size_t, std::string>> shipped;
    for (std::string line; std::getline(manifest, line);) {
        std::istringstream fields(line);
        std::string language, hash, shippedHash;
        int n = 0;
        std::size_t count = 0;
        if (!(fields >> language >> n >> hash) || language != upper(lang.id)) continue;
        pinned[n] = hash;
        if (fields >> count >> shippedHash) shipped[n] = {count, shippedHash};
    }
    const auto count = static_cast<int>(levelsOf(lang).size());
    ASSERT_FALSE(pinned.empty());
    EXPECT_EQ(pinned.rbegin()->first, count) << "every shipped level is pinned, and no more";
    for (int i = 1; i <= count; ++i) {
        auto path = Utils::ResourcePathUtils::getLevelPath(lang.id, lang.pool, i);
        char hex[17];
        std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(ContentRules::fnv1a64(bytesOf(*path))));
        EXPECT_EQ(pinned[i], hex) << *path << ": a shipped level never changes, since saved progress refers to its words by index";
        if (i < firstNewLevel) {
            // Its hidden list may only grow at its end: saved found hidden words are indices into it.
            auto it = shipped.find(i);
            ASSERT_NE(it, shipped.end()) << *path << ": the manifest lacks the form it shipped in";
            std::snprintf(hex, sizeof hex, "%016llx",
                          static_cast<unsigned long long>(ContentRules::fnv1a64(ContentRules::shippedForm(bytesOf(*path), it->second.first))));
            EXPECT_EQ(it->second.second, hex) << *path << ": its ring, grid or first " << it->second.first << " hidden words changed";
        }
    }
}

TEST_P(ShippedContent, EveryCrosswordAndHiddenWordHasAMeaning) {
    const Language lang = GetParam();
    auto path = Utils::ResourcePathUtils::getDictionaryPath(lang.id);
    ASSERT_TRUE(path);
    TestSupport::LogCapture log;
    auto dictionary = Utils::DictionaryUtils::loadFromDatabase(*path);
    EXPECT_EQ(log.count(Engine::Log::Type::error), 0u);

    const auto& levels = levelsOf(lang);
    auto faults = ContentRules::checkMeanings(levels, dictionary, upper(lang.id));
    EXPECT_TRUE(faults.empty()) << join(faults);
    auto textFaults = ContentRules::checkMeaningTexts(dictionary, upper(lang.id));
    EXPECT_TRUE(textFaults.empty()) << join(textFaults);

    std::set<LetterString> crossword, hidden;
    for (const auto& level : levels) {
        for (const auto& w : level.getCrossword().getWords()) crossword.insert(w.getWord());
        for (const auto& w : level.getAdditionalWords()) hidden.insert(w);
    }
    std::string meaning;
    std::size_t crosswordWithMeaning = 0;
    for (const auto& w : crossword) crosswordWithMeaning += dictionary.tryGetWordDescription(w, meaning) ? 1u : 0u;
    std::size_t hiddenWithMeaning = 0;
    for (const auto& w : hidden) hiddenWithMeaning += dictionary.tryGetWordDescription(w, meaning) ? 1u : 0u;
    std::set<LetterString> all = crossword;
    all.insert(hidden.begin(), hidden.end());

    // The totals line of the language.
    std::cout << upper(lang.id) << ": " << levelsOf(lang).size() << " levels, " << all.size() << " distinct words ("
              << crossword.size() << " crossword, " << hidden.size() << " hidden), meanings for "
              << 100 * crosswordWithMeaning / std::max<std::size_t>(1, crossword.size())
              << "% of crossword words and " << 100 * hiddenWithMeaning / std::max<std::size_t>(1, hidden.size())
              << "% of hidden words" << std::endl;
}

TEST_P(ShippedContent, DailyWordsAreShortCommonWordsWithMeanings) {
    const Language lang = GetParam();
    auto path = Utils::ResourcePathUtils::getDailyWordsPath(lang.id);
    ASSERT_TRUE(path);
    const std::string text = textOf(*path);
    auto list = Utils::DailyWordUtils::readList(text);
    // A year of play without a word coming back.
    EXPECT_GE(list.size(), 365u);
    int fourLetters = 0;
    for (const auto& [word, meaning] : list) {
        const int n = word.getLettersCount();
        EXPECT_TRUE(n >= 4 && n <= 7) << word;
        fourLetters += n == 4 ? 1 : 0;
        EXPECT_FALSE(meaning.empty()) << word;
    }
    EXPECT_GE(fourLetters, 5);
    // The reader cuts a meaning at its first "=", so a second one would lose text.
    for (const auto& line : ContentRules::splitLines(text)) {
        if (!line.empty()) {
            EXPECT_EQ(std::count(line.begin(), line.end(), '='), 1) << line;
        }
    }
}

TEST_P(ShippedContent, TournamentDataMatchesTheLevels) {
    const Language lang = GetParam();
    auto table = Utils::TournamentUtils::loadLevelsFromDatabase(*Utils::ResourcePathUtils::getTournamentLevelsPath(lang.id));
    const auto& levels = levelsOf(lang);
    auto faults = ContentRules::checkTournamentTable(levels, table, Constants::tournamentStartingLevelNumber, upper(lang.id));
    EXPECT_TRUE(faults.empty()) << join(faults);
    auto names = Utils::TournamentUtils::loadNamesFromDatabase(*Utils::ResourcePathUtils::getTournamentNamesPath(lang.id));
    EXPECT_GE(names.size(), 60u);
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size()) << "a name twice";
}

// The English meanings a reader sends back, as far as the dictionary shows them, and the words a
// reader lifted above the commonness floor, which every level whose ring spells them counts
// (those the family rule refuses outright or read as rare aside).
TEST(ShippedEnglish, MeaningsNameWhatAPlayerMeansAndEveryLiftedWordCounts) {
    const Language& en = languages[0];
    auto path = Utils::ResourcePathUtils::getDictionaryPath(en.id);
    ASSERT_TRUE(path);
    auto dictionary = Utils::DictionaryUtils::loadFromDatabase(*path);
    std::set<LetterString> formRules;
    for (const auto& [word, reason] : pairsOf(wordListLines(en, "forms"))) formRules.insert(word);
    EXPECT_GT(formRules.size(), 100u);
    auto faults = ContentRules::checkEnglishMeanings(dictionary, formRules, "EN");
    EXPECT_TRUE(faults.empty()) << join(faults);

    const auto rules = familyRules(en);
    std::set<LetterString> lifted;
    for (const auto& line : wordListLines(en, "lifted")) {
        std::istringstream words(line);
        for (std::string w; words >> w;) {
            const LetterString word(w);
            if (!rules.refused.contains(word) && !rules.rare.contains(word)) lifted.insert(word);
        }
    }
    EXPECT_GT(lifted.size(), 300u);
    auto refused = ContentRules::checkWordsCounted(levelsOf(en), lifted, "EN");
    EXPECT_TRUE(refused.empty()) << join(refused);
}

// Every hunspell-ru entry a Russian ring spells, a noun by its flags or an entry without flags
// (hunspell-ru leaves пёс and кино unflagged), is placed by a reader in some word list: accepted,
// rare, under the family rule, kept for shipped levels, or read as no noun. So no noun a reader
// knows is refused because nobody read it.
TEST(ShippedRussian, EveryHunspellEntryARingSpellsIsPlacedInAWordList) {
    const Language& ru = languages[1];
    const char* const dictionary = "/usr/share/hunspell/ru_RU.dic";
    std::ifstream dic(dictionary, std::ios::binary);
    ASSERT_TRUE(dic) << dictionary << " is missing: scripts/deps installs hunspell-ru";
    const std::string text((std::istreambuf_iterator<char>(dic)), std::istreambuf_iterator<char>());
    const auto entries = ContentRules::russianHunspellEntries(text);
    EXPECT_TRUE(entries.contains(LetterString("пес"))) << "an unflagged noun";
    EXPECT_TRUE(entries.contains(LetterString("кошка"))) << "a flagged noun";
    std::set<LetterString> placed;
    for (const char* list : {"meanings", "meanings_hidden", "meanings_shipped", "family"}) {
        for (const auto& [word, meaning] : pairsOf(wordListLines(ru, list))) placed.insert(word);
    }
    for (const char* list : {"rare", "notnouns"}) {
        for (const auto& line : wordListLines(ru, list)) {
            std::istringstream words(line);
            for (std::string w; words >> w;) placed.insert(LetterString(levelSpelling(w)));
        }
    }
    EXPECT_TRUE(placed.contains(LetterString("пес")));
    auto faults = ContentRules::checkEveryEntryPlaced(levelsOf(ru), entries, placed, "RU");
    EXPECT_TRUE(faults.empty()) << join(faults);
}


INSTANTIATE_TEST_SUITE_P(BothLanguages, ShippedContent, ::testing::ValuesIn(languages),
                         [](const auto& testCase) { return upper(testCase.param.id); });

TEST(ShippedTexts, EveryTextIdExistsInBothLanguages) {
    std::map<std::string, ContentRules::TextTable> tables;
    for (const auto& lang : languages) {
        auto path = Utils::ResourcePathUtils::getLocalizationPath(lang.id);
        auto table = ContentRules::readTextTable(textOf(*path), *path);
        EXPECT_TRUE(table.faults.empty()) << join(table.faults);
        for (const char* id : requiredIds) EXPECT_TRUE(table.plain.contains(id)) << *path << ": " << id;
        for (const char* id : requiredArrays) EXPECT_FALSE(table.arrays[id].empty()) << *path << ": " << id << "[]";
        tables.emplace(lang.id, std::move(table));
    }
    std::set<std::string> en, ru;
    for (const auto& [id, text] : tables["en"].plain) en.insert(id);
    for (const auto& [id, text] : tables["ru"].plain) ru.insert(id);
    for (const auto& [id, items] : tables["en"].arrays) en.insert(id + "[]");
    for (const auto& [id, items] : tables["ru"].arrays) ru.insert(id + "[]");
    std::vector<std::string> onlyOne;
    std::set_symmetric_difference(en.begin(), en.end(), ru.begin(), ru.end(), std::back_inserter(onlyOne));
    EXPECT_TRUE(onlyOne.empty()) << "ids in one language only:\n" << join(onlyOne);

    for (const auto& lang : languages) {
        auto path = Utils::ResourcePathUtils::getNotificationsPath(lang.id);
        auto table = ContentRules::readTextTable(textOf(*path), *path);
        EXPECT_TRUE(table.faults.empty()) << join(table.faults);
        EXPECT_GE(table.arrays["enterGame.caption"].size(), 2u) << *path;
        EXPECT_GE(table.arrays["enterGame.text"].size(), 2u) << *path;
    }
}

TEST(ShippedBackgrounds, PacksCoverTheLevelsAndEveryPictureExists) {
    const std::string sequence = textOf("Backgrounds/_Sequence");
    std::vector<std::string> faults;
    int covered = 0;
    int packs = 0;
    std::map<std::string, ContentRules::TextTable> tables;
    for (const auto& lang : languages) {
        auto path = Utils::ResourcePathUtils::getLocalizationPath(lang.id);
        tables.emplace(lang.id, ContentRules::readTextTable(textOf(*path), *path));
    }
    for (const auto& name : ContentRules::splitLines(sequence)) {
        if (name.find_first_not_of(" \t") == std::string::npos) continue;
        ++packs;
        ContentRules::PackDescription pack;
        const std::string path = "Backgrounds/" + name;
        ASSERT_TRUE(exists(path)) << path;
        for (auto& f : ContentRules::checkPackDescription(textOf(path), path, pack)) faults.push_back(std::move(f));
        covered += 5 * pack.levelsPerBackground;
        // Gifts fall on round level numbers only with blocks of whole fives.
        if (pack.levelsPerBackground < 5 || pack.levelsPerBackground % 5 != 0) {
            faults.push_back(path + ": levels per background not a multiple of 5");
        }
        for (const auto& [lang, table] : tables) {
            if (!table.plain.contains("backgrounds." + pack.translationID)) {
                faults.push_back(lang + ": no text backgrounds." + pack.translationID);
            }
        }
        for (int k = 1; k <= 5; ++k) {
            for (const char* kind : {"Mini", "Standard", "Soft"}) {
                const std::string picture = "Sprites/Backgrounds/Packs/" + name + "/" + kind + "/" + std::to_string(k);
                auto sprite = Engine::ResourceDatabase::loadSprite(picture);
                if (!sprite) {
                    faults.push_back(picture + ": missing");
                } else if (std::string(kind) == "Standard" && (sprite->getWidth() != 1080 || sprite->getHeight() != 1920)) {
                    faults.push_back(picture + ": not 1080x1920");
                }
            }
        }
    }
    EXPECT_GE(packs, 4);
    EXPECT_TRUE(faults.empty()) << join(faults);
    for (const auto& lang : languages) {
        EXPECT_GE(covered, static_cast<int>(levelsOf(lang).size())) << lang.id << ": levels past the last pack";
    }
}

TEST(ShippedMedia, SoundsAndMusicShip) {
    for (const char* name : sounds) {
        EXPECT_TRUE(Engine::ResourceDatabase::load<Engine::AudioClip>(std::string("Sounds/") + name)) << name;
    }
    for (const char* name : music) {
        EXPECT_TRUE(Engine::ResourceDatabase::load<Engine::AudioClip>(std::string("Music/") + name)) << name;
    }
}

// The victory title lights one to three stars on its strip and holds them; every prize kind
// that becomes a tile has its icon.
TEST(ShippedMedia, TheVictoryTitleHasItsAppearingAndIdleAnimationsAndEachPrizeItsIcon) {
    auto title = Engine::Anim::SkeletonData::load("Skeletons/VictoryTitle");
    ASSERT_TRUE(title);
    EXPECT_EQ(title->getFrameCount(), 4);
    EXPECT_TRUE(Engine::ResourceDatabase::loadSprite(title->getSpritePath()));
    for (int stars = 1; stars <= 3; ++stars) {
        const auto* appearing = title->findAnimation(std::to_string(stars) + "StarAppearing");
        const auto* idle = title->findAnimation(std::to_string(stars) + "StartIdle");
        ASSERT_TRUE(appearing && idle) << stars;
        EXPECT_LT(appearing->duration, 3.0f) << stars;
        EXPECT_EQ(appearing->lastFrame, stars);
        EXPECT_EQ(idle->firstFrame, stars);
        EXPECT_EQ(idle->lastFrame, stars);
    }
    for (const char* icon : {"Coins", "Stars", "Letter", "AdditionalWords", "Experience"}) {
        EXPECT_TRUE(Engine::ResourceDatabase::loadSprite(std::string("Sprites/Victory/") + icon)) << icon;
    }
}

// The menu's and the packs screen's chests play every clip their views ask for, from a drawn
// strip of their own.
TEST(ShippedMedia, TheMenusChestsHaveEveryClipTheirViewsPlay) {
    struct ChestCase {
        const char* skeleton;
        std::vector<const char*> clips;
    };
    const ChestCase chests[] = {
        {"Skeletons/DailyWordChest", {"idle", "OnExtraCollect", "OnPrize", "OnPrizeJump"}},
        {"Skeletons/StarChest", {"idle", "OnStarsCollect", "OnPrize", "OnPrizeJump"}},
        {"Skeletons/TournamentChest", {"idle", "OnExtraCollect", "OnPrize", "OnPrizeJump"}},
        {"Skeletons/BackgroundsChest", {"idle", "OnExtraCollect", "OnPrize", "OnPrizeJump"}},
    };
    for (const auto& chest : chests) {
        SCOPED_TRACE(chest.skeleton);
        auto data = Engine::Anim::SkeletonData::load(chest.skeleton);
        ASSERT_TRUE(data);
        auto strip = Engine::ResourceDatabase::loadSprite(data->getSpritePath());
        ASSERT_TRUE(strip) << data->getSpritePath();
        EXPECT_EQ(static_cast<float>(strip->getWidth()), data->getWidth() * static_cast<float>(data->getFrameCount()));
        for (const char* clip : chest.clips) {
            const auto* animation = data->findAnimation(clip);
            ASSERT_NE(animation, nullptr) << clip;
            EXPECT_GT(animation->duration, 0.0f) << clip;
        }
        // The jump's clip outlasts the flight to the screen's middle (two thirds of a second).
        EXPECT_GT(data->findAnimation("OnPrizeJump")->duration, 0.6666667f);
    }
}

// The packs screen and the battle pass have each picture they show.
TEST(ShippedMedia, EveryPictureOfThePacksScreenAndTheBattlePassShips) {
    for (const char* picture : {"Sprites/Backgrounds/Locked", "Sprites/Backgrounds/Loading", "Sprites/Backgrounds/Frame",
                                "Sprites/BattlePass/Coin", "Sprites/BattlePass/Light", "Sprites/BattlePass/Hammer",
                                "Sprites/BattlePass/Zipper", "Sprites/BattlePass/Reward", "Sprites/BattlePass/Received"}) {
        EXPECT_TRUE(Engine::ResourceDatabase::loadSprite(picture)) << picture;
    }
}

TEST(ShippedMedia, TheLogoPlaysStartIdleAndEndInBothLanguages) {
    auto logo = Engine::Anim::SkeletonData::load("Skeletons/Logo");
    ASSERT_TRUE(logo);
    EXPECT_GT(logo->getWidth(), 0.0f);
    EXPECT_GT(logo->getHeight(), 0.0f);
    // A drawn strip, one frame per language, not the engine's labelled placeholder.
    auto strip = Engine::ResourceDatabase::loadSprite(logo->getSpritePath());
    ASSERT_TRUE(strip) << logo->getSpritePath();
    EXPECT_EQ(logo->getFrameCount(), 2);
    // Its frames have the logo's shape, drawn at least at its size (sharper where it shows larger).
    const float frameWidth = static_cast<float>(strip->getWidth()) / static_cast<float>(logo->getFrameCount());
    EXPECT_GE(frameWidth, logo->getWidth());
    EXPECT_NEAR(frameWidth / static_cast<float>(strip->getHeight()), logo->getWidth() / logo->getHeight(), 0.01f);
    int frame = 0;
    for (const char* language : {"EN", "RU"}) {
        for (const char* part : {"Start", "Idle", "End"}) {
            const std::string name = std::string(language) + part;
            const auto* animation = logo->findAnimation(name);
            ASSERT_NE(animation, nullptr) << name;
            EXPECT_GE(animation->duration, 0.5f) << name;
            EXPECT_LE(animation->duration, 2.0f) << name;
            EXPECT_EQ(animation->firstFrame, frame) << name;
            EXPECT_EQ(animation->lastFrame, frame) << name;
        }
        ++frame;
    }
}
