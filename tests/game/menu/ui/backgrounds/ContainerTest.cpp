#include "menu/ui/backgrounds/Container.h"

#include "data/utils/ColorUtils.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "menu/ui/backgrounds/BackgroundsBuilder.h"
#include "menu/ui/backgrounds/BlockLevels.h"
#include "menu/ui/backgrounds/Chest.h"
#include "menu/ui/backgrounds/Level.h"
#include "menu/ui/backgrounds/LevelsRow.h"
#include "menu/ui/backgrounds/MiniBackground.h"
#include "menu/ui/backgrounds/Pack.h"
#include "support/LogCapture.h"
#include "support/PacksScreen.h"
#include "ui/LinearGradient.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::Enums::Backgrounds::LevelStatus;
using Game::Enums::Backgrounds::PackStatus;
using Game::UI::Backgrounds::BackgroundsBuilder;
using Game::UI::Backgrounds::Level;
using Game::UI::Backgrounds::MiniBackground;
using Game::UI::Backgrounds::Pack;

// What a small picture shows: L locked, C a passed background, A the framed current one.
char pictureOf(const MiniBackground& mini) {
    const auto& parts = mini.getParts();
    if (parts.uiImageAdditional->getSprite() == parts.spriteInaccessibleBackground) return 'L';
    const bool isFramed = parts.uiImageActive->getSprite() == parts.spriteActiveBackground && parts.uiImageActive->getColor().a == 1.0f;
    return isFramed ? 'A' : 'C';
}

std::string picturesOf(const Pack& pack) {
    std::string shown;
    for (const auto* mini : pack.getParts().uiMiniBackground) shown += pictureOf(*mini);
    return shown;
}

bool hasBlock(const Pack& pack) { return pack.getParts().uiBlockLevels->getObject()->isActiveSelf(); }

// The panel's centre against the viewport's, in screen pixels.
float offCentre(const Game::UI::Backgrounds::Container& container, const Pack& pack) {
    const auto* viewport = Engine::UI::RectTransform::of(container.getScrollRect()->getViewport()->getObject());
    return std::abs(Engine::UI::Driver::centreOf(*viewport).y - Engine::UI::Driver::centreOf(pack.getRectTransform()).y);
}

using PacksList = TestSupport::PacksScreen;

// On the third background of the second pack: the first pack passed, the second with two passed
// pictures, the framed current one and two locked, every later pack locked, and only the second
// with a block of levels; the list opens centred on it.
TEST_F(PacksList, OnTheThirdBackgroundOfTheSecondPackOnlyThatPackHasItsBlockAndTheListCentresOnIt) {
    load(37);
    auto& list = build();
    const auto& packs = list.getPacks();
    ASSERT_EQ(static_cast<int>(packs.size()), catalogue->getPacksCount());
    EXPECT_EQ(picturesOf(*packs[0]), "CCCCC");
    EXPECT_EQ(picturesOf(*packs[1]), "CCALL");
    for (std::size_t i = 2; i < packs.size(); ++i) EXPECT_EQ(picturesOf(*packs[i]), "LLLLL") << i;
    for (std::size_t i = 0; i < packs.size(); ++i) EXPECT_EQ(hasBlock(*packs[i]), i == 1) << i;
    EXPECT_EQ(packs[1]->getPackInfo().status, PackStatus::active);
    EXPECT_EQ(packs[1]->getPackInfo().activeLevelNumber, 3);
    ASSERT_EQ(list.getCentredPack(), packs[1]);
    scene.step();
    EXPECT_LT(offCentre(list, *packs[1]), 1.0f);
}

struct BlockCase {
    const char* name;
    int maxLevelNumber;
    int rows;
    int firstLevel;
};

class PacksBlock : public TestSupport::PacksScreen, public ::testing::WithParamInterface<BlockCase> {};

