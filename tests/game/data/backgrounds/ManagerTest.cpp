/*
 * Checks the background catalogue against resource folders written by each test. The fixture
 * writes a sequence file, description files and tiny pictures, sets the highest level reached in
 * the model, then steps the host until the load has ended. From there the tests follow the level
 * ranges of the packs, the current and next background, the gifts, the preloaded small pictures
 * and the handling of bad input. The last test uses the shipped resources instead.
 */
#include "data/backgrounds/Manager.h"

#include "data/Constants.h"
#include "data/internaldata/Manager.h"
#include "engine/core/Host.h"
#include "engine/resources/ResourceDatabase.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempResources.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::Enums::Backgrounds::PackStatus;
using BackgroundsManager = Game::Managers::Backgrounds::Manager;
using Engine::Log;

// The first 24 bytes of a PNG file: enough for the engine to take it as a picture.
std::string pngHeader(std::uint32_t width, std::uint32_t height) {
    // The 8 signature bytes are followed by a 4-byte chunk length, the 4-byte chunk type, and a
    // width and height of 4 bytes each, which makes 24.
    std::string bytes("\x89PNG\r\n\x1A\n", 8);
    auto put = [&](std::uint32_t v) {
        // PNG stores its integers with the highest byte first, so a height of 20 is written as 00
        // 00 00 14 in hex.
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<char>((v >> shift) & 0xFF));
    };
    put(13);
    bytes += "IHDR";
    put(width);
    put(height);
    return bytes;
}

// A missing sprite gets a text of its own, so a failed comparison prints something readable
// instead of reading through null.
std::string pathOf(const BackgroundsManager::Sprite& sprite) { return sprite ? sprite->getPath() : "(none)"; }

// A resources folder with background packs, the player model and a catalogue.
class BackgroundsManagerTest : public ::testing::Test {
protected:
    struct Pack {
        std::string name;
        std::optional<std::string> description;  // none: no description file
    };

    static Pack pack(std::string name, int levels) {
        return {name, "name=" + name + "\ncolorTop=FF0000\ncolorBot=00FF00\nlevels=" + std::to_string(levels) + "\n"};
    }

    // The order of the list becomes the order of the sequence file, and so the order of the packs
    // along the levels. Pictures are written even for a pack without a description, so that only
    // the description can be the reason for skipping it.
    void writePacks(const std::vector<Pack>& packs) {
        std::string sequence;
        for (const Pack& p : packs) {
            sequence += p.name + "\n";
            if (p.description) resources_.write("Backgrounds/" + p.name + ".txt", *p.description);
            for (int k = 1; k <= 5; ++k) {
                for (const char* kind : {"Mini", "Standard"}) {
                    resources_.write("Sprites/Backgrounds/Packs/" + p.name + "/" + kind + "/" + std::to_string(k) + ".png",
                                     pngHeader(10, 20));
                }
            }
        }
        resources_.write("Backgrounds/_Sequence.txt", sequence);
    }

    // The packs of 10, 12 and 15 levels per background: 1-50, 51-110, 111-185.
    void writeThreePacks() { writePacks({pack("Ten", 10), pack("Twelve", 12), pack("Fifteen", 15)}); }

    template <typename T>
    void run(const Engine::Async<T>& task) {
        // Each round lets the pending loads finish and then steps a frame so that the waiting
        // coroutine can go on. The limit of 1000 frames turns a load that never ends into a failed
        // check instead of a hang.
        for (int frame = 0; frame < 1000 && !task.isDone(); ++frame) {
            Engine::ResourceDatabase::waitForPendingLoads();
            host_.step(0.016f);
        }
        // A fatal check leaves only this helper; the test that called it carries on.
        ASSERT_TRUE(task.isDone());
        if (task.isFailed()) (void)task.result();
    }

    void load(int maxLevelNumber) {
        // The level must be set before loading, since the load picks the current background from
        // it.
        model_.setMaxLevelNumber(maxLevelNumber);
        run(catalogue_.loadAsync());
    }

