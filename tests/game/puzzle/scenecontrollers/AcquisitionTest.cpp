/*
 * Plays a level through the real scenes up to the offer of its unfound hidden words, then leaves
 * the offer by each of its ways: Next, a purchase, the shop and back, a failed advertisement, or
 * the end of the countdown. play() brings a test to the running offer and fills game and window,
 * which the later steps read. The outcome is judged by the prizes handed to the victory scene, the
 * coins in the model and, after a purchase, the saved file.
 */
#include "puzzle/scenecontrollers/Game.h"

#include "data/Constants.h"
#include "puzzle/scenecontrollers/Victory.h"
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsButtons.h"
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsNotFoundWordsTable.h"
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsWindow.h"
#include "services/amplitudeanalytics/Manager.h"
#include "shop/ShopScreen.h"
#include "support/CaseNames.h"
#include "support/RecordingAnalytics.h"
#include "engine/ui/Text.h"
#include "ui/UniversalButton.h"
#include "ui/notification/NotificationController.h"

#include "support/GameSceneFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace TestSupport::GameSceneTypes;
using TestSupport::dragWord;
using Window = Game::UI::Game::AcquisitionAdditionalWordsWindow;
using Game::Enums::Victory::PrizeType;

namespace {

// A level of the real "Game" scene won on the ring with its hidden words left unfound, so the
// offer comes before the victory scene.
class Acquisition : public TestSupport::GameSceneFixture {
protected:
    // Returns void because the ASSERT macros inside leave the function with a plain return. The
    // coins are set before the scene loads, so the level's own reward is added on top of them; a
    // test that needs an exact sum at the offer sets it again afterwards or reads it from the
    // model.
    void play(const std::string& languageID, int levelNumber, std::optional<int> coins = std::nullopt) {
        prepare(languageID, levelNumber);
        if (coins) model->setCoinsCount(*coins);
        registerGameScenes();
        Game::Utils::SceneUtils::assumeEnteredFrom("MainMenu");
        ASSERT_TRUE(host.world().loadScene("Game"));
        runSettledFor(1.0f);
        game = findOne<GameController>();
        auto ring = findOne<Game::UI::Game::Letters>();
        ASSERT_TRUE(game && ring);
        ASSERT_TRUE(game->getIsLevelLoaded());
        // Without hidden words there would be nothing to offer, and the wait for the timer below
        // would fail with a less telling message.
        ASSERT_FALSE(game->getLevel().getAdditionalWords().empty());
        window = findOne<Window>();
        ASSERT_TRUE(window);
        Engine::UI::Driver driver(host);
        // Only the crossword's words are dragged, which wins the level and leaves the hidden ones
        // for the offer. The pause after each word lets the scene take it in before the next drag
        // begins.
        for (const auto& word : game->getLevel().getCrossword().getWords()) {
            dragWord(driver, *ring, word.getWord());
            runSettledFor(0.5f);
        }
        ASSERT_TRUE(runUntil([&] { return window->getIsTimerEnabled(); }));
        // Past the show, whose lock takes the taps.
        runSettledFor(1.0f);
    }
    // Steps frames until done holds, each after the file and resource work of the last one.
    template <typename F>
    bool runUntil(F done) {
        return host.runUntil(
            [&] {
                Engine::ResourceDatabase::waitForPendingLoads();
                Engine::Worker::io().waitIdle();
                return done();
            },
            frameTime, 600);
    }
    // Goes through the input at the centre of the element, so whatever lies on top or locks the
    // taps matters here as it does for a player. That is why tests let the offer settle before
    // clicking.
    void click(const Engine::Component& element) {
        Engine::UI::Driver driver(host);
        driver.clickAt(Engine::UI::Driver::centreOf(*Engine::UI::RectTransform::of(element.object())));
    }
    const Game::UI::Game::AcquisitionAdditionalWordsButtons::Parts& buttons() const {
        return window->getParts().uiButtons->getParts();
    }
    // A map makes the comparison independent of the order of the prizes. Reading a missing type
    // with [] gives 0, so only the tests that compare the whole map also prove that the entry is
    // there.
    std::map<PrizeType, int> prizes() const {
        std::map<PrizeType, int> result;
        for (const auto& [type, count] : model->getVictoryPrizes()) result[type] = count;
        return result;
    }
    // Counts how often a scene became active, which shows a second change to the same scene that
    // the active scene's name alone would hide.
    int activations(const std::string& sceneName) const {
        return static_cast<int>(std::count(activated.begin(), activated.end(), sceneName));
    }

