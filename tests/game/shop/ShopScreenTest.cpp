/*
 * Checks the shop screen inside the real game scene: its sorting, layout, closing, free coins,
 * purchases and the short list of offers. A test usually sets the catalogue or starts the store,
 * then calls enter(), which loads the scene and fills controller, board and shop, starts
 * advertising if needed, and calls open(). Taps go through the driver, and frames have to run
 * before their effects are read. The clock is separate from the frames and moves only when a test
 * advances it. Visits are summed up in one analytics event at closing, so tests call close()
 * before reading it.
 */
#include "shop/ShopScreen.h"

#include "data/types/shop/Products.h"
#include "data/updatedata/Manager.h"
#include "data/utils/TimeUtils.h"
#include "engine/ui/Driver.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "puzzle/scenecontrollers/GameSceneBoard.h"
#include "services/advertisement/Manager.h"
#include "services/amplitudeanalytics/Manager.h"
#include "services/firebaseanalytics/Manager.h"
#include "services/purchase/Manager.h"
#include "shop/Bundle.h"
#include "shop/MoreOffers.h"
#include "shop/Pass.h"
#include "shop/ShopBuilder.h"
#include "shop/ShopControlPanel.h"
#include "shop/WatchAd.h"
#include "support/FileWriteWatch.h"
#include "support/GameSceneFixture.h"
#include "support/RecordingAnalytics.h"
#include "support/ScopedClock.h"
#include "support/ScriptedMediationService.h"
#include "support/SavedGame.h"
#include "support/ScriptedStoreService.h"
#include "ui/UniversalButton.h"
#include "ui/notification/NotificationController.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace TestSupport::GameSceneTypes;
namespace Shop = Game::Types::Shop;
using Game::Enums::Shop::ContentType;
using Properties = TestSupport::RecordingAmplitudeClient::Properties;

// The fifth pack in the manager's list, so its tile is number 4 when the store's packs are shown.
const std::string pack3120 = "com.korvalin.lumetria.3120gold";

// Builds a pack whose id also serves as its name; tests tell products apart by id and vary only
// priority, contents and price.
Shop::Bundle bundle(const std::string& id, int priority, std::vector<Shop::Content> content = {}, std::string price = "1") {
    return Shop::Bundle(id, id, "", priority, Game::Types::Decimal(1), std::move(price), std::move(content));
}
// Unlike a bundle, a pass has a whole-number cost and no price text, which is why its button is
// later compared with a bare "120".
Shop::Pass pass(const std::string& id, int priority, std::vector<Shop::Content> content = {}, int cost = 1) {
    return Shop::Pass(id, id, "", priority, cost, std::move(content));
}
// The six packs as the store lists them.
std::vector<Shop::Bundle> storePacks() {
    std::vector<Shop::Bundle> packs;
    // Taken from the manager's own table, so ids and coin amounts follow it when it changes. The
    // priority is the same for each pack, which leaves the table's order as the order on screen.
    for (const auto& pack : Game::Managers::Purchase::Manager::coinPacks) {
        packs.push_back(Shop::Bundle(std::string(pack.id), "Pack", "Coins", 1, Game::Types::Decimal(1), "$0.99",
                                     {{ContentType::coin, pack.coinsCount}}));
    }
    return packs;
}

// The shop screen of the real game scene, on the 1080x1920 screen.
class ShopScreenTest : public TestSupport::GameSceneFixture {
protected:
    void SetUp() override {
        prepare("en", 3);
        markLessonsPassed();
        model->setDeploymentType(Game::Managers::InternalData::DeploymentType::temporary);
        // The starting sum behind the totals below: 150 after free coins, 6380 after the large
        // pack, 600 after the mixed one.
        model->setCoinsCount(100);
    }
    // googletest calls this before it destroys the fixture, so the scenes end while the store, the
    // driver and the clock still exist.
    void TearDown() override { finishScenes(); }