// A block holds levels per background / 5 rows from the current background's first level; the
// last cell is the gift chest, every other one a number.
TEST_P(PacksBlock, TheBlockHasARowPerFiveLevelsAndTheChestAtItsLastLevel) {
    const BlockCase& block = GetParam();
    load(block.maxLevelNumber);
    auto& list = build();
    auto* active = list.getCentredPack();
    ASSERT_TRUE(active);
    const auto& rows = active->getParts().uiBlockLevels->getLevelsRows();
    ASSERT_EQ(static_cast<int>(rows.size()), block.rows);
    int expected = block.firstLevel;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        for (const auto* level : rows[r]->getLevels()) {
            const bool isLast = r + 1 == rows.size() && level == rows[r]->getLevels().back();
            EXPECT_EQ(level->getIsGift(), isLast) << expected;
            EXPECT_EQ(level->getLevelNumber(), expected);
            EXPECT_EQ(level->getTextLevelNumber()->getObject()->isActiveSelf(), !isLast) << expected;
            EXPECT_EQ(level->getChest() && level->getChest()->getObject()->isActiveSelf(), isLast) << expected;
            if (!isLast) {
                EXPECT_EQ(level->getTextLevelNumber()->getText(), std::to_string(expected));
            }
            ++expected;
        }
    }
    const float p = active->getPackPseudoHeight();
    const auto rowsCount = static_cast<float>(block.rows);
    const float blockHeight = 0.3182f * p * rowsCount + 0.0614f * p * (rowsCount - 1.0f);
    EXPECT_NEAR(active->getParts().uiBlockLevels->getBlockHeight(), blockHeight, 0.01f);
    EXPECT_NEAR(active->getPackHeight(), (0.54f + 0.2841f) * p + 0.0909f * p + blockHeight + 0.1136f * p, 0.05f);
}

// The shipped packs run from 5 levels per background (Dawn, levels 1 to 25) to 50 (Reef, from
// 1601); Lagoon, the third, takes 10 from level 51.
const BlockCase blockCases[] = {
    {"FiveLevelsGiveOneRow", 3, 1, 1},
    {"TenLevelsGiveTwoRows", 60, 2, 51},
    {"FiftyLevelsGiveTenRows", 1700, 10, 1651},
};

INSTANTIATE_TEST_SUITE_P(ShippedPacks, PacksBlock, ::testing::ValuesIn(blockCases),
                         [](const ::testing::TestParamInfo<BlockCase>& block) { return std::string(block.param.name); });

// Below the highest level white, at it green, above it dark grey.
TEST_F(PacksList, LevelNumbersAreColouredByWhereThePlayerIs) {
    load(53);
    auto& list = build();
    const auto& first = *list.getCentredPack()->getParts().uiBlockLevels->getLevelsRows().front();
    const std::vector<const char*> colours = {"#FFFFFF", "#FFFFFF", "#99D875", "#333333", "#333333"};
    for (std::size_t k = 0; k < colours.size(); ++k) {
        const Engine::Color expected = Game::Utils::ColorUtils::parse(colours[k]);
        const Engine::Color shown = first.getLevels()[k]->getTextLevelNumber()->getColor();
        EXPECT_FLOAT_EQ(shown.r, expected.r) << k;
        EXPECT_FLOAT_EQ(shown.g, expected.g) << k;
        EXPECT_FLOAT_EQ(shown.b, expected.b) << k;
    }
    EXPECT_EQ(Level::getNumberColor(LevelStatus::active).g, Game::Utils::ColorUtils::parse("#99D875").g);
}

// Past every pack: each panel passed and without a block, then the coming-soon panel in the first
// pack's colours one gap after the last, where the list opens.
TEST_F(PacksList, AtTheEndOfThePacksAComingSoonPanelFollowsOneGapAfterTheLast) {
    load(1851);
    ASSERT_TRUE(catalogue->getIsEndOfPacks());
    auto& list = build();
    const auto& packs = list.getPacks();
    ASSERT_EQ(static_cast<int>(packs.size()), catalogue->getPacksCount() + 1);
    for (std::size_t i = 0; i + 1 < packs.size(); ++i) {
        EXPECT_EQ(packs[i]->getPackInfo().status, PackStatus::completed) << i;
        EXPECT_EQ(picturesOf(*packs[i]), "CCCCC") << i;
        EXPECT_FALSE(hasBlock(*packs[i])) << i;
    }
    const Pack& soon = *packs.back();
    EXPECT_TRUE(soon.getPackInfo().isComingSoon);
    EXPECT_EQ(soon.getPackInfo().startingColor, catalogue->getPackStartingColor(0));
    EXPECT_EQ(soon.getPackInfo().endingColor, catalogue->getPackEndingColor(0));
    EXPECT_FALSE(soon.getParts().uiTextCaption->getObject()->isActiveSelf());
    EXPECT_TRUE(soon.getParts().uiTextComingSoon->getObject()->isActiveSelf());
    EXPECT_EQ(soon.getParts().uiTextComingSoon->getText(), localization->getText("comingSoon"));
    EXPECT_NEAR(soon.getPackHeight(), soon.getPackPseudoHeight(), 0.01f);
    const Pack& last = *packs[packs.size() - 2];
    const float gap = 0.0313f * referenceHeight();
    const float lastBottom = -last.getPos().y + last.getPackHeight() * 0.5f;
    const float soonTop = -soon.getPos().y - soon.getPackHeight() * 0.5f;
    EXPECT_NEAR(soonTop - lastBottom, gap, 0.01f);
    // The last panel's centre lies below the middle the list can reach: it scrolls to its end.
    EXPECT_EQ(list.getCentredPack(), &soon);
    EXPECT_FLOAT_EQ(list.getScrollRect()->getVerticalNormalizedPosition(), 0.0f);
}