    // Members are destroyed in reverse order, so the catalogue and the model go before the host,
    // and the folder goes after all of them.
    TestSupport::TempResources resources_;
    Engine::Host host_;
    Game::Managers::InternalData::Manager model_;
    BackgroundsManager catalogue_;
    std::vector<int> opened_;

    void SetUp() override {
        // The numbers are kept in order of arrival, so a test can check both which backgrounds
        // were reported and that nothing was.
        catalogue_.getBackgroundOpenedSignal().subscribe([this](int number) { opened_.push_back(number); });
    }
};

TEST_F(BackgroundsManagerTest, PacksFollowEachOtherAlongTheLevels) {
    writeThreePacks();
    TestSupport::LogCapture log;
    load(1);
    EXPECT_EQ(log.count(Log::Type::error), 0u);
    ASSERT_EQ(catalogue_.getPacksCount(), 3);
    // A pack has 5 backgrounds, so it covers 5 times its levels per background: 12 gives 60
    // levels, and a start at 51 leads to an end at 110.
    const std::pair<int, int> ranges[] = {{1, 50}, {51, 110}, {111, 185}};
    for (int i = 0; i < 3; ++i) {
        const auto& pack = catalogue_.getPackDescriptions()[static_cast<std::size_t>(i)];
        EXPECT_EQ(pack.startingRangeLevelNumber, ranges[i].first) << i;
        EXPECT_EQ(pack.endingRangeLevelNumber, ranges[i].second) << i;
        EXPECT_EQ(catalogue_.getPackStartingRangeLevelNumber(i), ranges[i].first);
    }
    EXPECT_EQ(catalogue_.getPackLevelsCountPerBackground(2), 15);
    EXPECT_EQ(catalogue_.getPackTranslationID(1), "Twelve");
    EXPECT_EQ(catalogue_.getPackStartingColor(0), Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(catalogue_.getPackEndingColor(0), Engine::Color(0, 1, 0, 1));
    EXPECT_EQ(catalogue_.getPackIndexByLevelNumber(0), -1);
    // Both ends of a range belong to the pack: 110 is the last level of the second one. Levels 0
    // and 186 lie just outside the catalogue and give -1.
    EXPECT_EQ(catalogue_.getPackIndexByLevelNumber(110), 1);
    EXPECT_EQ(catalogue_.getPackIndexByLevelNumber(186), -1);
}

TEST_F(BackgroundsManagerTest, HighestLevelReachedGivesTheCurrentBackground) {
    writeThreePacks();
    struct Case {
        int maxLevelNumber;
        int packIndex;
        int backgroundNumber;
        bool isEndOfPacks;
    };
    // The background number is (level - pack start) / levels per background + 1 in whole numbers:
    // 11 gives 10 / 10 + 1 = 2, and 110 gives 59 / 12 + 1 = 5. A level that no pack covers, 0
    // included, counts as the end of the packs and shows the last background.
    const Case cases[] = {
        {1, 0, 1, false},     {10, 0, 1, false},    {11, 0, 2, false},  {50, 0, 5, false},
        {51, 1, 1, false},    {110, 1, 5, false},   {111, 2, 1, false}, {185, 2, 5, false},
        {186, 2, 5, true},    {100000, 2, 5, true}, {0, 2, 5, true},
    };
    for (const Case& c : cases) {
        // The same catalogue is loaded again for each case, so every load has to replace the state
        // left by the one before, the end flag included.
        load(c.maxLevelNumber);
        EXPECT_EQ(catalogue_.getCurrentPackIndex(), c.packIndex) << c.maxLevelNumber;
        EXPECT_EQ(catalogue_.getCurrentBackgroundNumber(), c.backgroundNumber) << c.maxLevelNumber;
        EXPECT_EQ(catalogue_.getIsEndOfPacks(), c.isEndOfPacks) << c.maxLevelNumber;
        EXPECT_EQ(pathOf(catalogue_.getCurrentBackgroundSprite()),
                  BackgroundsManager::getStandardBackgroundSpritePath(catalogue_.getCurrentPackName(), c.backgroundNumber))
            << c.maxLevelNumber;
    }
}

TEST_F(BackgroundsManagerTest, GiftComesWithTheLastLevelOfEachBlock) {
    writeThreePacks();
    load(1);
    // Blocks are counted from the start of their pack, not from level 1: the first block of the
    // second pack is 51 to 62, and that of the third is 111 to 125.
    for (int level : {10, 20, 50, 62, 110, 125, 185}) EXPECT_TRUE(catalogue_.checkGiftByPassedLevelNumber(level)) << level;
    // These are levels inside a block, the first levels of later packs, and numbers outside the
    // catalogue.
    for (int level : {-5, 0, 9, 11, 51, 61, 111, 186, 200}) {
        EXPECT_FALSE(catalogue_.checkGiftByPassedLevelNumber(level)) << level;
    }
}

TEST_F(BackgroundsManagerTest, PackWithoutLevelsCoversNothing) {
    writePacks({pack("Ten", 10), pack("None", 0), pack("Twelve", 12)});
    load(51);
    ASSERT_EQ(catalogue_.getPacksCount(), 3);
    EXPECT_EQ(catalogue_.getPackDescriptions()[1].startingRangeLevelNumber, 51);
    // An empty range is written as an end one below the start, so the next pack starts at the same
    // level, 51.
    EXPECT_EQ(catalogue_.getPackDescriptions()[1].endingRangeLevelNumber, 50);
    EXPECT_EQ(catalogue_.getPackStartingRangeLevelNumber(2), 51);
    EXPECT_EQ(catalogue_.getCurrentPackIndex(), 2);
    // Two packs now start at 51, and the lookup must pass over the empty one.
    EXPECT_EQ(catalogue_.getPackIndexByLevelNumber(51), 2);
    // The empty pack also ends at 50, but that level still belongs to the first pack and closes
    // its fifth block.
    EXPECT_TRUE(catalogue_.checkGiftByPassedLevelNumber(50));
}

// A bad description costs only its own pack. The seven packs between the good ones fail for
// different reasons: no file, only blanks, a line without "=", an empty value, a word for a
// number, a negative number, and a number whose product with the 5 backgrounds does not fit in a
// 32-bit int.
TEST_F(BackgroundsManagerTest, BadPacksAreSkippedWithALoggedError) {
    writePacks({
        pack("First", 10),
        {"Missing", std::nullopt},
        {"Blank", " \r\n\t\n"},
        {"NoPair", "name=x\nlevels 10\n"},
        {"NoValue", "name=x\nlevels=\n"},
        {"Words", "levels=ten\n"},
        {"Negative", "levels=-1\n"},
        {"Huge", "levels=2147483647\n"},
        pack("Last", 12),
    });
    TestSupport::LogCapture log;
    load(60);
    ASSERT_EQ(catalogue_.getPacksCount(), 2);
    EXPECT_EQ(catalogue_.getPackName(1), "Last");
    // Skipped packs take up neither an index nor levels, so "Last" is pack 1 and starts right
    // after level 50.
    EXPECT_EQ(catalogue_.getPackStartingRangeLevelNumber(1), 51);
    EXPECT_EQ(catalogue_.getCurrentPackIndex(), 1);
    // One error for each skipped pack.
    EXPECT_EQ(log.count(Log::Type::error), 7u);
    const std::string t = "Korvalin.Lumetria.Game.Managers.Backgrounds.Manager: ";
    EXPECT_TRUE(log.contains(t + "Failed to load description file for pack \"Missing\"!", Log::Type::error));
    EXPECT_TRUE(log.contains(t + "Pack description file Blank has no content!", Log::Type::error));
    EXPECT_TRUE(log.contains("\"levels 10\"", Log::Type::error));
    EXPECT_TRUE(log.contains("\"ten\"", Log::Type::error));
    EXPECT_TRUE(log.contains("\"-1\"", Log::Type::error));
}

// An absent sequence file and one with only white space end in the same empty state, and each
// query must still give a harmless answer: -1 for an index, 0 for a number, empty text, a clear
// colour or a null sprite.
TEST_F(BackgroundsManagerTest, WithoutAUsableSequenceTheCatalogueIsEmpty) {
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {std::nullopt, "Failed to load pack sequence file!"},
        {" \n\r\n  ", "The pack sequence file has no content!"},
    };
    for (const auto& [sequence, message] : cases) {
        // Each case gets a folder of its own, so the file of one case cannot be found by another.
        TestSupport::TempResources resources;
        if (sequence) resources.write("Backgrounds/_Sequence.txt", *sequence);
        TestSupport::LogCapture log;
        load(7);
        EXPECT_TRUE(log.contains("Korvalin.Lumetria.Game.Managers.Backgrounds.Manager: " + message, Log::Type::error));
        EXPECT_EQ(catalogue_.getPacksCount(), 0);
        EXPECT_TRUE(catalogue_.getIsEndOfPacks());
        EXPECT_EQ(catalogue_.getCurrentPackIndex(), -1);
        EXPECT_EQ(catalogue_.getCurrentBackgroundNumber(), 0);
        EXPECT_EQ(catalogue_.getCurrentPackName(), "");
        EXPECT_EQ(catalogue_.getCurrentPackTranslationID(), "");
        EXPECT_EQ(catalogue_.getCurrentPackStartingColor(), Engine::Color::clear());
        EXPECT_EQ(catalogue_.getPackStatus(0), PackStatus::notAvailable);
        EXPECT_EQ(catalogue_.getPackIndexByLevelNumber(7), -1);
        EXPECT_FALSE(catalogue_.checkGiftByPassedLevelNumber(10));
        EXPECT_EQ(catalogue_.getCurrentBackgroundSprite(), nullptr);
        // Loading and applying a next background must also work with no packs, and must neither
        // move the number from 0 nor report anything.
        run(catalogue_.loadNextBackgroundSpriteAsync());
        EXPECT_EQ(catalogue_.getNextBackgroundSprite(), nullptr);
        catalogue_.onNextBackgroundApplied();
        EXPECT_EQ(catalogue_.getCurrentBackgroundNumber(), 0);
        EXPECT_TRUE(opened_.empty());
    }
}