    // Call it before enter(). When a store is started as well, call it after startStore(), so that
    // this catalogue is the one shown.
    void setCatalogue(std::vector<Shop::Pass> passes, std::vector<Shop::Bundle> bundles) {
        model->setShopProducts(std::make_shared<const Shop::Products>(std::move(passes), std::move(bundles)));
    }
    // The scene, entered as from the menu, with its analytics recording.
    void enter() {
        // The scenes must be registered before one can be loaded by name.
        registerGameScenes();
        Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
        ASSERT_TRUE(host.world().loadScene("Game"));
        runSettledFor(1.0f);
        auto game = findOne<GameController>();
        ASSERT_TRUE(game);
        controller = game;
        board = dynamic_cast<Game::SceneControllers::GameSceneBoard*>(game->getBoard());
        ASSERT_TRUE(board && board->getShopScreen());
        shop = board->getShopScreen();
        // The recording clients are put in after the scene has loaded, each before its manager's
        // init(). The Amplitude record therefore begins with "init 7", which the purchase test
        // expects as its first entry.
        auto* amplitudeManager = Game::Managers::AmplitudeAnalytics::Manager::getInstance();
        amplitudeManager->setClient(amplitude);
        amplitudeManager->init(7);
        auto* firebaseManager = Game::Managers::FirebaseAnalytics::Manager::getInstance();
        firebaseManager->setClient(firebase);
        firebaseManager->init(7, nullptr);
        runSettledFor(0.1f);
    }
    // A store that has started before the scene, so the scene shows its catalogue.
    void startStore() {
        // The fixture owns this manager, so it lasts until the test object goes. It is normally
        // made before enter(); one test does it later to see the store arrive between two
        // openings.
        purchases = std::make_unique<Game::Managers::Purchase::Manager>();
        store = TestSupport::installScriptedStore(*purchases);
        purchases->init();
        // init() is finished by queued completions, so they are drained several times before its
        // result is checked.
        for (int i = 0; i < 5; ++i) TestSupport::drainCompletions();
        ASSERT_TRUE(purchases->getIsInitialized());
    }
    // Advertising over a scripted service, run until the shop's placement is ready.
    void startAdvertising() {
        // Tests call this after enter(), because the scene's coin panel has to notice the
        // advertisement. The last second and a half covers the panel's look, which comes once a
        // second.
        auto* ads = Game::Managers::Advertisement::Manager::getInstance();
        advertising = TestSupport::installScriptedAdvertising(host, *ads);
        ASSERT_TRUE(runUntilSettled([&] { return ads->getIsShowRewardedReady(Game::Managers::Advertisement::RewardedActionID::shop); }));
        runSettledFor(1.5f);
    }
    void open() {
        // Opens through the controller, so that it too records the shop as opened; shop->show()
        // alone goes past it. The handler's result is not waited for, and the second of frames
        // lets the opening finish instead.
        Engine::forget(controller->onShopClicked());
        runSettledFor(1.0f);
        ASSERT_TRUE(shop->getIsOpened());
    }
    // Taps the real back button and waits out the closing. The "Shop Open" event is recorded by
    // then.
    void close() {
        ASSERT_TRUE(driver.click("Canvas/ShopScreen/ButtonBack"));
        runSettledFor(1.0f);
        ASSERT_FALSE(shop->getIsOpened());
    }
    // Picks the tiles of one type and keeps their order on screen, so an index in the result is
    // also a place among tiles of that type.
    template <typename T>
    std::vector<T*> tiles() const {
        std::vector<T*> found;
        for (auto* item : shop->getItems()) {
            if (auto* tile = dynamic_cast<T*>(item)) found.push_back(tile);
        }
        return found;
    }
    static Engine::Vector2 centreOf(const Engine::Object& object) {
        return Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(&object));
    }
    // Scrolls the list as far down as it goes, as a finger does.
    void scrollToBottom() {
        const Engine::Vector2 middle = centreOf(*shop->getParts().uiScrollRect->object());
        driver.dragAt(middle, {middle.x, middle.y + 900.0f}, 12);
        runSettledFor(0.5f);
    }
    // Runs no frames after the click, so a test can tap twice before the store has answered.
    void tapBuy(const Game::UI::Shop::Bundle& tile) { driver.clickAt(centreOf(*tile.getParts().uiButtonBuy->object())); }
    // Runs one frame after the click, so the checks that follow see the tile as it is after the
    // tap but before the advertisement.
    void tapWatchAd() {
        auto* watchAd = shop->getWatchAd();
        ASSERT_TRUE(watchAd);
        driver.clickAt(centreOf(*watchAd->getParts().uiButtonShow->object()));
        host.step(frameTime);
    }
    // Reads the text of the banner's first child, which must exist. A child without a text gives
    // an empty string, and the comparison with the expected message then fails.
    std::string bannerText() const {
        const auto* banner = shop->getParts().uiNotificationController;
        auto text = banner->getObject()->getChildren().front()->getComponent<Engine::UI::Text>();
        return text ? text->getText() : std::string();
    }
    std::vector<std::string> shopOpenCalls() const {
        std::vector<std::string> found;
        for (const auto& call : amplitude->calls) {
            // A prefix test: a search starting at 0 can match only at the beginning of the call.
            if (call.rfind("Shop Open", 0) == 0) found.push_back(call);
        }
        return found;
    }
    std::optional<std::string> common(const char* key) const { return saves->getCommonEntity()->getString(key); }
    static Shop::Bundle copyOf(const Game::UI::Shop::Bundle& tile) { return *std::static_pointer_cast<const Shop::Bundle>(tile.getInfo()); }

    // Stands at this moment while frames run. That is why the half-hour limits can be tested to
    // the second, and why a stored time can be compared with the present one.
    TestSupport::ScopedClock clock{TestSupport::utcTime(2026, 12, 18, 12, 0)};
    std::shared_ptr<GameController> controller;
    // Both point to objects of the loaded scene, which owns them; they are null until enter().
    Game::SceneControllers::GameSceneBoard* board = nullptr;
    Game::UI::Shop::ShopScreen* shop = nullptr;
    Engine::UI::Driver driver{host};
    std::shared_ptr<TestSupport::RecordingAmplitudeClient> amplitude = std::make_shared<TestSupport::RecordingAmplitudeClient>();
    std::shared_ptr<TestSupport::RecordingFirebaseClient> firebase = std::make_shared<TestSupport::RecordingFirebaseClient>();
    // Null unless a test calls startStore(), which is how tests without a store are made.
    std::unique_ptr<Game::Managers::Purchase::Manager> purchases;
    std::shared_ptr<TestSupport::ScriptedStoreService> store;
    std::shared_ptr<TestSupport::ScriptedMediationService> advertising;
};