// The gap stands between panels only: top + the panels' heights + (n - 1) gaps + bottom.
TEST_F(PacksList, TheContentIsTopPlusThePanelsAndTheGapsBetweenThemPlusBottom) {
    load(143);
    auto& list = build();
    float heights = 0.0f;
    for (const auto* pack : list.getPacks()) heights += pack->getPackHeight();
    const auto count = static_cast<float>(list.getPacks().size());
    const float expected = 2.0f * 0.1042f * referenceHeight() + heights + (count - 1.0f) * 0.0313f * referenceHeight();
    EXPECT_NEAR(list.getContent()->getSizeDelta().y, expected, 0.05f);
    // Each panel's top follows the previous one's bottom by one gap.
    float y = 0.1042f * referenceHeight();
    for (const auto* pack : list.getPacks()) {
        EXPECT_NEAR(pack->getPos().y, -pack->getPackHeight() * 0.5f - y, 0.01f);
        y += pack->getPackHeight() + 0.0313f * referenceHeight();
    }
}

// A pack's caption is its name's text; its gradient runs between its two colours.
TEST_F(PacksList, EachPanelShowsItsPacksNameOnItsColours) {
    load(37);
    auto& list = build();
    for (int i = 0; i < catalogue->getPacksCount(); ++i) {
        const Pack& pack = *list.getPacks()[static_cast<std::size_t>(i)];
        EXPECT_EQ(pack.getParts().uiTextCaption->getText(), localization->getText("backgrounds." + catalogue->getPackTranslationID(i)));
        const auto& material = pack.getParts().uiLinearGradientBackground->getObject()->getComponent<Engine::UI::Image>()->getMaterial();
        ASSERT_TRUE(material);
        EXPECT_EQ(material->getColor("_Color1"), catalogue->getPackStartingColor(i));
        EXPECT_EQ(material->getColor("_Color2"), catalogue->getPackEndingColor(i));
    }
}

// An empty catalogue gives an empty list of top + bottom, centred on nothing, and its gift
// goes on at once.
TEST_F(PacksList, AnEmptyCatalogueGivesTopAndBottomOnlyAndAGiftGoesOnAtOnce) {
    mirror().replace("Backgrounds/_Sequence.txt", "\n");
    TestSupport::LogCapture log;
    load(10);
    ASSERT_EQ(catalogue->getPacksCount(), 0);
    auto& list = build();
    EXPECT_TRUE(list.getPacks().empty());
    EXPECT_EQ(list.getCentredPack(), nullptr);
    EXPECT_NEAR(list.getContent()->getSizeDelta().y, 2.0f * 0.1042f * referenceHeight(), 0.01f);
    int gifts = 0;
    list.doGift(list, [&] { ++gifts; });
    EXPECT_EQ(gifts, 1);
}

// Scrolling is off while a change is due.
TEST_F(PacksList, LockedInputRefusesDrags) {
    load(143);
    auto& list = build();
    scene.step();
    list.lockInput();
    const float before = list.getScrollRect()->getVerticalNormalizedPosition();
    const Engine::Vector2 middle = Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(list.getScrollRect()->getObject()));
    scene.driver().dragAt(middle, {middle.x, middle.y + 400.0f});
    EXPECT_EQ(list.getScrollRect()->getVerticalNormalizedPosition(), before);
    list.unlockInput();
    scene.driver().dragAt(middle, {middle.x, middle.y + 400.0f});
    EXPECT_NE(list.getScrollRect()->getVerticalNormalizedPosition(), before);
}

} // namespace
