#include "menu/scenecontrollers/MainMenu.h"

#include "engine/ui/RectTransform.h"
#include "menu/ui/mainmenu/ChestProgressBar.h"
#include "support/CaseNames.h"
#include "support/LogCapture.h"
#include "support/MainMenuStart.h"
#include "ui/UniversalButton.h"
#include "ui/gift/GiftScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;

// A returning player on level 5 coming to the menu with stars won since the bar last showed
// them (as a victory leaves them): prevStarsCount is what the bar shows first.
class MainMenuStarChest : public TestSupport::MainMenuStart {
protected:
    MainMenu* visit(int prevStars, int stars) {
        activatedEvent = [this, prevStars, stars](const std::string& name) {
            if (name != "MainMenu" || isVisited_) return;
            isVisited_ = true;
            model().setStarsCount(stars);
            model().setPrevStarsCount(prevStars);
        };
        return startMenu(5, [prevStars](nlohmann::json& d) { d["stars"] = prevStars; });
    }
    // On to a level and back to the menu, which finds the stars as they are now.
    MainMenu* visitAgain(MainMenu& menu) {
        tap(*menu.getReferences().uiButtonPlay);
        if (!runUntilActive("Game", 300)) return nullptr;
        run(1.5f);
        if (!driver().click("Canvas/ButtonBack") || !runUntilActive("MainMenu", 600)) return nullptr;
        MainMenu* again = nullptr;
        runUntil([&] {
            again = findOne<MainMenu>().get();
            return again && again->getIsSceneShown();
        });
        return again;
    }
    // The saves of the player's values that carried the stars.
    std::vector<TestSupport::ServerDouble::Recorded> starSaves() {
        std::vector<TestSupport::ServerDouble::Recorded> found;
        for (const auto& request : game.requests("setData")) {
            if (request.field("stars")) found.push_back(request);
        }
        return found;
    }
    bool isLocked(MainMenu& menu) { return menu.getReferences().uiRectTransformLockScreen->getObject()->isActiveSelf(); }

private:
    bool isVisited_ = false;
};

struct ChestCase {
    const char* name;
    int prevStars;
    int stars;
    bool isPaid;
    int starsLeft;
};

class MainMenuStarChestFill : public MainMenuStarChest, public ::testing::WithParamInterface<ChestCase> {};

// The bar counts up to the new stars; a chest filled pays 150 experience and 30 coins under the
// lock, takes 30 stars, saves it all in one unit and shows the prize on the gift screen.
TEST_P(MainMenuStarChestFill, TheBarFillsToTheNewStarsAndAFullChestPaysOnce) {
    const ChestCase& c = GetParam();
    auto* menu = visit(c.prevStars, c.stars);
    ASSERT_TRUE(menu);
    const auto& r = menu->getReferences();
    const int experience = model().getExperienceCount();
    const int coins = model().getCoinsCount();
    EXPECT_EQ(r.uiChestProgressBar->getCurrentProgress(), c.prevStars);
    game.clearRequests();
    // The bar runs a second from the quarter second after the show.
    run(0.5f);
    EXPECT_EQ(isLocked(*menu), c.isPaid);
    ASSERT_TRUE(runUntil([&] { return r.uiChestProgressBar->getIsCompleted() && menu->getIsUpdateChestProgressBarCompleted(); }, 300));
    if (!c.isPaid) {
        run(1.0f);
        EXPECT_EQ(r.uiChestProgressBar->getCurrentProgress(), c.stars);
        EXPECT_EQ(model().getPrevStarsCount(), c.stars);
        EXPECT_EQ(model().getCoinsCount(), coins);
        EXPECT_FALSE(r.uiGiftScreen->getIsShown());
        EXPECT_TRUE(starSaves().empty());
        return;
    }
    ASSERT_TRUE(runUntil([&] { return r.uiGiftScreen->getIsShown(); }, 600));
    EXPECT_FALSE(isLocked(*menu));
    EXPECT_EQ(model().getExperienceCount(), experience + 150);
    EXPECT_EQ(model().getCoinsCount(), coins + 30);
    EXPECT_EQ(model().getStarsCount(), c.starsLeft);
    EXPECT_EQ(model().getPrevStarsCount(), c.starsLeft);
    const auto sent = starSaves();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent.front().field("experience"), std::to_string(experience + 150));
    EXPECT_EQ(sent.front().field("coins"), std::to_string(coins + 30));
    EXPECT_EQ(sent.front().field("stars"), std::to_string(c.starsLeft));
    EXPECT_EQ(saved("Common.txt", "stars"), std::to_string(c.starsLeft));
    EXPECT_EQ(r.uiGiftScreen->getType(), Game::UI::Gift::GiftScreen::Type::chest);
    run(1.0f);
    tap(*r.uiGiftScreen->getObject()->findChild("ButtonPickUp"));
    run(1.0f);
    EXPECT_FALSE(r.uiGiftScreen->getIsShown());
    const auto events = firebase->events();
    EXPECT_NE(std::find(events.begin(), events.end(), "chest_prize_ad_usage"), events.end());
}

INSTANTIATE_TEST_SUITE_P(Stars, MainMenuStarChestFill,
                         ::testing::Values(ChestCase{"From25To29", 25, 29, false, 29}, ChestCase{"From28To31", 28, 31, true, 1},
                                           ChestCase{"From20To65", 20, 65, true, 35}),
                         TestSupport::CaseName());

// 65 stars from 20: one chest with its show, 35 left; the next visit finds the chest full and
// pays it at once, without a show: 5 left.
TEST_F(MainMenuStarChest, AChestLeftFullIsPaidAtTheNextVisitWithoutItsShow) {
    auto* menu = visit(20, 65);
    ASSERT_TRUE(menu);
    ASSERT_TRUE(runUntil([&] { return menu->getReferences().uiGiftScreen->getIsShown(); }, 600));
    run(1.0f);
    tap(*menu->getReferences().uiGiftScreen->getObject()->findChild("ButtonPickUp"));
    run(1.0f);
    ASSERT_EQ(model().getStarsCount(), 35);
    const int coins = model().getCoinsCount();
    game.clearRequests();
    auto* again = visitAgain(*menu);
    ASSERT_TRUE(again);
    EXPECT_EQ(model().getStarsCount(), 5);
    EXPECT_EQ(model().getCoinsCount(), coins + 30);
    EXPECT_EQ(again->getReferences().uiChestProgressBar->getCurrentProgress(), 5);
    run(2.0f);
    EXPECT_FALSE(again->getReferences().uiGiftScreen->getIsShown());
    EXPECT_FALSE(isLocked(*again));
    EXPECT_EQ(saved("Common.txt", "stars"), "5");
}

// A payment the server refuses is logged and kept: the device's saves hold it.
TEST_F(MainMenuStarChest, ARefusedSaveOfTheChestIsLoggedAndThePrizeKept) {
    TestSupport::LogCapture logs;
    game.setFault("setData", TestSupport::ServerDouble::Fault::reply(1, 0, "{}"));
    auto* menu = visit(28, 31);
    ASSERT_TRUE(menu);
    ASSERT_TRUE(runUntil([&] { return menu->getReferences().uiGiftScreen->getIsShown(); }, 600));
    run(0.5f);
    EXPECT_TRUE(logs.contains("Error!", Engine::Log::Type::error));
    EXPECT_EQ(model().getStarsCount(), 1);
    EXPECT_EQ(saved("Common.txt", "stars"), "1");
}

} // namespace