// Reduces products to their ids, so that an order can be compared in one line and a failure prints
// readable names.
template <typename T>
std::vector<std::string> ids(const std::vector<T>& products) {
    std::vector<std::string> result;
    for (const auto& product : products) result.push_back(product.getID());
    return result;
}

TEST_F(ShopScreenTest, SortsEachListByPriorityKeepingTheOrderOfEqualOnes) {
    enter();
    // The two pairs with equal priority are the point: b2 and b4 have 9, b1 and b3 have 2. A sort
    // that did not keep their order could swap them and still look sorted.
    auto products = std::make_shared<const Shop::Products>(
        std::vector<Shop::Pass>{pass("p1", 1), pass("p2", 5)},
        std::vector<Shop::Bundle>{bundle("b1", 2), bundle("b2", 9), bundle("b3", 2), bundle("b4", 9), bundle("b5", 0)});
    shop->setProducts(products);
    EXPECT_EQ(ids(shop->getPasses()), (std::vector<std::string>{"p2", "p1"}));
    EXPECT_EQ(ids(shop->getBundles()), (std::vector<std::string>{"b2", "b4", "b1", "b3", "b5"}));
    // The catalogue itself is not touched.
    EXPECT_EQ(ids(products->getBundles()), (std::vector<std::string>{"b1", "b2", "b3", "b4", "b5"}));
    // No catalogue is valid input and empties both lists rather than keeping the old ones.
    shop->setProducts(nullptr);
    EXPECT_TRUE(shop->getPasses().empty());
    EXPECT_TRUE(shop->getBundles().empty());
}

TEST_F(ShopScreenTest, ReportsItsClosingToTheTopHandlerOnlyAndKeepsIt) {
    enter();
    std::vector<std::string> reports;
    int hideStarts = 0;
    // Two different reports: this one comes when hiding starts, the pushed one when the screen is
    // hidden.
    shop->setScreenHideEvent([&] { ++hideStarts; });
    shop->pushScreenHiddenEvent([&] { reports.push_back("window"); });
    // The scene's own handler lies below the one just pushed, which makes two.
    ASSERT_EQ(shop->getScreenHiddenEventsCount(), 2u);
    // Two rounds show that the top handler is still there after it has been called once.
    for (int i = 0; i < 2; ++i) {
        // Shown without the controller, because the handler on top is now the test's and the
        // controller would not hear of the closing.
        shop->show(false);
        runSettledFor(1.0f);
        close();
    }
    EXPECT_EQ(reports, (std::vector<std::string>{"window", "window"}));
    EXPECT_EQ(hideStarts, 2);
    // Has to happen before open(): with the test's handler still on top, the controller would not
    // learn that the shop had closed.
    shop->popScreenHiddenEvent();
    EXPECT_EQ(shop->getScreenHiddenEventsCount(), 1u);
    // The scene's own handler is on top again: the scene's opening ends when the shop closes.
    open();
    ASSERT_TRUE(controller->getIsShopOpened());
    close();
    EXPECT_FALSE(controller->getIsShopOpened());
    EXPECT_EQ(reports.size(), 2u);
    // Each opening is counted when it closes, also with nothing done.
    EXPECT_EQ(shopOpenCalls(), std::vector<std::string>(3, "Shop Open scene=Game ad_product_take=0 ad_product_get=0 "
                                                           "in_app_purchase_press=0 in_app_purchase_get=0"));
}

TEST_F(ShopScreenTest, ASecondBackDuringTheCloseChangesNothingAndTheCoinsFollowWhileItIsUp) {
    enter();
    open();
    auto* ownPanel = shop->getParts().uiShopControlPanel;
    model->setCoinsCount(321);
    // Setting the model's count tells no one. The panel follows only when the coins update is
    // called.
    Game::Managers::UpdateData::Manager::getInstance()->call(Game::Managers::UpdateData::UpdateDataType::coins);
    EXPECT_EQ(ownPanel->getCoinsCount(), 321);
    int reports = 0;
    shop->pushScreenHiddenEvent([&] { ++reports; });
    // The handler is called directly, twice, a tenth of a second apart, so the second call falls
    // into the running close. One report means that the close was neither started again nor
    // finished twice.
    shop->onButtonBackClicked();
    runSettledFor(0.1f);
    shop->onButtonBackClicked();
    runSettledFor(1.0f);
    EXPECT_EQ(reports, 1);
    // Closed, it no longer listens.
    model->setCoinsCount(5);
    Game::Managers::UpdateData::Manager::getInstance()->call(Game::Managers::UpdateData::UpdateDataType::coins);
    // The model holds 5 by now; the old 321 proves that the closed shop's panel ignored the
    // update.
    EXPECT_EQ(ownPanel->getCoinsCount(), 321);
}

