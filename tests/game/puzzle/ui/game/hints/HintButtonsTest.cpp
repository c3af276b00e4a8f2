/*
 * Clicks hint buttons through the scene's driver and checks the price handed to the handler, the
 * stock left and which parts of the button are shown. HintButtonsTest supplies the scene and
 * lookups by object path. LightForAdvertisingTest adds a fixed clock and a data model, because
 * that button works out its countdown from the time of last use. Both must be in place before the
 * button is made, and initState() must run before the button reacts to a tap.
 */
#include "data/internaldata/Manager.h"
#include "data/types/DateTime.h"
#include "engine/core/Clock.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "puzzle/ui/game/hints/HintBadge.h"
#include "puzzle/ui/game/hints/HintButton.h"
#include "puzzle/ui/game/hints/HintButtonHammer.h"
#include "puzzle/ui/game/hints/HintButtonLightForAdvertising.h"
#include "support/UiScene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::UI::Game::HintButton;
using Game::UI::Game::HintButtonHammer;
using Game::UI::Game::HintButtonLightForAdvertising;

// The length that runSeconds() counts for one scene step.
constexpr float dt = 1.0f / 60.0f;

class HintButtonsTest : public ::testing::Test {
protected:
    // Instantiates the template on the canvas and lets one frame pass before handing out the
    // component. The reference does not own anything: it is good only as long as the scene keeps
    // the object.
    template <typename T>
    T& make(const Engine::Template& objectTemplate, const std::string& name) {
        auto object = Engine::instantiate(objectTemplate, name, scene.canvasObject());
        scene.step();
        return *object->getComponent<T>();
    }
    std::string path(const std::string& name) const { return "Canvas/" + name; }
    // Asks for activity in the hierarchy, so a part under an inactive parent counts as hidden. A
    // path that finds nothing gives false as well.
    bool isActive(const std::string& objectPath) const {
        auto object = scene.driver().find(objectPath);
        return object && object->isActiveInHierarchy();
    }
    std::string textOf(const std::string& objectPath) const {
        auto object = scene.driver().find(objectPath);
        return object ? object->getComponent<Engine::UI::Text>()->getText() : std::string("<none>");
    }
    // The driver's click has to succeed even on a locked button: tests click those through here
    // too and then look at the handler's counter. A failed assertion leaves this helper only, and
    // the calling test goes on.
    void click(const std::string& name) {
        ASSERT_TRUE(scene.driver().click(path(name)));
        scene.step();
    }

    // Mutable so that the const lookups above can use the scene as a non-const object.
    mutable TestSupport::UiScene scene;
};

// The answer is what the click handler returns, that is, whether the hint was used. The expected
// values are the price the handler receives and the stock after the click.
struct StockCase {
    const char* name;
    int count;
    int cost;
    bool answer;
    int expectedPrice;
    int expectedCount;
};

// Takes the parameter through the interface class, so that the same fixture can serve plain and
// parameterised tests.
class HintButtonStock : public HintButtonsTest, public ::testing::WithParamInterface<StockCase> {};

// The price passed, the count left and what the button shows after one click.
TEST_P(HintButtonStock, AClickPassesThePriceAndTakesOneOnlyWhenUsed) {
    const StockCase& c = GetParam();
    auto& button = make<HintButton>(HintButton::stockTemplate(nullptr, 200.0f), "zipperHintButton");
    button.setCost(c.cost);
    button.setCount(c.count);
    std::vector<int> prices;
    button.setClickedEvent([&](int price) {
        prices.push_back(price);
        return c.answer;
    });
    click("zipperHintButton");
    // Comparing the whole list also proves that one click calls the handler once.
    EXPECT_EQ(prices, std::vector<int>{c.expectedPrice});
    EXPECT_EQ(button.getCount(), c.expectedCount);
    // The stock after the click decides the look: the count is shown while something is left,
    // otherwise the price. The two are never shown together.
    const bool isStocked = c.expectedCount > 0;
    EXPECT_EQ(isActive(path("zipperHintButton/Count")), isStocked);
    EXPECT_EQ(isActive(path("zipperHintButton/Cost")), !isStocked);
    if (isStocked) {
        EXPECT_EQ(textOf(path("zipperHintButton/Count/Text")), std::to_string(c.expectedCount));
    } else {
        EXPECT_EQ(textOf(path("zipperHintButton/Cost/PriceTag/Text")), std::to_string(c.cost));
    }
}

