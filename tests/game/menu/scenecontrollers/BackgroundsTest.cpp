#include "menu/scenecontrollers/Backgrounds.h"

#include "data/backgrounds/Manager.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "menu/scenecontrollers/MainMenu.h"
#include "menu/ui/backgrounds/Container.h"
#include "menu/ui/mainmenu/ButtonBackground.h"
#include "menu/ui/backgrounds/Pack.h"
#include "shop/ShopControlPanel.h"
#include "shop/ShopScreen.h"
#include "support/FileWriteWatch.h"
#include "support/LevelRoad.h"
#include "ui/UniversalButton.h"
#include "ui/gift/GiftScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using namespace TestSupport::GameSceneTypes;
using BackgroundsController = Game::SceneControllers::Backgrounds;
using Catalogue = Game::Managers::Backgrounds::Manager;
using Game::Types::GiftDesc;
using Game::UI::Gift::GiftScreen;

// The game's scenes over the shipped catalogue, the player at a level of the test's choice.
class BackgroundsScene : public TestSupport::LevelRoad {
protected:
    // The scenes end while the catalogue they read still exists.
    ~BackgroundsScene() override { finishScenes(); }

    Catalogue& loadCatalogue() {
        catalogue = std::make_unique<Catalogue>();
        runToEnd(catalogue->loadAsync());
        return *catalogue;
    }

    // As the victory of a block's last level leaves it: the catalogue still at the block just
    // finished, the gift paid, the next picture loaded and the change due.
    void winBlock(const std::string& languageID, int wonLevel, int coinsAfterGift) {
        prepare(languageID, wonLevel);
        markLessonsPassed();
        loadCatalogue();
        ASSERT_TRUE(catalogue->checkGiftByPassedLevelNumber(wonLevel));
        model->setLevelNumber(wonLevel + 1);
        model->setMaxLevelNumber(wonLevel + 1);
        model->setCoinsCount(coinsAfterGift);
        runToEnd(catalogue->loadNextBackgroundSpriteAsync());
        catalogue->setIsNeedChangeBackground(true);
    }

    // Held past the scene's end, for what it counted.
    std::shared_ptr<BackgroundsController> openFromMenu() {
        registerGameScenes();
        Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
        if (!host.world().loadScene("Backgrounds") || !runUntilActive("Backgrounds")) return nullptr;
        host.step(frameTime);
        return findOne<BackgroundsController>();
    }

    // The gift screen's pick-up button, once it takes a tap.
    Game::UI::UniversalButton* pickUpButton(GiftScreen& gift) {
        auto object = gift.getObject()->findChild("ButtonPickUp");
        return object ? object->getComponent<Game::UI::UniversalButton>().get() : nullptr;
    }

    bool pickUpGift(Engine::UI::Driver& driver, GiftScreen& gift) {
        auto* button = pickUpButton(gift);
        if (!button) return false;
        // The button comes in with the rays.
        runSettledFor(2.0f);
        tap(driver, *button);
        return true;
    }

    std::unique_ptr<Catalogue> catalogue;
};

// From the menu the player only looks: no gift, the list scrolls under a drag, the coin panel's
// shop button does nothing, and back leads to the menu once however often it is tapped.
TEST_F(BackgroundsScene, FromTheMenuTheListScrollsTheShopIsLockedAndBackLeadsToTheMenuOnce) {
    prepare("en", 60);
    auto& backgrounds = loadCatalogue();
    const int number = backgrounds.getCurrentBackgroundNumber();
    auto scene = openFromMenu();
    ASSERT_TRUE(scene);
    runSettledFor(1.0f);
    const auto& parts = scene->getScene();
    EXPECT_FALSE(parts.uiGiftScreen->getIsShown());
    EXPECT_FALSE(scene->getIsChangingBackground());
    ASSERT_TRUE(parts.uiBackButton->getIsEnable());

    auto* scroll = parts.uiContainer->getScrollRect();
    ASSERT_FALSE(scroll->getIsLocked());
    const float before = scroll->getVerticalNormalizedPosition();
    Engine::UI::Driver driver(host);
    const Engine::Vector2 middle = Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(scroll->object()));
    driver.dragAt(middle, {middle.x, middle.y - 300.0f});
    runSettledFor(0.2f);
    EXPECT_NE(scroll->getVerticalNormalizedPosition(), before);

    EXPECT_TRUE(parts.uiShopControlPanel->getIsButtonLocked());
    ASSERT_TRUE(parts.uiShopControlPanel->getParts().uiButtonShop);
    driver.clickAt(Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(parts.uiShopControlPanel->getParts().uiButtonShop->object())));
    runSettledFor(0.5f);
    EXPECT_EQ(host.world().getActiveSceneName(), "Backgrounds");
    EXPECT_EQ(findOneRaw<Game::UI::Shop::ShopScreen>(), nullptr);

    tap(driver, *parts.uiBackButton);
    tap(driver, *parts.uiBackButton);
    ASSERT_TRUE(runUntilActive("MainMenu"));
    EXPECT_EQ(scene->getSceneChangesCount(), 1);
    EXPECT_EQ(backgrounds.getCurrentBackgroundNumber(), number);
    EXPECT_EQ(activated, (std::vector<std::string>{"Backgrounds", "MainMenu"}));
}