TEST_F(ShopScreenTest, SixPacksFillThreeRowsOfTwoAndTheWatchAdTileStandsAloneInTheMiddleOfTheFourth) {
    setCatalogue({}, storePacks());
    enter();
    open();
    const auto bundles = tiles<Game::UI::Shop::Bundle>();
    ASSERT_EQ(bundles.size(), 6u);
    ASSERT_EQ(shop->getItems().size(), 7u);
    ASSERT_EQ(shop->getItems().back(), shop->getWatchAd());
    EXPECT_NEAR(shop->getSpaceBetweenItemsOnWidth(), 32.4f, 0.01f);
    // One tile's height and one gap: 472.05 + 32.4 = 504.45.
    const float rowStep = 504.45f;
    for (std::size_t i = 0; i < shop->getItems().size(); ++i) {
        const auto* item = shop->getItems()[i];
        const auto* rect = Engine::UI::RectTransform::of(item->object());
        EXPECT_NEAR(rect->getSize().x, 367.79f, 0.01f) << i;
        EXPECT_NEAR(rect->getSize().y, 472.05f, 0.01f) << i;
        // Seven tiles in rows of two leave the last one, index 6, without a neighbour.
        const bool isLone = i + 1 == shop->getItems().size();
        // The columns stand half a tile and half a gap from the middle: (367.79 + 32.4) / 2 is
        // about 200.09. Even places go left, odd ones right, and the lone tile goes to 0.
        EXPECT_NEAR(rect->getAnchoredPosition().x, isLone ? 0.0f : i % 2 == 0 ? -200.09f : 200.09f, 0.01f) << i;
        // Positions are tile centres, counted downwards from the top, so they are negative. The
        // whole-number division gives the row: places 4 and 5 are in row 2, place 6 is in row 3,
        // at about -236.03 - 1513.35 = -1749.38.
        EXPECT_NEAR(rect->getAnchoredPosition().y, -472.05f / 2.0f - rowStep * static_cast<float>(i / 2), 0.01f) << i;
    }
    // The last row's bottom: four rows and the three gaps between them.
    EXPECT_NEAR(shop->getContentHeight(), 4.0f * 472.05f + 3.0f * 32.4f, 0.05f);
    // The scrolled content must be as high as the rows, about 1985.4, or the last one could not be
    // reached.
    EXPECT_NEAR(shop->getParts().uiContent->getSize().y, shop->getContentHeight(), 0.05f);
    // Each pack takes the picture of its place and shows its coins and price.
    for (std::size_t i = 0; i < bundles.size(); ++i) {
        EXPECT_EQ(bundles[i]->getParts().uiImageIcon->getSprite(), shop->getParts().bundleIconSprites[i]) << i;
        EXPECT_EQ(bundles[i]->getParts().content.uiTextContent->getText(),
                  std::to_string(Game::Managers::Purchase::Manager::coinPacks[i].coinsCount));
        EXPECT_EQ(bundles[i]->getParts().uiButtonBuy->getCaption(), "$0.99");
    }
    EXPECT_EQ(shop->getWatchAd()->getParts().content.uiTextContent->getText(), "50");
}

TEST_F(ShopScreenTest, PassesComeFirstAtFullWidthThenEveryBundleInOrderWithOnlyItsCoins) {
    std::vector<Shop::Bundle> bundles;
    // Priorities fall from 10 to 3, so the sorted order is b0 to b7 and a tile's place can be read
    // from its id.
    for (int i = 0; i < 8; ++i) bundles.push_back(bundle("b" + std::to_string(i), 10 - i, {{ContentType::coin, 10 * (i + 1)}}));
    // Keeps priority 9, the one b1 already had, so only its contents change and not its place.
    bundles[1] = bundle("b1", 9, {{ContentType::coin, 500}, {ContentType::light, 2}});
    setCatalogue({pass("p1", 1, {{ContentType::coin, 100}, {ContentType::chest, 1}}, 120)}, bundles);
    enter();
    open();
    const auto passes = tiles<Game::UI::Shop::Pass>();
    const auto packs = tiles<Game::UI::Shop::Bundle>();
    ASSERT_EQ(passes.size(), 1u);
    ASSERT_EQ(packs.size(), 8u);
    ASSERT_EQ(shop->getItems().front(), passes[0]);
    // The pass: x 0 at the top, as wide as both columns, its cost beside the pass currency.
    const auto* passRect = Engine::UI::RectTransform::of(passes[0]->object());
    // The pass is placed by its top edge, so the first one is at 0, whereas the bundles below are
    // placed by their centres.
    EXPECT_NEAR(passRect->getAnchoredPosition().x, 0.0f, 0.01f);
    EXPECT_NEAR(passRect->getAnchoredPosition().y, 0.0f, 0.01f);
    // Two columns and the gap between them: 2 * 367.79 + 32.4 = 767.98.
    EXPECT_NEAR(passRect->getSize().x, 2.0f * 367.79f + 32.4f, 0.05f);
    EXPECT_EQ(passes[0]->getParts().uiButtonBuy->getCaption(), "120");
    EXPECT_EQ(passes[0]->getCurrencyIcon(), shop->getParts().spritePassCurrency);
    // Each kind of content has a fixed slot: coins in 0, chests in 4. A slot whose kind the pass
    // lacks, such as 1, is hidden and the others do not move up.
    EXPECT_EQ(passes[0]->getParts().uiTextContents[0]->getText(), "x100");
    EXPECT_EQ(passes[0]->getParts().uiTextContents[4]->getText(), "x1");
    EXPECT_TRUE(passes[0]->getParts().uiContentSlots[4]->isActiveSelf());
    EXPECT_FALSE(passes[0]->getParts().uiContentSlots[1]->isActiveSelf());
    // Every bundle, the second-to-last too, by priority; the first row under the pass.
    for (std::size_t i = 0; i < packs.size(); ++i) EXPECT_EQ(packs[i]->getInfo()->getID(), "b" + std::to_string(i));
    // Read from the tile instead of written as a number, so the check of the first row holds for
    // any height of the pass.
    const float passHeight = passRect->getSize().y;
    EXPECT_NEAR(Engine::UI::RectTransform::of(packs[0]->object())->getAnchoredPosition().y,
                -(passHeight + 32.4f) - 472.05f / 2.0f, 0.05f);
    // The coins and a hint: only the coins.
    EXPECT_EQ(packs[1]->getParts().content.uiTextContent->getText(), "500");
    // Pictures by place, the pass's counted: past the list the last one repeats.
    const auto& icons = shop->getParts().bundleIconSprites;
    // The pass takes place 0, so the first pack gets picture 1 and the fifth picture 5. The eighth
    // would need picture 8, which is past the end, and also gets 5.
    EXPECT_EQ(packs[0]->getParts().uiImageIcon->getSprite(), icons[1]);
    EXPECT_EQ(packs[4]->getParts().uiImageIcon->getSprite(), icons[5]);
    EXPECT_EQ(packs[7]->getParts().uiImageIcon->getSprite(), icons[5]);
}