    // Both stay empty until play() has run. Being shared owners, they keep the objects alive after
    // the scene changes, so a test can still read the level or the exit count from the victory
    // scene.
    std::shared_ptr<GameController> game;
    std::shared_ptr<Window> window;
};

class AcquisitionPlayThrough : public Acquisition,
                               public ::testing::WithParamInterface<std::pair<const char*, int>> {};

} // namespace

TEST_P(AcquisitionPlayThrough, TheOfferComesBeforeTheVictoryAndNextGoesOnToTheMainMenu) {
    const auto [languageID, levelNumber] = GetParam();
    play(languageID, levelNumber);
    // A reference into the level that game holds. Since every hidden word was left out, the offer
    // must list all of them, in the same order.
    const auto& hidden = game->getLevel().getAdditionalWords();
    EXPECT_EQ(window->getNotFoundWords(), hidden);
    EXPECT_EQ(window->getParts().uiNotFoundWordsTable->getUIHiddenWords().size(), hidden.size());
    EXPECT_EQ(host.world().getActiveSceneName(), "Game");

    // Next without buying: the victory still gets its coins, and the hidden words are present as a
    // prize with the count 0.
    click(*buttons().uiButtonNext);
    ASSERT_TRUE(runUntilActive("Victory"));
    EXPECT_EQ(prizes(), (std::map<PrizeType, int>{{PrizeType::coins, Game::Constants::coinsCountForVictory},
                                                  {PrizeType::additionalWords, 0}}));
    auto victory = findOne<Game::SceneControllers::Victory>();
    ASSERT_TRUE(victory);
    // The button is shown some time after the scene becomes active; a click before that would not
    // reach it.
    ASSERT_TRUE(runUntil([&] { return victory->getIsNextButtonShown(); }));
    runSettledFor(1.0f);
    // The offer's prizes hold no experience: its line stays hidden.
    EXPECT_FALSE(victory->getIsExperiencePrize());
    EXPECT_FALSE(victory->getTextExperience().object()->isActiveInHierarchy());
    click(victory->getButtonNext());
    ASSERT_TRUE(runUntilActive("MainMenu"));
    EXPECT_EQ(activations("Victory"), 1);
}

// The language alone names each case, so a second level of the same language would need another
// name.
INSTANTIATE_TEST_SUITE_P(Languages, AcquisitionPlayThrough,
                         ::testing::Values(std::pair<const char*, int>{"en", 1}, std::pair<const char*, int>{"ru", 3}),
                         [](const auto& testCase) { return TestSupport::LanguageName::of(testCase.param.first); });