TEST_F(BackgroundsManagerTest, DescriptionKeysAndValues) {
    // The first pack mixes "\r\n", "\r" and "\n" as line ends, has blank lines, and writes its
    // keys in mixed case. The value of "levels" ends at the second "=", so "10=20" gives 10, and
    // an unknown key is ignored.
    writePacks({
        {"Keys", "Name=caption\r\nCOLORTOP=ff8000\rcolorbot=not-hex\n\n   \nlevels=10=20\nother=ignored\n"},
        {"Bare", "unknown=1\n"},
        {"Odd ", "name=odd\nlevels=3\n"},
    });
    TestSupport::LogCapture log;
    load(1);
    // A colour that cannot be read and an unknown key are tolerated without an error, unlike a bad
    // level count.
    EXPECT_EQ(log.count(Log::Type::error), 0u);
    ASSERT_EQ(catalogue_.getPacksCount(), 3);
    EXPECT_EQ(catalogue_.getPackTranslationID(0), "caption");
    // Hex 80 is 128, hence the green share of 128 / 255.
    EXPECT_EQ(catalogue_.getPackStartingColor(0), Engine::Color(1.0f, 128.0f / 255.0f, 0.0f, 1.0f));
    // An unreadable colour becomes opaque black, whereas a colour key that is absent leaves the
    // field clear, as the next pack shows.
    EXPECT_EQ(catalogue_.getPackEndingColor(0), Engine::Color::black());
    EXPECT_EQ(catalogue_.getPackLevelsCountPerBackground(0), 10);
    // Keys that do not appear leave their fields empty.
    EXPECT_EQ(catalogue_.getPackTranslationID(1), "");
    EXPECT_EQ(catalogue_.getPackStartingColor(1), Engine::Color::clear());
    EXPECT_EQ(catalogue_.getPackLevelsCountPerBackground(1), 0);
    // The trailing blank is part of the name, and the resources are looked up with it.
    EXPECT_EQ(catalogue_.getPackName(2), "Odd ");
    EXPECT_EQ(catalogue_.getPackTranslationID(2), "odd");
    // The first pack covers 5 times 10 levels and the second none, so the third starts at 51.
    EXPECT_EQ(catalogue_.getPackStartingRangeLevelNumber(2), 51);
}