// The one tile stands in the middle of the list's view, across and down.
TEST_F(ShopScreenTest, AnEmptyCatalogueShowsOnlyTheWatchAdTileInTheMiddle) {
    enter();
    // After enter(), since the scene gives the shop its catalogue, and before open(), so that the
    // screen comes up without products.
    shop->setProducts(nullptr);
    open();
    ASSERT_EQ(shop->getItems().size(), 1u);
    ASSERT_TRUE(shop->getWatchAd());
    const auto* tile = Engine::UI::RectTransform::of(shop->getWatchAd()->object());
    EXPECT_NEAR(tile->getAnchoredPosition().x, 0.0f, 0.01f);
    // One row is lower than the view, so the content is stretched to the view's height and the
    // tile's centre lies at half of it.
    const float view = shop->getParts().uiScrollRect->getViewport()->getRect().height;
    EXPECT_NEAR(shop->getContentHeight(), view, 0.05f);
    EXPECT_NEAR(tile->getAnchoredPosition().y, -view / 2.0f, 0.05f);
    close();
}

TEST_F(ShopScreenTest, TheNoteUnderTheCaptionTellsThePlayerTheStoreIsMissingUntilItStarts) {
    enter();
    open();
    EXPECT_TRUE(shop->getIsStoreUnavailableShown());
    EXPECT_EQ(shop->getParts().uiTextStoreUnavailable->getText(), localization->getText("shop.storeUnavailable"));
    close();
    // The store starts while the shop is closed; the next opening has to notice it without the
    // scene being loaded again.
    startStore();
    open();
    EXPECT_FALSE(shop->getIsStoreUnavailableShown());
}

// One moment of opening the shop. A negative number of seconds puts the last use in the future,
// which must count as still waiting. isOn is the state expected at the opening, before the clock
// moves on.
struct FreeCoinsCase {
    const char* name;
    int secondsSinceLastUse;
    bool isOn;
};

// googletest finds this by the type of its argument, so it must stay in the same namespace as the
// struct. Failures then print the case's name and not its raw bytes.
void PrintTo(const FreeCoinsCase& c, std::ostream* out) { *out << c.name; }

class ShopFreeCoins : public ShopScreenTest, public ::testing::WithParamInterface<FreeCoinsCase> {};

// With the shop's advertisement ready, the mark of the scene's coin panel and the watch-ad tile
// come on together once half an hour has passed since the last free coins.
TEST_P(ShopFreeCoins, TheMarkAndTheWatchAdTileWaitHalfAnHourAfterTheLastFreeCoins) {
    // Set before enter(), so that the coin panel sees the waiting time from its first look.
    model->setShopCoinsForAdvertisingLastUsedTime(
        *Game::Types::DateTime::fromTimePoint(clock.clock().utcNow() - std::chrono::seconds(GetParam().secondsSinceLastUse)));
    enter();
    startAdvertising();
    open();
    EXPECT_EQ(board->getShopControlPanel()->getIsExclamationMarkShown(), GetParam().isOn);
    EXPECT_EQ(shop->getIsExclamationMarkEnabled(), GetParam().isOn);
    EXPECT_EQ(shop->getWatchAd()->getIsEnabled(), GetParam().isOn);
    // While the mark is hidden the panel looks again each second.
    clock.clock().advance(std::chrono::seconds(1));
    runSettledFor(1.1f);
    // The clock has moved by one second: 1799 becomes 1800 and turns on, 1800 stays on, and -60
    // becomes -59 and stays off.
    const bool isOnNow = GetParam().secondsSinceLastUse + 1 >= 1800;
    EXPECT_EQ(board->getShopControlPanel()->getIsExclamationMarkShown(), isOnNow);
    EXPECT_EQ(shop->getWatchAd()->getIsEnabled(), isOnNow);
}