struct GiftCase {
    const char* name;
    int wonLevel;
    // Where the catalogue stands after the change: pack and background, or at its end.
    int packIndex;
    int backgroundNumber;
    bool isEndOfPacks;
};

class BackgroundsGift : public BackgroundsScene, public ::testing::WithParamInterface<GiftCase> {};

// After a block's last level the chest opens and the gift shows what the level paid, 10 coins
// and 20 experience per level of the block, the counter showing the model's coins from the
// start; back stays off; once the gift is picked up the next background slides in, the
// catalogue moves on and the menu follows, and nothing is saved here.
TEST_P(BackgroundsGift, TheChestShowsThePaidGiftAndTheNextBackgroundSlidesIn) {
    const GiftCase& gift = GetParam();
    winBlock("en", gift.wonLevel, 540);
    const int levels = catalogue->getPackLevelsCountPerBackground(catalogue->getPackIndexByLevelNumber(gift.wonLevel));
    auto scene = openFromMenu();
    ASSERT_TRUE(scene);
    const auto& parts = scene->getScene();
    EXPECT_EQ(parts.uiShopControlPanel->getCoinsCount(), 540);
    EXPECT_FALSE(parts.uiBackButton->getIsEnable());
    EXPECT_TRUE(parts.uiContainer->getScrollRect()->getIsLocked());
    const auto savedDir = Game::Managers::Save::FileUtils::getFullDir();
    TestSupport::FileWriteWatch common(savedDir / "Common.txt");
    TestSupport::FileWriteWatch level(savedDir / "LevelEn.txt");

    Engine::UI::Driver driver(host);
    tap(driver, *parts.uiBackButton);
    ASSERT_TRUE(runUntilSettled([&] { return parts.uiGiftScreen->getIsShown(); }));
    EXPECT_FALSE(catalogue->getIsNeedChangeBackground());
    EXPECT_EQ(parts.uiGiftScreen->getType(), GiftScreen::Type::background);
    ASSERT_TRUE(parts.uiGiftScreen->getGifts());
    EXPECT_EQ(*parts.uiGiftScreen->getGifts(),
              (std::vector<GiftDesc>{{Game::Enums::GiftType::coins, 10 * levels}, {Game::Enums::GiftType::experience, 20 * levels}}));
    EXPECT_EQ(parts.uiShopControlPanel->getCoinsCount(), 540);
    tap(driver, *parts.uiBackButton);
    EXPECT_EQ(scene->getSceneChangesCount(), 0);

    ASSERT_TRUE(pickUpGift(driver, *parts.uiGiftScreen));
    ASSERT_TRUE(runUntilActive("MainMenu", 600));
    EXPECT_EQ(scene->getSceneChangesCount(), 1);
    EXPECT_EQ(catalogue->getIsEndOfPacks(), gift.isEndOfPacks);
    if (!gift.isEndOfPacks) {
        EXPECT_EQ(catalogue->getCurrentPackIndex(), gift.packIndex);
        EXPECT_EQ(catalogue->getCurrentBackgroundNumber(), gift.backgroundNumber);
    }
    EXPECT_EQ(model->getCoinsCount(), 540);
    settle();
    EXPECT_EQ(common.takeCount(), 0);
    EXPECT_EQ(level.takeCount(), 0);
}

// Lagoon, the third pack, takes 10 levels per background (51 to 100); Reef, the last, 50.
const GiftCase giftCases[] = {
    {"TenLevelBlockGoesOnToTheNextBackground", 60, 2, 2, false},
    {"FifthBackgroundGoesOnToTheNextPacksFirst", 100, 3, 1, false},
    {"LastBackgroundOfTheLastPackReachesTheEnd", 1850, 15, 5, true},
};

INSTANTIATE_TEST_SUITE_P(Blocks, BackgroundsGift, ::testing::ValuesIn(giftCases),
                         [](const ::testing::TestParamInfo<GiftCase>& block) { return std::string(block.param.name); });

// Without the next picture loaded the change runs with none and the catalogue moves on all the
// same: the scene never waits with back off.
TEST_F(BackgroundsScene, WithoutTheNextPictureTheChangeRunsWithNoneAndTheMenuFollows) {
    winBlock("en", 60, 100);
    catalogue->unsetNextBackgroundSprite();
    auto scene = openFromMenu();
    ASSERT_TRUE(scene);
    auto& gift = *scene->getScene().uiGiftScreen;
    ASSERT_TRUE(runUntilSettled([&] { return gift.getIsShown(); }));
    Engine::UI::Driver driver(host);
    ASSERT_TRUE(pickUpGift(driver, gift));
    ASSERT_TRUE(runUntilActive("MainMenu", 600));
    EXPECT_EQ(catalogue->getCurrentPackIndex(), 2);
    EXPECT_EQ(catalogue->getCurrentBackgroundNumber(), 2);
}