TEST_F(BackgroundsManagerTest, NextBackgroundMovesIntoTheNextPackAndIsReported) {
    writeThreePacks();
    load(50);
    EXPECT_EQ(catalogue_.getCurrentBackgroundNumber(), 5);
    // Applying uses the sprite that was loaded beforehand, so each step forward is a load followed
    // by an apply.
    run(catalogue_.loadNextBackgroundSpriteAsync());
    EXPECT_EQ(pathOf(catalogue_.getNextBackgroundSprite()), "Sprites/Backgrounds/Packs/Twelve/Standard/1");
    // Kept before applying, because applying moves the sprite to the current slot and empties the
    // next one. The comparison below shows that the same object is used, not a second load.
    auto next = catalogue_.getNextBackgroundSprite();
    catalogue_.onNextBackgroundApplied();
    EXPECT_EQ(catalogue_.getCurrentPackIndex(), 1);
    EXPECT_EQ(catalogue_.getCurrentBackgroundNumber(), 1);
    EXPECT_EQ(catalogue_.getCurrentBackgroundSprite(), next);
    EXPECT_EQ(catalogue_.getNextBackgroundSprite(), nullptr);
    // The reported number runs through all packs: the 5 backgrounds of the first pack plus 1 gives
    // 6, while the number within the pack is 1.
    EXPECT_EQ(opened_, std::vector<int>{6});
    EXPECT_EQ(catalogue_.getPackStatus(0), PackStatus::completed);
    EXPECT_EQ(catalogue_.getPackStatus(1), PackStatus::active);
    EXPECT_EQ(catalogue_.getPackStatus(2), PackStatus::notAvailable);
    // An index outside the list gets a plain answer instead of an error.
    EXPECT_EQ(catalogue_.getPackStatus(-1), PackStatus::notAvailable);

    // Within a pack.
    run(catalogue_.loadNextBackgroundSpriteAsync());
    EXPECT_EQ(pathOf(catalogue_.getNextBackgroundSprite()), "Sprites/Backgrounds/Packs/Twelve/Standard/2");
    catalogue_.onNextBackgroundApplied();
    EXPECT_EQ(opened_, (std::vector<int>{6, 7}));
}