// The cases stand on both sides of the limit of 1800 seconds, which itself counts as waited long
// enough. The names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Times, ShopFreeCoins,
                         ::testing::Values(FreeCoinsCase{"SecondsBefore1799", 1799, false},
                                           FreeCoinsCase{"Seconds1800", 1800, true},
                                           FreeCoinsCase{"AMinuteInTheFuture", -60, false}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(ShopScreenTest, AWatchedAdvertisementAddsFiftyCoinsAndStoresThemWithItsTimeInOneWrite) {
    // An hour is more than the half hour needed, so the free coins are on at the opening.
    model->setShopCoinsForAdvertisingLastUsedTime(*Game::Types::DateTime::fromTimePoint(clock.clock().utcNow() - std::chrono::hours(1)));
    enter();
    startAdvertising();
    open();
    ASSERT_TRUE(shop->getWatchAd()->getIsEnabled());
    scrollToBottom();
    // Made just before the tap, so that it counts the writes of the reward and not those of
    // entering the scene or opening the shop.
    TestSupport::FileWriteWatch commonWrites(Game::Managers::Save::FileUtils::getFullDir() / "Common.txt");
    tapWatchAd();
    // Only one frame has passed since the tap, so the tile and the mark go off at once and do not
    // wait for the reward.
    EXPECT_FALSE(shop->getWatchAd()->getIsEnabled());
    EXPECT_FALSE(shop->getParts().uiShopControlPanel->getIsExclamationMarkShown());
    runSettledFor(1.0f);
    EXPECT_EQ(advertising->countCalls("showRewarded " + TestSupport::scriptedRewardedUnitID), 1u);
    EXPECT_EQ(model->getCoinsCount(), 150);
    EXPECT_EQ(shop->getParts().uiShopControlPanel->getCoinsCount(), 150);
    // The clock stands still, so the time taken now is also the time at which the reward was
    // stored.
    const std::string now = Game::Utils::TimeUtils::toCrossTimeStampString(Game::Types::DateTime::utcNow());
    EXPECT_EQ(TestSupport::SavedGame::saved("Common.txt", "coins"), "150");
    EXPECT_EQ(TestSupport::SavedGame::saved("Common.txt", "shopCoinsForAdvertisingLastUsedTime"), now);
    // Coins and time must reach the file together. With two writes, an end between them could keep
    // the coins but lose the waiting time.
    EXPECT_EQ(commonWrites.takeCount(), 1);
    EXPECT_EQ(Game::Utils::TimeUtils::toCrossTimeStampString(model->getShopCoinsForAdvertisingLastUsedTime()), now);
    // Used, the free coins wait their half hour again.
    EXPECT_FALSE(shop->getWatchAd()->getIsEnabled());
    close();
    EXPECT_EQ(shopOpenCalls(), std::vector<std::string>{"Shop Open scene=Game ad_product_take=1 ad_product_get=1 "
                                                        "in_app_purchase_press=0 in_app_purchase_get=0"});
}

// One way for a show to end without a reward: arrange prepares the service, bannerID is the key of
// the message the player must see, and takes is how many tries the visit's event must count.
struct AdvertisementOutcomeCase {
    const char* name;
    std::function<void(TestSupport::ScriptedMediationService&)> arrange;
    const char* bannerID;
    int takes;
};

void PrintTo(const AdvertisementOutcomeCase& c, std::ostream* out) { *out << c.name; }

class ShopAdvertisementOutcome : public ShopScreenTest, public ::testing::WithParamInterface<AdvertisementOutcomeCase> {};

TEST_P(ShopAdvertisementOutcome, AnAdvertisementWithoutItsRewardShowsItsBannerAndPaysNothing) {
    enter();
    startAdvertising();
    open();
    // Arranged only now, because startAdvertising() waits for a ready advertisement and the tile
    // must be on when it is tapped.
    GetParam().arrange(*advertising);
    scrollToBottom();
    tapWatchAd();
    // Long enough for the short wait before the show and for the failed result to bring up its
    // banner.
    runSettledFor(0.6f);
    EXPECT_EQ(bannerText(), localization->getText(GetParam().bannerID));
    EXPECT_EQ(model->getCoinsCount(), 100);
    // Back on the screen with every tile.
    for (auto* item : shop->getItems()) EXPECT_NEAR(item->getAlpha(), 1.0f, 0.01f);
    close();
    EXPECT_EQ(shopOpenCalls(), std::vector<std::string>{"Shop Open scene=Game ad_product_take=" + std::to_string(GetParam().takes) +
                                                        " ad_product_get=0 in_app_purchase_press=0 in_app_purchase_get=0"});
}

// Closing early has a message of its own, while the two failures share one. All three count as a
// take, since the tap was accepted even where nothing could be shown.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, ShopAdvertisementOutcome,
    ::testing::Values(
        AdvertisementOutcomeCase{"Skipped",
                                 [](TestSupport::ScriptedMediationService& s) {
                                     s.setEnding(TestSupport::scriptedRewardedUnitID,
                                                 TestSupport::ScriptedMediationService::Ending::closedEarly);
                                 },
                                 "advertising.skipped", 1},
        AdvertisementOutcomeCase{"FailedToDisplay",
                                 [](TestSupport::ScriptedMediationService& s) {
                                     s.setEnding(TestSupport::scriptedRewardedUnitID,
                                                 TestSupport::ScriptedMediationService::Ending::failedToDisplay);
                                 },
                                 "advertising.unavailable", 1},
        AdvertisementOutcomeCase{"RefusedAtTheLastMoment",
                                 [](TestSupport::ScriptedMediationService& s) { s.expire(TestSupport::scriptedRewardedUnitID); },
                                 "advertising.unavailable", 1}),
    [](const auto& test) { return std::string(test.param.name); });