// At the end of the packs the next visit shows the coming-soon panel, centred.
TEST_F(BackgroundsScene, AfterTheLastPackTheNextVisitShowsComingSoon) {
    prepare("en", 1851);
    auto& backgrounds = loadCatalogue();
    ASSERT_TRUE(backgrounds.getIsEndOfPacks());
    auto scene = openFromMenu();
    ASSERT_TRUE(scene);
    const auto& packs = scene->getScene().uiContainer->getPacks();
    ASSERT_EQ(static_cast<int>(packs.size()), backgrounds.getPacksCount() + 1);
    EXPECT_TRUE(packs.back()->getPackInfo().isComingSoon);
    EXPECT_EQ(scene->getScene().uiContainer->getCentredPack(), packs.back());
}

class BackgroundsRoad : public BackgroundsScene, public ::testing::WithParamInterface<const char*> {};

// Level 5 ends the first background block: its victory leads to "Backgrounds", the chest flies,
// a click picks the gift up, the next picture slides in, the menu shows it, and Play opens level 6.
TEST_P(BackgroundsRoad, Level5sVictoryPlaysTheGiftChangesTheBackgroundAndPlayGoesOn) {
    prepare(GetParam(), 5);
    markLessonsPassed();
    markMenuLessonsPassed();
    auto& backgrounds = loadCatalogue();
    ASSERT_EQ(backgrounds.getCurrentBackgroundNumber(), 1);
    registerGameScenes();
    Engine::UI::Driver driver(host);
    Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
    ASSERT_TRUE(host.world().loadScene("Game"));
    ASSERT_TRUE(winLevel(driver));
    EXPECT_TRUE(backgrounds.getIsNeedChangeBackground());
    ASSERT_TRUE(pressContinue(driver));
    ASSERT_TRUE(runUntilActive("Backgrounds"));
    host.step(frameTime);
    auto scene = findOne<BackgroundsController>();
    ASSERT_TRUE(scene);
    const auto next = backgrounds.getNextBackgroundSprite();
    EXPECT_TRUE(next);
    auto& gift = *scene->getScene().uiGiftScreen;
    ASSERT_TRUE(runUntilSettled([&] { return gift.getIsShown(); }));
    ASSERT_TRUE(pickUpGift(driver, gift));

    ASSERT_TRUE(runUntilActive("MainMenu", 900));
    EXPECT_EQ(backgrounds.getCurrentBackgroundNumber(), 2);
    EXPECT_EQ(backgrounds.getCurrentBackgroundSprite(), next);
    EXPECT_EQ(activated, (std::vector<std::string>{"Game", "Victory", "Backgrounds", "MainMenu"}));
    runSettledFor(1.0f);
    auto* menu = findOneRaw<Game::SceneControllers::MainMenu>();
    ASSERT_TRUE(menu);
    tap(driver, *menu->getReferences().uiButtonPlay);
    ASSERT_TRUE(runUntilActive("Game"));
    runSettledFor(1.0f);
    auto* game = findOneRaw<GameController>();
    ASSERT_TRUE(game && game->getIsLevelLoaded());
    EXPECT_EQ(model->getLevelNumber(), 6);
}

INSTANTIATE_TEST_SUITE_P(Languages, BackgroundsRoad, ::testing::Values("en", "ru"),
                         [](const ::testing::TestParamInfo<const char*>& language) { return std::string(language.param); });

// The menu's background button, there from the fourth level, opens the packs.
TEST_F(BackgroundsScene, TheMenusBackgroundButtonOpensThePacks) {
    prepare("en", 4);
    markMenuLessonsPassed();
    loadCatalogue();
    registerGameScenes();
    Game::Utils::SceneUtils::assumeEnteredFrom("Game");
    ASSERT_TRUE(host.world().loadScene("MainMenu"));
    ASSERT_TRUE(runUntilActive("MainMenu"));
    runSettledFor(1.0f);
    auto* menu = findOneRaw<Game::SceneControllers::MainMenu>();
    ASSERT_TRUE(menu && menu->getIsBackgroundsAvailable());
    Engine::UI::Driver driver(host);
    tap(driver, *menu->getReferences().uiButtonBackground);
    ASSERT_TRUE(runUntilActive("Backgrounds"));
    host.step(frameTime);
    auto* scene = findOneRaw<BackgroundsController>();
    ASSERT_TRUE(scene);
    EXPECT_FALSE(scene->getScene().uiContainer->getPacks().empty());
}

TEST_F(BackgroundsScene, BelowTheFourthLevelTheMenuHasNoBackgroundButton) {
    prepare("en", 3);
    loadCatalogue();
    registerGameScenes();
    Game::Utils::SceneUtils::assumeEnteredFrom("Game");
    ASSERT_TRUE(host.world().loadScene("MainMenu"));
    ASSERT_TRUE(runUntilActive("MainMenu"));
    runSettledFor(1.0f);
    auto* menu = findOneRaw<Game::SceneControllers::MainMenu>();
    ASSERT_TRUE(menu);
    EXPECT_FALSE(menu->getIsBackgroundsAvailable());
    EXPECT_FALSE(menu->getReferences().uiButtonBackground->getObject()->isActiveInHierarchy());
}

} // namespace