TEST_F(BackgroundsManagerTest, LastBackgroundStaysAtTheEndAndReportsNothing) {
    writeThreePacks();
    load(185);
    auto current = catalogue_.getCurrentBackgroundSprite();
    run(catalogue_.loadNextBackgroundSpriteAsync());
    // Nothing follows the fifth background of the last pack, so the load ends without a sprite.
    EXPECT_EQ(catalogue_.getNextBackgroundSprite(), nullptr);
    // Level 185 is still covered, so the end is reached only by this call. It sets the end flag
    // but keeps the last background in place.
    catalogue_.onNextBackgroundApplied();
    EXPECT_TRUE(catalogue_.getIsEndOfPacks());
    EXPECT_EQ(catalogue_.getCurrentPackIndex(), 2);
    EXPECT_EQ(catalogue_.getCurrentBackgroundNumber(), 5);
    EXPECT_EQ(catalogue_.getCurrentBackgroundSprite(), current);
    // A second call at the end must change nothing.
    catalogue_.onNextBackgroundApplied();
    EXPECT_EQ(catalogue_.getCurrentPackIndex(), 2);
    EXPECT_TRUE(opened_.empty());
}

TEST_F(BackgroundsManagerTest, PreloadsTheSmallPicturesAroundTheCurrentPack) {
    // With 1 level per background each pack covers 5 levels: P0 has 1 to 5, and P4 has 21 to 25.
    writePacks({pack("P0", 1), pack("P1", 1), pack("P2", 1), pack("P3", 1), pack("P4", 1)});
    // One picture is taken away to show that a gap leaves only its own slot empty and does not
    // stop the rest of the pack from loading.
    std::filesystem::remove(resources_.folder() / "Sprites/Backgrounds/Packs/P1/Mini/3.png");
    auto preloaded = [&] {
        std::vector<std::string> names;
        for (int i = 0; i < catalogue_.getPacksCount(); ++i) {
            // Picture 1 stands for its whole pack here, which works because the removed file is
            // number 3.
            if (catalogue_.getLoadedMiniBackgroundSprite(catalogue_.getPackName(i), 1)) names.push_back(catalogue_.getPackName(i));
        }
        return names;
    };
    load(1);
    // The window reaches three packs past the current one, so P4 is left out.
    EXPECT_EQ(preloaded(), (std::vector<std::string>{"P0", "P1", "P2", "P3"}));
    EXPECT_EQ(pathOf(catalogue_.getLoadedMiniBackgroundSprite("P1", 5)), "Sprites/Backgrounds/Packs/P1/Mini/5");
    EXPECT_EQ(catalogue_.getLoadedMiniBackgroundSprite("P1", 3), nullptr);
    // Picture numbers run from 1 to 5, and those just outside give null.
    EXPECT_EQ(catalogue_.getLoadedMiniBackgroundSprite("P1", 0), nullptr);
    EXPECT_EQ(catalogue_.getLoadedMiniBackgroundSprite("P1", 6), nullptr);

    load(22);
    EXPECT_EQ(catalogue_.getCurrentPackIndex(), 4);
    // Level 22 makes P4 current: one pack before it is kept, nothing follows it, and the pictures
    // of the earlier window are dropped.
    EXPECT_EQ(preloaded(), (std::vector<std::string>{"P3", "P4"}));
    EXPECT_EQ(catalogue_.getLoadedMiniBackgroundSprite("P0", 1), nullptr);

    auto onDemand = BackgroundsManager::loadMiniBackgroundSpriteAsync("P0", 2);
    run(onDemand);
    EXPECT_EQ(pathOf(onDemand.result()), "Sprites/Backgrounds/Packs/P0/Mini/2");
    // A picture loaded on demand goes to its caller only and does not join the preloaded ones.
    EXPECT_EQ(catalogue_.getLoadedMiniBackgroundSprite("P0", 2), nullptr);
}