// Where no advertisement ever comes, the free coins' button says so in its off colours, and
// every tap on it tells why nothing starts.
TEST_F(ShopScreenTest, WithNoAdvertisementOfferedTheFreeCoinsAreOffAndSaySoAtEveryTap) {
    enter();
    open();
    // Disabled and off are different states. A tile that waits for its half hour or for a running
    // show is only disabled; off means that no advertising is offered at all.
    auto* watchAd = shop->getWatchAd();
    ASSERT_TRUE(watchAd);
    EXPECT_FALSE(watchAd->getIsEnabled());
    ASSERT_TRUE(watchAd->getIsOff());
    auto* button = watchAd->getParts().uiButtonShow;
    EXPECT_TRUE(button->getIsOff());
    EXPECT_EQ(button->getCaption(), localization->getText("advertising.off"));
    // The second round shows that the first tap did not use up the message or change the button.
    // Neither tap counts as a take in the event below.
    for (int tap = 0; tap < 2; ++tap) {
        driver.clickAt(centreOf(*button->object()));
        EXPECT_FALSE(shop->getIsWatchingAdvertisement());
        runSettledFor(0.3f);
        EXPECT_EQ(bannerText(), localization->getText("advertising.unavailable")) << tap;
        EXPECT_TRUE(watchAd->getIsOff());
    }
    for (auto* item : shop->getItems()) EXPECT_NEAR(item->getAlpha(), 1.0f, 0.01f);
    close();
    EXPECT_EQ(shopOpenCalls(), std::vector<std::string>{"Shop Open scene=Game ad_product_take=0 ad_product_get=0 "
                                                        "in_app_purchase_press=0 in_app_purchase_get=0"});
}

TEST_F(ShopScreenTest, TheWatchAdTileStaysOffFromItsTapToTheResultAndASecondTapShowsNothingMore) {
    enter();
    startAdvertising();
    // Makes the show last long enough to be checked in its middle: one second after the tap it is
    // running, three seconds after it is over.
    advertising->setShowLength(TestSupport::scriptedRewardedUnitID, 2.0f);
    // Without a reward no free coins are used, so no new half hour begins and the tile can come on
    // again at the end.
    advertising->setEnding(TestSupport::scriptedRewardedUnitID, TestSupport::ScriptedMediationService::Ending::closedEarly);
    open();
    scrollToBottom();
    auto* watchAd = shop->getWatchAd();
    // With a provider the free coins are on, their button captioned, not only an icon.
    EXPECT_FALSE(watchAd->getIsOff());
    EXPECT_EQ(watchAd->getParts().uiButtonShow->getCaption(), localization->getText("shop.free"));
    const Engine::Vector2 button = centreOf(*watchAd->getParts().uiButtonShow->object());
    driver.clickAt(button);
    host.step(frameTime);
    // Within the 0.25 s before the show, and while it runs, whatever the scene's panel says.
    driver.clickAt(button);
    // Calls the handler itself as well, so the guard is tested even if the disabled button had
    // already swallowed the tap.
    shop->onWatchAdClicked(*watchAd);
    // This is how the scene's panel reports that the free coins are ready. During a show the tile
    // must not follow it, or a second show could be started.
    shop->setExclamationMarkStatus(true);
    EXPECT_FALSE(watchAd->getIsEnabled());
    runSettledFor(1.0f);
    shop->setExclamationMarkStatus(true);
    EXPECT_FALSE(watchAd->getIsEnabled());
    EXPECT_TRUE(shop->getIsWatchingAdvertisement());
    runSettledFor(2.0f);
    EXPECT_FALSE(shop->getIsWatchingAdvertisement());
    // Three requests, two taps and one direct call, led to a single show.
    EXPECT_EQ(advertising->countCalls("showRewarded " + TestSupport::scriptedRewardedUnitID), 1u);
    // At the result the tile follows the panel again.
    shop->setExclamationMarkStatus(true);
    EXPECT_TRUE(watchAd->getIsEnabled());
}