TEST_F(Acquisition, ShortOfCoinsTheShopOpensAndOnItsReturnThePurchaseCompletesByItself) {
    play("en", 1);
    // The client is attached after play(), so it records only what the trip to the shop sends, not
    // the events of the level.
    auto analytics = std::make_shared<TestSupport::RecordingAmplitudeClient>();
    auto* amplitude = Game::Managers::AmplitudeAnalytics::Manager::getInstance();
    ASSERT_TRUE(amplitude);
    amplitude->setClient(analytics);
    amplitude->init(7);
    // The victory's 15 coins are in; 99 in all.
    model->setCoinsCount(99);
    // Lets the countdown fall below 20 first; otherwise the 20 expected after the return would not
    // show that it was started anew.
    host.runFor(3.0f, frameTime);
    ASSERT_LT(window->getTimerSeconds(), 20);
    click(*buttons().uiButtonBuyOnCenter);
    host.runFor(1.0f, frameTime);
    // The reason is how the scene knows, when the shop closes, that a purchase is waiting.
    // Meanwhile the countdown stands still and nothing has been paid.
    EXPECT_EQ(game->getShopOpeningReason(), GameController::ShopOpeningReason::acquisitionAdditionalWords);
    EXPECT_FALSE(window->getIsTimerEnabled());
    EXPECT_EQ(model->getCoinsCount(), 99);

    // The player bought coins in the shop; its back comes back to the scene.
    auto shop = findOne<Game::UI::Shop::ShopScreen>();
    ASSERT_TRUE(shop && shop->getIsOpened());
    model->setCoinsCount(130);
    click(*shop->getParts().uiButtonBack);
    // Waits for the shop to be closed and the timer to run again, because the return takes some
    // frames. The purchase is not clicked a second time: 130 - 100 = 30 coins remain, and the
    // reason is cleared so that it is used once.
    ASSERT_TRUE(runUntil([&] { return !shop->getIsOpened() && window->getIsTimerEnabled(); }));
    EXPECT_EQ(game->getShopOpeningReason(), GameController::ShopOpeningReason::none);
    EXPECT_TRUE(window->getIsFinalState());
    EXPECT_EQ(model->getCoinsCount(), 30);
    EXPECT_EQ(window->getTimerSeconds(), 20);
    EXPECT_TRUE(window->getIsTimerEnabled());
    EXPECT_TRUE(std::none_of(analytics->names.begin(), analytics->names.end(),
                             [](const std::string& e) { return e == "Gold spent"; }));

    host.runFor(1.0f, frameTime);
    click(*buttons().uiButtonNext);
    ASSERT_TRUE(runUntilActive("Victory"));
    EXPECT_EQ(prizes(), (std::map<PrizeType, int>{{PrizeType::coins, Game::Constants::coinsCountForVictory},
                                                  {PrizeType::additionalWords, 1}}));
    // The save is read from disk only after settling, and as text, hence "30" in quotes.
    settle();
    EXPECT_EQ(savedLevelValue(Game::Managers::Save::FileUtils::getFullCommonFileName().filename().string(), "coins"), "30");
}

// The first exit decides. Its true brings the hidden word as a prize, and the false that follows
// in the same step neither changes that nor loads the victory again.
TEST_F(Acquisition, ExitAskedTwiceChangesTheSceneOnce) {
    play("en", 1);
    game->exit(true);
    game->exit(false);
    ASSERT_TRUE(runUntilActive("Victory"));
    runSettledFor(1.0f);
    EXPECT_EQ(activations("Victory"), 1);
    EXPECT_EQ(game->getAcquisitionExitsCount(), 1);
    EXPECT_EQ(prizes()[PrizeType::additionalWords], 1);
}

TEST_F(Acquisition, TheCountdownsEndGoesOnWithTheFoundWordsOnly) {
    play("en", 1);
    // The countdown lasts 20 seconds and play() has already let about one of them pass, so this
    // run is enough to reach its end.
    host.runFor(20.0f, frameTime);
    ASSERT_TRUE(runUntilActive("Victory"));
    EXPECT_EQ(prizes()[PrizeType::additionalWords], 0);
}

TEST_F(Acquisition, AFailedAdvertisementShowsItsBannerAndTheOfferComesBackCountingOn) {
    play("en", 1);
    host.runFor(2.0f, frameTime);
    const int left = window->getTimerSeconds();
    // Calls the handler directly instead of clicking, so the test does not depend on where the
    // button lies.
    window->onButtonAdvertisingClicked();
    host.runFor(0.5f, frameTime);
    // Without a provider the advertisement is unavailable at once, and the offer returns.
    EXPECT_EQ(window->getReasonOfShowing(), Window::ReasonOfShowing::afterAdvertisingError);
    EXPECT_TRUE(window->getObject()->isActiveInHierarchy());
    EXPECT_TRUE(window->getIsTimerEnabled());
    EXPECT_FALSE(window->getIsFinalState());
    // Not restarted: at most the second that was running ticked meanwhile.
    EXPECT_LE(left - window->getTimerSeconds(), 1);
    // Needed beside the check above: with 17 seconds left, a restart to 20 would give 17 - 20 =
    // -3, which is still at most 1.
    EXPECT_LT(window->getTimerSeconds(), 20);
    // The scene's banner, not the shop's own.
    Game::UI::Notification::NotificationController* banner = nullptr;
    // More than one controller can be found in the world, so the parent's name picks the one on
    // the scene's canvas.
    for (const auto& found : host.world().findObjectsOfType<Game::UI::Notification::NotificationController>()) {
        if (found->getObject()->getParent()->getName() == "Canvas") banner = found.get();
    }
    ASSERT_TRUE(banner);
    EXPECT_EQ(banner->getObject()->getComponentInChildren<Engine::UI::Text>()->getText(),
              localization->getText("advertising.unavailable"));
    EXPECT_EQ(host.world().getActiveSceneName(), "Game");
}