// Runs without the fixture and its temporary folder, so a change to the shipped packs that leaves
// a level uncovered or logs an error fails here.
TEST(BackgroundsManager, ShippedCatalogueCoversEveryShippedLevel) {
    Engine::Host host;
    Game::Managers::InternalData::Manager model;
    BackgroundsManager catalogue;
    TestSupport::LogCapture log;
    auto task = catalogue.loadAsync();
    for (int frame = 0; frame < 1000 && !task.isDone(); ++frame) {
        Engine::ResourceDatabase::waitForPendingLoads();
        host.step(0.016f);
    }
    ASSERT_TRUE(task.isDone());
    EXPECT_FALSE(task.isFailed());
    EXPECT_EQ(log.count(Log::Type::error), 0u);
    EXPECT_GE(catalogue.getPacksCount(), 1);
    EXPECT_EQ(catalogue.getPackStartingRangeLevelNumber(0), 1);
    // The two level sets can differ in size, so the packs must reach the end of the longer one.
    const int shipped = std::max(Game::Constants::totalLevelsEnCount, Game::Constants::totalLevelsRuCount);
    for (int level = 1; level <= shipped; ++level) EXPECT_NE(catalogue.getPackIndexByLevelNumber(level), -1) << level;
    // The model is left as constructed, and the catalogue must then begin in the first pack.
    EXPECT_EQ(catalogue.getCurrentPackIndex(), 0);
    EXPECT_NE(catalogue.getCurrentBackgroundSprite(), nullptr);
    EXPECT_NE(catalogue.getLoadedMiniBackgroundSprite(catalogue.getPackName(1), 5), nullptr);
}

} // namespace