TEST_F(ShopScreenTest, TappingAPackBuysItGrantsItsCoinsOnceAndASecondTapMeanwhileBuysNothing) {
    startStore();
    // The player's store takes its time: the second tap comes before its answer.
    store->setAnswerFrames(30);
    enter();
    open();
    const auto packs = tiles<Game::UI::Shop::Bundle>();
    ASSERT_EQ(packs.size(), 6u);
    // Tile 4 is the 3120 pack and tile 0 the 120 one, so the store's record shows which of the two
    // taps got through.
    tapBuy(*packs[4]);
    // Before the store's answer the other pack's tap is counted but buys nothing.
    tapBuy(*packs[0]);
    // Covers the thirty frames that the store needs for its answer.
    runSettledFor(1.0f);
    EXPECT_EQ(store->countCalls("purchase " + pack3120), 1u);
    EXPECT_EQ(store->countCalls("purchase com.korvalin.lumetria.120gold"), 0u);
    EXPECT_EQ(model->getCoinsCount(), 100 + 6280);
    EXPECT_EQ(shop->getParts().uiShopControlPanel->getCoinsCount(), 100 + 6280);
    EXPECT_EQ(TestSupport::SavedGame::saved("Common.txt", "coins"), std::to_string(100 + 6280));
    EXPECT_EQ(store->countCalls("confirm " + pack3120), 1u);
    // The whole record is compared, so a second purchase event would fail here. The "init 7" comes
    // from enter().
    EXPECT_EQ(amplitude->calls, (std::vector<std::string>{"init 7", "In app purchase scene=Game value=6280 name=Chest of Coins"}));
    EXPECT_EQ(firebase->events(), std::vector<std::string>{"in_app_purchase"});
    close();
    // Both taps are counted as presses, but only one purchase was made.
    EXPECT_EQ(shopOpenCalls(), std::vector<std::string>{"Shop Open scene=Game ad_product_take=0 ad_product_get=0 "
                                                        "in_app_purchase_press=2 in_app_purchase_get=1"});
}

TEST_F(ShopScreenTest, APackOfCoinsAndAHintGrantsOnlyItsCoinsAndACancelledOneNothing) {
    startStore();
    auto packs = storePacks();
    // Keeps the id of the pack it replaces, so the store still knows the product while the
    // catalogue gives it other contents.
    packs[4] = Shop::Bundle(pack3120, "Mixed", "d", 1, Game::Types::Decimal(1), "$1", {{ContentType::coin, 500}, {ContentType::light, 3}});
    setCatalogue({}, packs);
    const int hints = model->getHintLightCount();
    // Only the first purchase has a scripted answer; the second one, below, goes through.
    store->scriptAnswers({TestSupport::ScriptedStoreService::Answer::cancelled});
    enter();
    open();
    const auto tilesShown = tiles<Game::UI::Shop::Bundle>();
    tapBuy(*tilesShown[4]);
    runSettledFor(0.5f);
    EXPECT_EQ(model->getCoinsCount(), 100);
    // Buying again right after the cancelled try also shows that the shop did not stay blocked.
    // 100 + 500 = 600.
    tapBuy(*tilesShown[4]);
    runSettledFor(0.5f);
    EXPECT_EQ(model->getCoinsCount(), 600);
    EXPECT_EQ(model->getHintLightCount(), hints);
    // Value and name come from the catalogue shown, not from the manager's table, which has 6280
    // for this id.
    EXPECT_EQ(amplitude->calls.back(), "In app purchase scene=Game value=500 name=Mixed");
}

TEST_F(ShopScreenTest, WithoutAStoreATapIsCountedAndBuysNothing) {
    // The catalogue is set by hand, since without a store there would be no packs from it to tap.
    setCatalogue({}, storePacks());
    enter();
    open();
    tapBuy(*tiles<Game::UI::Shop::Bundle>()[0]);
    runSettledFor(0.5f);
    EXPECT_EQ(model->getCoinsCount(), 100);
    close();
    EXPECT_EQ(shopOpenCalls(), std::vector<std::string>{"Shop Open scene=Game ad_product_take=0 ad_product_get=0 "
                                                        "in_app_purchase_press=1 in_app_purchase_get=0"});
}

TEST_F(ShopScreenTest, TheMoreOffersTileSwapsTheShortListForTheFullOne) {
    setCatalogue({pass("p1", 1), pass("p2", 0)}, storePacks());
    enter();
    open();
    // The short list is built by calling its two steps directly, in place of the full list that
    // open() has shown.
    shop->addPriorityProducts();
    shop->addMoreOffers();
    // One pass, two bundles and the tile for more offers; the watch-ad tile is not part of the
    // short list.
    ASSERT_EQ(shop->getItems().size(), 4u);
    ASSERT_EQ(tiles<Game::UI::Shop::Pass>().size(), 1u);
    ASSERT_EQ(tiles<Game::UI::Shop::Bundle>().size(), 2u);
    auto moreOffers = tiles<Game::UI::Shop::MoreOffers>();
    ASSERT_EQ(moreOffers.size(), 1u);
    // The tapped tile is itself removed by the swap, so its pointer must not be used after this
    // call.
    shop->onMoreOffersClicked(*moreOffers[0]);
    runSettledFor(0.5f);
    EXPECT_EQ(tiles<Game::UI::Shop::Pass>().size(), 2u);
    EXPECT_EQ(tiles<Game::UI::Shop::Bundle>().size(), 6u);
    EXPECT_TRUE(tiles<Game::UI::Shop::MoreOffers>().empty());
    EXPECT_TRUE(shop->getWatchAd());
}

} // namespace
