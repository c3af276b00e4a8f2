/*
 * Shows prizes on the gift screen, picks them up and checks the slots, the closing, the callbacks
 * and the notifications that follow. The fixture builds the scene and its managers, then creates
 * the screen, steps once and calls init, after which each test starts from a hidden screen. Time
 * moves only when the scene is stepped or clicked through, so the quarter second between pick-up
 * and closing can be looked at from both sides. Value changes are collected by a recorder that is
 * registered with the notifier for the length of a test.
 */
#include "ui/gift/GiftScreen.h"

#include "data/internaldata/Manager.h"
#include "data/localization/Manager.h"
#include "data/time/Manager.h"
#include "data/updatedata/Manager.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "services/advertisement/Manager.h"
#include "support/HostLoads.h"
#include "support/LogCapture.h"
#include "support/UiScene.h"
#include "ui/shareblock/ShareController.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::Enums::GiftType;
using Game::Types::GiftDesc;
using Game::UI::Gift::GiftScreen;
using Game::Managers::UpdateData::UpdateDataType;

// Keeps the kinds of changed values in the order they are announced, so a test can check both
// which were sent and that none came twice.
struct Recorder final : Game::Managers::UpdateData::IUpdateData {
    std::vector<UpdateDataType> calls;
    void onUpdateData(UpdateDataType type) override { calls.push_back(type); }
};

// The gift screen in a scene with the player model, the frame timer, the first-form
// advertisement manager and the value notifier.
class GiftScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::instantiate([](const auto& o) { o->template addComponent<Game::Managers::Time::Manager>(); }, "Time");
        Engine::instantiate([](const auto& o) { o->template addComponent<Game::Managers::Advertisement::Manager>(); }, "Advertisement");
        updateData.add(&recorder);
        screen = GiftScreen::create(scene.canvasObject());
        scene.step();
        screen->init();
    }
    // The recorder is declared after the notifier and so is destroyed before it; removing it here
    // keeps the notifier from holding the address of a dead object.
    void TearDown() override { updateData.remove(&recorder); }

    bool slotOn(std::size_t index) const { return screen->getSlot(index).uiImagePrize->getObject()->isActiveSelf(); }
    std::string countOf(std::size_t index) const { return screen->getSlot(index).uiTextCount->getText(); }
    // A missing text component gives an empty string, which fails the comparison in the test
    // instead of dereferencing null.
    std::string title() {
        auto text = scene.driver().find("Canvas/GiftScreen/Message/Text")->getComponent<Engine::UI::Text>();
        return text ? text->getText() : std::string();
    }
    // A failed assertion leaves this helper, not the test that called it, so the test goes on
    // after the failure is recorded.
    void clickPickUp() { ASSERT_TRUE(scene.driver().click("Canvas/GiftScreen/ButtonPickUp")); }
    // The seconds are rounded to whole frames of 1/60 s: 0.15 gives 9 frames and 0.1 gives 6.
    // Without the added half, a product that lands just under a whole number would lose a frame.
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) scene.host().step(1.0f / 60.0f);
    }

    // Declared first so that it is destroyed last, after the screen and the managers that were
    // made while it existed.
    TestSupport::UiScene scene;
    Game::Managers::InternalData::Manager model;
    Game::Managers::UpdateData::Manager updateData;
    Recorder recorder;
    std::shared_ptr<GiftScreen> screen;
};