// Uses the fixture's own start instead of play(), so game and window stay empty here. The capture
// opens before the start to catch the error whenever it is logged; the level then goes on to the
// victory instead of stopping.
TEST_F(Acquisition, AScreenWithoutTheOfferGoesStraightOnToTheVictoryAndSaysSo) {
    prepare("en", 1);
    TestSupport::LogCapture log;
    start();
    check("tea");
    check("ate");
    ASSERT_TRUE(runUntilActive("Victory"));
    EXPECT_TRUE(log.contains("no offer of the unfound hidden words", Engine::Log::Type::error));
    EXPECT_EQ(prizes()[PrizeType::additionalWords], 0);
}

namespace {

// The name becomes part of the test's name, where only letters and digits, and no spaces, should
// be used.
struct ShopReturnCase {
    const char* name;
    int coinsBoughtInTheShop;
};

class AcquisitionShop : public Acquisition, public ::testing::WithParamInterface<ShopReturnCase> {};

} // namespace

// Short of coins after the victory, the offer's buy opens the real shop; its back brings the
// offer back, which pays by itself when the shop brought the coins, and Next goes on.
TEST_P(AcquisitionShop, TheBuyShortOfCoinsOpensTheShopAndItsBackBringsTheOfferBack) {
    const ShopReturnCase& c = GetParam();
    // Starts with 65 coins; with the victory's 15 that makes 80, short of 100. The sum is read
    // from the model, so the checks below hold for another reward as long as it stays under the
    // price.
    play("en", 1, 65);
    const int coins = model->getCoinsCount();
    ASSERT_LT(coins, 100);
    auto shop = findOne<Game::UI::Shop::ShopScreen>();
    ASSERT_TRUE(shop);
    ASSERT_FALSE(shop->getIsOpened());
    click(*buttons().uiButtonBuyOnCenter);
    // Both conditions are needed: the shop must be open and the offer gone from the screen before
    // the back button is used.
    ASSERT_TRUE(runUntil([&] { return shop->getIsOpened() && !window->getObject()->isActiveInHierarchy(); }));
    EXPECT_EQ(game->getShopOpeningReason(), GameController::ShopOpeningReason::acquisitionAdditionalWords);
    EXPECT_EQ(model->getCoinsCount(), coins);
    host.runFor(1.0f, frameTime);

    // Bought in the shop: the purchase adds its coins to the model.
    if (c.coinsBoughtInTheShop > 0) model->addCoinsCount(c.coinsBoughtInTheShop);
    click(*shop->getParts().uiButtonBack);
    ASSERT_TRUE(runUntil([&] { return !shop->getIsOpened() && window->getIsTimerEnabled(); }));
    // Exactly 100 is enough. With nothing bought, 80 coins stay 80; with 100 bought, 180 less the
    // price is 80 again, so the coins alone cannot tell the two cases apart and the final state
    // and the prize are checked as well.
    const bool isBought = coins + c.coinsBoughtInTheShop >= 100;
    EXPECT_EQ(window->getIsFinalState(), isBought);
    EXPECT_EQ(model->getCoinsCount(), coins + c.coinsBoughtInTheShop - (isBought ? 100 : 0));
    EXPECT_EQ(host.world().getActiveSceneName(), "Game");

    host.runFor(1.0f, frameTime);
    click(*buttons().uiButtonNext);
    ASSERT_TRUE(runUntilActive("Victory"));
    const int hidden = static_cast<int>(game->getLevel().getAdditionalWords().size());
    // A purchase covers the whole set, so the prize equals the number of hidden words in the
    // level, not one word per payment.
    EXPECT_EQ(prizes()[PrizeType::additionalWords], isBought ? hidden : 0);
    settle();
    EXPECT_EQ(savedLevelValue(Game::Managers::Save::FileUtils::getFullCommonFileName().filename().string(), "coins"),
              std::to_string(model->getCoinsCount()));
}

INSTANTIATE_TEST_SUITE_P(Returns, AcquisitionShop,
                         ::testing::Values(ShopReturnCase{"NothingBought", 0}, ShopReturnCase{"CoinsBought", 100}),
                         [](const ::testing::TestParamInfo<ShopReturnCase>& caseInfo) { return std::string(caseInfo.param.name); });
