#include "menu/ui/backgrounds/Chest.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/RectTransform.h"
#include "menu/ui/backgrounds/BlockLevels.h"
#include "menu/ui/backgrounds/Level.h"
#include "menu/ui/backgrounds/LevelsRow.h"
#include "menu/ui/backgrounds/Pack.h"
#include "support/LogCapture.h"
#include "support/PacksScreen.h"

#include <gtest/gtest.h>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::UI::Backgrounds::Level;

using GiftChest = TestSupport::PacksScreen;

Level& giftLevel(const Game::UI::Backgrounds::Container& list) {
    return *list.getCentredPack()->getParts().uiBlockLevels->getLevelsRows().back()->getLevels().back();
}

// The chest shows at levelWidth x 0.5464 of the skeleton's width x 0.7, on both axes.
TEST_F(GiftChest, TheChestIsScaledToItsLevelsWidth) {
    load(60);
    auto& list = build();
    auto* chest = giftLevel(list).getChest();
    ASSERT_TRUE(chest);
    const float levelWidth = Engine::UI::RectTransform::of(giftLevel(list).getObject())->getSizeDelta().x;
    const float expected = levelWidth * 0.5464f / (chest->getSkeleton()->getSkeletonWidth() * 0.7f);
    EXPECT_FLOAT_EQ(chest->getRectTransform().getLocalScale().x, expected);
    EXPECT_FLOAT_EQ(chest->getRectTransform().getLocalScale().y, expected);
}

// For the gift the chest leaves its row for the list's content, flies, reports once and is gone;
// a second gift finds no chest.
TEST_F(GiftChest, TheChestFliesFromTheContentReportsOnceAndIsDestroyed) {
    load(60);
    auto& list = build();
    scene.step();
    auto* chest = giftLevel(list).getChest();
    ASSERT_TRUE(chest);
    int gifts = 0;
    list.doGift(list, [&] { ++gifts; });
    EXPECT_EQ(chest->getRectTransform().getParentRect(), list.getContent());
    for (int i = 0; i < 240 && gifts == 0; ++i) scene.step();
    EXPECT_EQ(gifts, 1);
    scene.step();
    EXPECT_EQ(giftLevel(list).getChest(), nullptr);
    TestSupport::LogCapture log;
    list.doGift(list, [&] { ++gifts; });
    scene.step(60);
    EXPECT_EQ(gifts, 1);
}

// A pack of fewer than five levels per background has no row and no chest: its gift goes on at
// once rather than keep the scene waiting.
TEST_F(GiftChest, APackWithoutAChestGivesItsGiftAtOnce) {
    mirror().replace("Backgrounds/_Sequence.txt", "Tiny\n");
    mirror().replace("Backgrounds/Tiny.txt", "name=dawn\ncolorTop=F6B38E\ncolorBot=6A5ACD\nlevels=3\n");
    TestSupport::LogCapture log;
    load(2);
    auto& list = build();
    ASSERT_TRUE(list.getCentredPack());
    EXPECT_TRUE(list.getCentredPack()->getParts().uiBlockLevels->getLevelsRows().empty());
    EXPECT_EQ(list.getCentredPack()->getParts().uiBlockLevels->getBlockHeight(), 0.0f);
    int gifts = 0;
    list.doGift(list, [&] { ++gifts; });
    EXPECT_EQ(gifts, 1);
}

} // namespace