TEST_F(GiftScreenTest, PrizesAreSortedIntoTheSlotsOfTheirCount) {
    EXPECT_FALSE(screen->getIsShown());
    screen->show(GiftScreen::Type::chest, GiftDesc{GiftType::experience, 150}, GiftDesc{GiftType::coins, 30});
    EXPECT_TRUE(screen->getIsShown());
    EXPECT_EQ(screen->getType(), GiftScreen::Type::chest);
    ASSERT_TRUE(screen->getGifts());
    // The coins were passed second but come first: show puts the gifts in an order of its own, and
    // the slots and counts below follow that order.
    EXPECT_EQ(screen->getGifts()->front(), (GiftDesc{GiftType::coins, 30}));
    // Each number of prizes has its own group of slots: a single prize uses slot 0, a pair uses
    // slots 1 and 2.
    const std::vector<bool> twoOn{false, true, true, false, false, false};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(slotOn(i), twoOn[i]) << i;
    EXPECT_EQ(countOf(1), "x30");
    EXPECT_EQ(countOf(2), "x150");
    // The rays play "appearing", then loop "idle".
    ASSERT_NE(screen->getRays(), nullptr);
    EXPECT_EQ(screen->getRays()->getCurrent(0)->getAnimationName(), "appearing");
    run(1.0f);
    ASSERT_NE(screen->getRays(), nullptr);
    EXPECT_EQ(screen->getRays()->getCurrent(0)->getAnimationName(), "idle");

    // Shown again without closing in between, so the slots of the pair have to be switched off as
    // slot 0 comes on.
    screen->show(GiftScreen::Type::chest, GiftDesc{GiftType::lightHint, 2});
    const std::vector<bool> oneOn{true, false, false, false, false, false};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(slotOn(i), oneOn[i]) << i;
    EXPECT_EQ(countOf(0), "x2");
}