// A stocked hint is passed a price of 0 and an unstocked one its cost. Taking the last one, 1 to
// 0, switches the button to the price of 120 at once, though that click itself cost nothing. A
// refusal leaves the stock at 3.
INSTANTIATE_TEST_SUITE_P(States, HintButtonStock,
                         ::testing::Values(StockCase{"LastFromStockShowsThePrice", 1, 120, true, 0, 0},
                                           StockCase{"StockOfThree", 3, 120, true, 0, 2},
                                           StockCase{"StockRefused", 3, 120, false, 0, 3},
                                           StockCase{"PaidUsed", 0, 120, true, 120, 0},
                                           StockCase{"TooFewCoinsChangeNothing", 0, 120, false, 120, 0}),
                         [](const ::testing::TestParamInfo<StockCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(HintButtonsTest, ADisabledButtonIsLockedAndGreysItsTagsUntilEnabled) {
    auto& button = make<HintButton>(HintButton::stockTemplate(nullptr, 200.0f), "lightHintButton");
    button.setCost(60);
    int clicks = 0;
    button.setClickedEvent([&](int) {
        ++clicks;
        return true;
    });
    button.disable();
    // Both tags are looked up, whichever is showing, since disable() and enable() have to reach
    // the hidden one as well.
    auto* cost = scene.driver().find(path("lightHintButton/Cost"))->getComponent<Game::UI::Game::HintBadge>().get();
    auto* count = scene.driver().find(path("lightHintButton/Count"))->getComponent<Game::UI::Game::HintBadge>().get();
    EXPECT_FALSE(button.getIsEnabled());
    EXPECT_FALSE(cost->getIsEnabled());
    EXPECT_FALSE(count->getIsEnabled());
    click("lightHintButton");
    EXPECT_EQ(clicks, 0);
    button.enable();
    EXPECT_TRUE(cost->getIsEnabled());
    EXPECT_TRUE(count->getIsEnabled());
    click("lightHintButton");
    EXPECT_EQ(clicks, 1);
    // lockInput() stops the handler on its own, without a call to disable().
    button.lockInput();
    click("lightHintButton");
    EXPECT_EQ(clicks, 1);
}

TEST_F(HintButtonsTest, AStockedHammerCancelledGetsItsCountBackAndAPaidOneStaysPriced) {
    auto& hammer = make<HintButtonHammer>(HintButtonHammer::stockTemplate(nullptr, 200.0f), "hammerHintButton");
    hammer.setCost(150);
    hammer.setCount(2);
    std::vector<std::string> events;
    hammer.setNormalClickEvent([&](int price) {
        events.push_back("take " + std::to_string(price));
        return true;
    });
    hammer.setCancelClickEvent([&] { events.push_back("cancel"); });

    // An accepted click takes one from stock, 2 to 1, and turns the button into its cancel form,
    // which hides the icon and the count.
    click("hammerHintButton");
    EXPECT_TRUE(hammer.getIsCancelState());
    EXPECT_EQ(hammer.getCount(), 1);
    EXPECT_TRUE(isActive(path("hammerHintButton/Cancel")));
    EXPECT_FALSE(isActive(path("hammerHintButton/Icon")));
    EXPECT_FALSE(isActive(path("hammerHintButton/Count")));
    // The same button now cancels: the second click calls the cancel handler instead of the normal
    // one and puts the taken hammer back, 1 to 2.
    click("hammerHintButton");
    EXPECT_FALSE(hammer.getIsCancelState());
    EXPECT_EQ(hammer.getCount(), 2);
    EXPECT_EQ(textOf(path("hammerHintButton/Count/Text")), "2");

    // With no stock the click passes the price of 150 and takes nothing, so cancelling must not
    // add a hammer: the count stays 0 and the price shows again.
    hammer.setCount(0);
    click("hammerHintButton");
    EXPECT_EQ(hammer.getLastCost(), 150);
    click("hammerHintButton");
    EXPECT_EQ(hammer.getCount(), 0);
    EXPECT_TRUE(isActive(path("hammerHintButton/Cost")));
    EXPECT_EQ(textOf(path("hammerHintButton/Cost/PriceTag/Text")), "150");
    EXPECT_EQ(events, (std::vector<std::string>{"take 0", "cancel", "take 150", "cancel"}));
}

TEST_F(HintButtonsTest, AHammerUsedOnACellKeepsItsCountAndARefusedOneStaysNormal) {
    auto& hammer = make<HintButtonHammer>(HintButtonHammer::stockTemplate(nullptr, 200.0f), "hammerHintButton");
    hammer.setCost(150);
    hammer.setCount(1);
    bool answer = false;
    int cancels = 0;
    hammer.setNormalClickEvent([&](int) { return answer; });
    hammer.setCancelClickEvent([&] { ++cancels; });
    // The handler answers false, so the button neither enters the cancel form nor loses its one
    // hammer.
    click("hammerHintButton");
    EXPECT_FALSE(hammer.getIsCancelState());
    EXPECT_EQ(hammer.getCount(), 1);

    answer = true;
    click("hammerHintButton");
    ASSERT_TRUE(hammer.getIsCancelState());
    // Ends the cancel form after the hammer was used. Unlike a cancelling click, it returns
    // nothing to stock and does not call the cancel handler, so the count stays 0 and the price
    // appears.
    hammer.resetCancel();
    EXPECT_FALSE(hammer.getIsCancelState());
    EXPECT_EQ(hammer.getCount(), 0);
    EXPECT_TRUE(isActive(path("hammerHintButton/Icon")));
    EXPECT_TRUE(isActive(path("hammerHintButton/Cost")));
    EXPECT_FALSE(isActive(path("hammerHintButton/Cancel")));
    EXPECT_EQ(cancels, 0);
}

// The advertised light hint against a fixed clock and the player model's time of last use.
class LightForAdvertisingTest : public HintButtonsTest {
protected:
    // The model has to be the current instance and the clock has to be set before the button is
    // made, so that the button cannot meet another time or model.
    void SetUp() override {
        model_ = std::make_unique<Game::Managers::InternalData::Manager>();
        ASSERT_EQ(Game::Managers::InternalData::Manager::getInstance(), model_.get());
        Engine::Clock::set(clock_);
        button_ = &make<HintButtonLightForAdvertising>(HintButtonLightForAdvertising::stockTemplate(nullptr, nullptr, 200.0f),
                                                      "lightForAdvertisingHintButton");
        button_->setClickedEvent([this] { ++clicks_; });
    }
    // The clock is global, so it is reset here to keep the fixed time out of later tests.
    void TearDown() override { Engine::Clock::set(nullptr); }

    void usedMinutesAgo(int minutes) {
        model_->setLightHintForAdvertisingLastUsedTime(
            *Game::Types::DateTime::fromTimePoint(now - std::chrono::minutes(minutes)));
    }
    std::string timer() const { return textOf(path("lightForAdvertisingHintButton/CostIconArea/Indent/Timer")); }
    bool isTimerShown() const { return isActive(path("lightForAdvertisingHintButton/CostIconArea/Indent/Timer")); }
    bool isMarkShown() const {
        return isActive(path("lightForAdvertisingHintButton/CostIconArea/Indent/AdvertisementMark"));
    }
    void runSeconds(float seconds) {
        for (float t = 0.0f; t < seconds; t += dt) scene.step();
    }

    // Must stay above clock_, whose initialiser reads it: members are initialised in the order
    // they are declared.
    const Engine::Clock::TimePoint now = std::chrono::sys_days(std::chrono::year{2026} / 12 / 18) + std::chrono::hours(12);
    std::shared_ptr<Engine::FixedClock> clock_ = std::make_shared<Engine::FixedClock>(now);
    std::unique_ptr<Game::Managers::InternalData::Manager> model_;
    // Not owned: it points into an object that lives in the scene.
    HintButtonLightForAdvertising* button_ = nullptr;
    int clicks_ = 0;
};

TEST_F(LightForAdvertisingTest, BeforeItsStateIsChosenATapDoesNothing) {
    // None of the three states holds until initState() is called, and the tap below must then be
    // ignored.
    EXPECT_FALSE(button_->getIsStateTimer() || button_->getIsStateAdvertisingReady() ||
                 button_->getIsStateAdvertisingNotReady());
    click("lightForAdvertisingHintButton");
    EXPECT_EQ(clicks_, 0);
}

TEST_F(LightForAdvertisingTest, UsedHalfAnHourAgoItCountsDownLockedAndReadinessChangesNothing) {
    usedMinutesAgo(30);
    button_->initState(true);
    EXPECT_TRUE(button_->getIsStateTimer());
    // The wait is an hour from the last use, so 30 minutes after it 30:00 remain.
    EXPECT_EQ(timer(), "30:00");
    EXPECT_TRUE(isTimerShown());
    EXPECT_FALSE(isMarkShown());
    click("lightForAdvertisingHintButton");
    EXPECT_EQ(clicks_, 0);

    // Readiness that arrives during the countdown does not cut it short or unlock the button.
    button_->setIsAdvertisingShowReady(true);
    EXPECT_TRUE(button_->getIsStateTimer());
    click("lightForAdvertisingHintButton");
    EXPECT_EQ(clicks_, 0);
    // The fixed clock is not moved here, so the drop to 29:59 comes from the frames alone. The
    // extra 0.05 s makes sure that one full second has passed, but not two.
    runSeconds(1.05f);
    EXPECT_EQ(timer(), "29:59");
}

struct EndCase {
    const char* name;
    bool isReady;
};

class LightForAdvertisingEnd : public LightForAdvertisingTest, public ::testing::WithParamInterface<EndCase> {};

// Two hours in the background end the countdown at once on return; then the readiness decides.
TEST_P(LightForAdvertisingEnd, TwoHoursInTheBackgroundEndTheCountdownAtOnce) {
    // Leaves 59 minutes to wait, which the two hours below exceed.
    usedMinutesAgo(1);
    button_->initState(GetParam().isReady);
    ASSERT_TRUE(button_->getIsStateTimer());
    scene.host().setFocus(false);
    clock_->advance(std::chrono::hours(2));
    // No frame is stepped before the checks, so the recount happens in the return of focus itself.
    scene.host().setFocus(true);
    EXPECT_FALSE(button_->getIsTimerEnabled());
    EXPECT_FALSE(button_->getIsStateTimer());
    EXPECT_EQ(button_->getIsStateAdvertisingReady(), GetParam().isReady);
    EXPECT_EQ(button_->getIsStateAdvertisingNotReady(), !GetParam().isReady);
    // The mark replaces the timer in both outcomes. Only the tap tells them apart: it counts when
    // ready and is ignored when not.
    EXPECT_TRUE(isMarkShown());
    EXPECT_FALSE(isTimerShown());
    click("lightForAdvertisingHintButton");
    EXPECT_EQ(clicks_, GetParam().isReady ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Readiness, LightForAdvertisingEnd,
                         ::testing::Values(EndCase{"Ready", true}, EndCase{"NotReady", false}),
                         [](const ::testing::TestParamInfo<EndCase>& caseInfo) { return std::string(caseInfo.param.name); });

TEST_F(LightForAdvertisingTest, AReturnWithinTheHourRecountsFromTheTimeOfUse) {
    usedMinutesAgo(10);
    button_->initState(false);
    // With the 10 minutes before, 30:15 have passed since the use, and 60:00 - 30:15 = 29:45. No
    // frame runs in between, so the new value can only come from the clock.
    clock_->advance(std::chrono::minutes(20) + std::chrono::seconds(15));
    scene.host().setFocus(true);
    EXPECT_TRUE(button_->getIsStateTimer());
    EXPECT_EQ(timer(), "29:45");
}

TEST_F(LightForAdvertisingTest, ALastUseInTheFutureShowsAFullHourAtMost) {
    // Counted plainly, a use five hours ahead would leave six hours to wait. The remainder is
    // capped at 3600 seconds.
    model_->setLightHintForAdvertisingLastUsedTime(*Game::Types::DateTime::fromTimePoint(now + std::chrono::hours(5)));
    button_->initState(true);
    EXPECT_EQ(timer(), "60:00");
    EXPECT_EQ(button_->getTimerSeconds(), 3600);
}

TEST_F(LightForAdvertisingTest, ANewTimerStartsAFullHourAndItsEndUnlocksWhenReady) {
    // Two hours are past the wait, so initState() skips the countdown and goes straight to the
    // ready state.
    usedMinutesAgo(120);
    button_->initState(true);
    EXPECT_TRUE(button_->getIsStateAdvertisingReady());
    click("lightForAdvertisingHintButton");
    EXPECT_EQ(clicks_, 1);

    button_->setNewTimer();
    EXPECT_TRUE(button_->getIsStateTimer());
    EXPECT_EQ(timer(), "60:00");
    // Replaces the full hour with two seconds, so the end is reached in a few frames. The
    // readiness given to initState() still holds then and unlocks the button.
    button_->startTimer(2);
    runSeconds(2.1f);
    EXPECT_FALSE(button_->getIsStateTimer());
    EXPECT_TRUE(button_->getIsStateAdvertisingReady());
    click("lightForAdvertisingHintButton");
    EXPECT_EQ(clicks_, 2);
}

// Minutes are not carried into hours, so 3600 reads 60:00, and both parts are padded to two
// digits: 61 is one minute and one second, 01:01.
TEST(HintButtonLightForAdvertisingText, MinutesAndSecondsOfTheCountdown) {
    EXPECT_EQ(HintButtonLightForAdvertising::toTimerText(3600), "60:00");
    EXPECT_EQ(HintButtonLightForAdvertising::toTimerText(1800), "30:00");
    EXPECT_EQ(HintButtonLightForAdvertising::toTimerText(61), "01:01");
    EXPECT_EQ(HintButtonLightForAdvertising::toTimerText(0), "00:00");
}

} // namespace
