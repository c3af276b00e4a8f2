#include "menu/ui/battlepass/BattlePassScreen.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/ui/battlepass/BattlePassBuilder.h"
#include "menu/ui/battlepass/ContentPanel.h"
#include "menu/ui/battlepass/FreeReward.h"
#include "menu/ui/battlepass/LineButton.h"
#include "menu/ui/battlepass/ReceiptReminder.h"
#include "menu/ui/battlepass/ReceiveIndicator.h"
#include "support/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace TestSupport::GameSceneTypes;
namespace BattlePass = Game::UI::BattlePass;
using Game::Enums::BattlePass::RewardState;

// The main menu as the game opens it after a level, with its battle-pass screen standing closed.
class BattlePassInTheMenu : public TestSupport::GameSceneFixture {
protected:
    BattlePass::BattlePassScreen* openMenu() {
        prepare("en", 12);
        registerGameScenes();
        Game::Utils::SceneUtils::assumeEnteredFrom("Game");
        if (!host.world().loadScene("MainMenu") || !runUntilActive("MainMenu")) return nullptr;
        runSettledFor(0.5f);
        return findOneRaw<BattlePass::BattlePassScreen>();
    }
};

// The sample's three steps: two line buttons each, a separator under the header and under each
// row, the free rewards 10, 1 and 20 in grey, the battle-pass column empty, and the list as high
// as the header and three rows of a reward and its margin; nothing opens the screen.
TEST_F(BattlePassInTheMenu, TheSampleHasThreeRowsOfGreyFreeRewardsAndAnEmptyPassColumn) {
    auto* screen = openMenu();
    ASSERT_TRUE(screen);
    ASSERT_TRUE(screen->getIsSampleBuilt());
    EXPECT_FALSE(screen->getObject()->isActiveSelf());
    const auto& panel = *screen->getParts().uiContentPanel;
    const auto& buttons = panel.getLineButtons();
    ASSERT_EQ(buttons.size(), 6u);
    EXPECT_EQ(panel.getSeparators().size(), 4u);
    const std::vector<std::string> counts = {"10", "1", "20"};
    for (std::size_t row = 0; row < 3; ++row) {
        const auto* free = buttons[2 * row];
        const auto* pass = buttons[2 * row + 1];
        EXPECT_TRUE(pass->getRewards().empty()) << row;
        ASSERT_EQ(free->getRewards().size(), 1u) << row;
        const auto* reward = dynamic_cast<const BattlePass::FreeReward*>(free->getRewards().front());
        ASSERT_TRUE(reward) << row;
        EXPECT_EQ(reward->getState(), RewardState::notAvailable);
        const auto& parts = reward->getRewardParts();
        EXPECT_EQ(parts.uiCountText->getText(), counts[row]);
        for (const Engine::Color colour : {parts.uiCountText->getColor(), parts.uiIconImage->getColor(), parts.uiBackgroundImage->getColor()}) {
            EXPECT_EQ(colour, (Engine::Color{0.75f, 0.75f, 0.75f, 1.0f})) << row;
        }
        EXPECT_NE(parts.uiIconImage->getSprite(), nullptr) << row;
        EXPECT_EQ(reward->getReceiptReminder()->getAnimVisibilityState(), Game::Enums::UI::Anim::VisibilityState::hidden);
        EXPECT_EQ(reward->getReceiveIndicator()->getAnimVisibilityState(), Game::Enums::UI::Anim::VisibilityState::hidden);
    }
    const float row = BattlePass::BattlePassBuilder::rewardHeight + BattlePass::ContentPanel::rowMargin;
    const float header = BattlePass::BattlePassBuilder::underlineHeight * 0.5f + 2.0f * BattlePass::ContentPanel::headerMargin +
                         BattlePass::BattlePassBuilder::titleHeight;
    EXPECT_FLOAT_EQ(panel.getParts().uiContentContainer->getSizeDelta().y, header + 3.0f * row);
}

// The right-hand buttons reach from the star line to the screen's right edge: the panel took the
// screen's size before its rows were laid out.
TEST_F(BattlePassInTheMenu, TheRightHandButtonsTakeTheScreensWidthRightOfTheStarLine) {
    auto* screen = openMenu();
    ASSERT_TRUE(screen);
    const auto& panel = *screen->getParts().uiContentPanel;
    ASSERT_EQ(panel.getLineButtons().size(), 6u);
    const float lineRight = BattlePass::BattlePassBuilder::starLineX + BattlePass::BattlePassBuilder::starLineWidth * 0.5f;
    const float screenWidth = static_cast<float>(panel.getScreenSize().x);
    EXPECT_FLOAT_EQ(screenWidth, 1080.0f);
    for (std::size_t i = 1; i < panel.getLineButtons().size(); i += 2) {
        const auto* right = panel.getLineButtons()[i];
        EXPECT_FLOAT_EQ(right->getWidth(), screenWidth - lineRight) << i;
        EXPECT_FLOAT_EQ(right->getPos().x, lineRight) << i;
    }
    EXPECT_FLOAT_EQ(panel.getLineButtons()[0]->getWidth(), lineRight - BattlePass::BattlePassBuilder::starLineWidth);
}

// A reward's state sets its colour, its reminder and its tick.
TEST_F(BattlePassInTheMenu, ARewardsStateSetsItsColourReminderAndTick) {
    auto* screen = openMenu();
    ASSERT_TRUE(screen);
    auto* button = screen->getParts().uiContentPanel->getLineButtons().front();
    auto* reward = dynamic_cast<BattlePass::FreeReward*>(button->getRewards().front());
    ASSERT_TRUE(reward);
    button->setRewardState(RewardState::available);
    EXPECT_EQ(reward->getRewardParts().uiIconImage->getColor(), Engine::Color::white());
    EXPECT_TRUE(reward->getReceiptReminder()->checkHideAnimPossibility());
    EXPECT_FALSE(reward->getReceiveIndicator()->checkHideAnimPossibility());
    button->setRewardState(RewardState::got);
    EXPECT_EQ(reward->getRewardParts().uiCountText->getColor(), Engine::Color::white());
    EXPECT_TRUE(reward->getReceiptReminder()->checkShowAnimPossibility());
    EXPECT_TRUE(reward->getReceiveIndicator()->checkHideAnimPossibility());
}

} // namespace