TEST_F(GiftScreenTest, WrongCountsAndMissingPicturesShowNothing) {
    // Zero and four lie just outside the accepted range of one to three gifts. The exception is
    // caught by hand because its message, which carries the count, is checked too.
    for (std::size_t count : {0u, 4u}) {
        std::vector<GiftDesc> gifts(count, GiftDesc{GiftType::coins, 1});
        try {
            screen->show(GiftScreen::Type::chest, gifts);
            ADD_FAILURE() << "no error for " << count;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()), "Invalid gifts count (" + std::to_string(count) + ")!");
        }
        EXPECT_FALSE(screen->getIsShown());
    }
    // A scene that gives no picture of hammers.
    auto sprites = GiftScreen::shippedGiftSprites();
    std::erase_if(sprites, [](const Game::Types::GiftSprite& s) { return s.type == GiftType::hammerHint; });
    auto hammerless = GiftScreen::create(scene.canvasObject(), sprites);
    scene.step();
    hammerless->init();
    try {
        // The coins do have a picture, so the failure comes from the second gift alone, and the
        // screen must still not be left half shown.
        hammerless->show(GiftScreen::Type::chest, GiftDesc{GiftType::coins, 1}, GiftDesc{GiftType::hammerHint, 1});
        ADD_FAILURE() << "no error for a kind without a picture";
    } catch (const std::out_of_range& e) {
        EXPECT_NE(std::string(e.what()).find("hammerHint"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(hammerless->getIsShown());
    // A kind listed twice is refused when the scene starts.
    sprites.push_back(sprites.front());
    auto doubled = GiftScreen::create(scene.canvasObject(), sprites);
    scene.step();
    EXPECT_THROW(doubled->init(), std::invalid_argument);
}

TEST_F(GiftScreenTest, PickUpClosesOnceAfterAQuarterSecondAndCallsTheLastPushedCallback) {
    std::vector<std::string> closed;
    // The callbacks form a stack. Closing calls and removes the one pushed last, so of the two
    // here one remains, kept for the opener below.
    screen->pushClosedEvent([&] { closed.push_back("first opener"); });
    screen->pushClosedEvent([&] { closed.push_back("second opener"); });
    screen->show(GiftScreen::Type::tournament, GiftDesc{GiftType::dailyWordLetter, 1}, GiftDesc{GiftType::coins, 5},
                 GiftDesc{GiftType::experience, 10});
    run(0.5f);
    TestSupport::LogCapture log;
    clickPickUp();
    EXPECT_EQ(screen->getRays(), nullptr);
    clickPickUp();  // a double tap, two frames later
    // Nine frames after the taps the quarter second is not over yet; the six frames further down
    // carry it past the end.
    run(0.15f);
    EXPECT_TRUE(screen->getIsShown());
    EXPECT_TRUE(closed.empty());
    run(0.1f);
    EXPECT_FALSE(screen->getIsShown());
    // A second tap that closed the screen again would have called the first opener as well and
    // left no callback on the stack.
    EXPECT_EQ(closed, std::vector<std::string>{"second opener"});
    EXPECT_EQ(screen->getClosedEventsCount(), 1u);
    EXPECT_FALSE(screen->getGifts());
    // The letter announces nothing; level 1 asks for no advertisement.
    EXPECT_EQ(recorder.calls, (std::vector<UpdateDataType>{UpdateDataType::coins, UpdateDataType::experience}));
    EXPECT_FALSE(log.contains("interstitial", Engine::Log::Type::info));
}

TEST_F(GiftScreenTest, TournamentAsksForItsPlacementWhenTheLevelRuleAllows) {
    // Level 25 satisfies the rule for advertisements; the test above leaves the level as it is and
    // sees no request.
    model.setLevelNumber(25);
    bool isClosed = false;
    screen->pushClosedEvent([&] { isClosed = true; });
    screen->show(GiftScreen::Type::tournament, GiftDesc{GiftType::zipperHint, 3});
    scene.step();
    // Created after the showing, so that what it captures starts with the pick-up.
    TestSupport::LogCapture log;
    clickPickUp();
    run(0.3f);
    EXPECT_TRUE(log.contains("interstitial asked for placement 5", Engine::Log::Type::info));
    // The first-form manager answers at once; the screen closes all the same.
    EXPECT_TRUE(isClosed);
    EXPECT_FALSE(screen->getIsShown());
    EXPECT_EQ(recorder.calls, std::vector<UpdateDataType>{UpdateDataType::zipperHints});
}

TEST_F(GiftScreenTest, TheShareBlockTogglesTheModelsChoiceAndIsOffOnEveryShowing) {
    auto block = scene.driver().find("Canvas/GiftScreen/ShareBlock");
    ASSERT_TRUE(block);
    auto share = block->getComponent<Game::UI::ShareBlock::ShareController>();
    ASSERT_TRUE(share);
    share->init();
    EXPECT_TRUE(share->getIsChecked());
    auto mark = block->findChild("Box")->findChild("Mark");
    EXPECT_TRUE(mark->isActiveSelf());
    // The block starts checked, so the first click clears the choice and the second restores it.
    // The block, the model and the visible mark have to agree after each one.
    for (bool expected : {false, true}) {
        share->clickCheckBoxBlock();
        EXPECT_EQ(share->getIsChecked(), expected);
        EXPECT_EQ(model.getIsAllowToShare(), expected);
        EXPECT_EQ(mark->isActiveSelf(), expected);
    }
    screen->show(GiftScreen::Type::chest, GiftDesc{GiftType::coins, 1});
    EXPECT_FALSE(block->isActiveSelf());
}

// The title is the interface text of the player's language, and follows a change of it.
TEST_F(GiftScreenTest, TheTitleFollowsTheLanguage) {
    Game::Managers::Localization::Manager localization;
    model.setLanguageID("en");
    // The language is set before the load, and the load is run again after each change of it.
    TestSupport::finishOnHost(scene.host(), localization.loadAsync());
    screen->show(GiftScreen::Type::chest, {GiftType::coins, 30}, {GiftType::experience, 150});
    run(1.0f);
    EXPECT_EQ(title(), "A gift for you!");
    model.setLanguageID("ru");
    TestSupport::finishOnHost(scene.host(), localization.loadAsync());
    // The screen is not shown a second time: the title that is already on display has to change by
    // itself within one step.
    scene.step();
    EXPECT_EQ(title(), "Подарок для вас!");
}

} // namespace
