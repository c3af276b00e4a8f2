/*
 * Builds a strip of three buttons under a main button and checks how it is laid out, unfolds and
 * folds up again. The strip makes its buttons from template functions, and init places and hides
 * them. Opening is tied to the event system's selection: a click on the main button selects the
 * strip, and losing that selection folds it, unless it went to one of the strip's own buttons.
 * Sizes are all derived from the main button's 166 by 100.
 */
#include "ui/hiddenverticalbuttonstrip/Controller.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvent.h"
#include "support/UiScene.h"
#include "ui/anim/ElementClips.h"
#include "ui/hiddenverticalbuttonstrip/Button.h"
#include "ui/hiddenverticalbuttonstrip/MainButton.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

namespace Game = Korvalin::Lumetria::Game;
namespace Strip = Game::UI::HiddenVerticalButtonStrip;
using Game::Enums::UI::Anim::VisibilityState;

Game::UI::Anim::Base::Settings stockSettings() {
    Game::UI::Anim::Base::Settings settings;
    settings.animations = Game::UI::Anim::ElementClips::animations();
    return settings;
}

// A main button 166 wide and 100 high, and strip buttons of the stock clips.
void mainButtonTemplate(const std::shared_ptr<Engine::Object>& o) {
    auto& rect = *o->addComponent<Engine::UI::RectTransform>();
    rect.setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.setSizeDelta({166, 100});
    o->addComponent<Engine::UI::Image>();
    o->addComponent<Engine::UI::Button>();
    o->addComponent<Engine::Anim::Animator>()->setController(Game::UI::Anim::ElementClips::controller());
    o->addComponent<Strip::MainButton>(nullptr, stockSettings());
}

// Fills an object for each entry of the strip's list. The 138 here agrees with the size the strip
// works out for itself, 166 * 0.8313253.
void buttonTemplate(const std::shared_ptr<Engine::Object>& o) {
    auto& rect = *o->addComponent<Engine::UI::RectTransform>();
    rect.setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.setSizeDelta({138, 138});
    o->addComponent<Engine::UI::Image>();
    o->addComponent<Engine::Anim::Animator>()->setController(Game::UI::Anim::ElementClips::controller());
    o->addComponent<Strip::Button>(true, stockSettings());
}

class StripTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& rect = TestSupport::UiScene::element("Strip", scene.canvasObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {166, 100});
        // With the pivot at the top edge, a change of height moves the lower edge only, so the
        // strip grows downwards and the main button stays put.
        rect.setPivot({0.5f, 1.0f});
        Strip::Controller::Settings settings;
        settings.uiRectTransform = &rect;
        settings.uiMainButtonTemplate = mainButtonTemplate;
        for (const char* name : {"Music", "Sound", "Rate"}) settings.uiButtonsDescs.push_back({name, buttonTemplate});
        strip = rect.getObject()->addComponent<Strip::Controller>(settings);
        strip->init();
        // The buttons' hide clips run out.
        for (int i = 0; i < 4; ++i) scene.host().step(0.1f);
    }
    // A button that can be hidden is either shown or on its way to being shown, so this count
    // includes those whose show clip is still running.
    int shownOrShowing() const {
        int n = 0;
        for (const auto& b : strip->getOrderedButtons()) n += b->checkHideAnimPossibility() ? 1 : 0;
        return n;
    }

    TestSupport::UiScene scene;
    std::shared_ptr<Strip::Controller> strip;
};

TEST_F(StripTest, InitLaysTheButtonsOutUnderTheMainButtonAndHidesThem) {
    ASSERT_EQ(strip->getOrderedButtons().size(), 3u);
    EXPECT_FLOAT_EQ(strip->getMainButtonHeight(), 100.0f);
    EXPECT_NEAR(strip->getButtonSize(), 166.0f * 0.8313253f, 1e-3f);
    float size = strip->getButtonSize();
    float spacing = size * 0.3f;
    for (std::size_t i = 0; i < 3; ++i) {
        auto& button = strip->getOrderedButtons()[i];
        // With a size of 138 the spacing is 41.4, so the first centre lies at -(100 + 41.4 + 69) =
        // -210.4 and each further one 179.4 lower. The values are negative because y points up
        // from the strip's top.
        EXPECT_NEAR(button->getPos().y, -(100.0f + spacing + (size + spacing) * static_cast<float>(i) + size * 0.5f), 1e-3f);
        EXPECT_EQ(button->getAnimVisibilityState(), VisibilityState::hidden);
    }
    EXPECT_EQ(strip->getButton("Sound"), strip->getOrderedButtons()[1]);
}

TEST_F(StripTest, ThreeButtonsUnfoldOneAThirdOfTheTimeAfterAnother) {
    strip->getMainButton()->getObject()->getComponent<Engine::UI::Button>()->click();
    EXPECT_TRUE(strip->getIsAnimHeight());
    EXPECT_EQ(Engine::UI::EventSystem::current()->getSelected(), strip->object());
    // Unfolding takes 0.25 s, split evenly among three buttons. Each step of a third brings in one
    // more, and the last step also ends the height animation.
    const float third = 0.25f / 3.0f;
    for (int expected : {1, 2, 3}) {
        scene.host().step(third);
        EXPECT_EQ(shownOrShowing(), expected);
    }
    EXPECT_FALSE(strip->getIsAnimHeight());
    EXPECT_TRUE(strip->getIsOpened());
    float size = strip->getButtonSize();
    // Half a spacing is left under the last button: 100 + 179.4 * 3 + 20.7 = 658.9.
    float expectedHeight = 100.0f + (size + size * 0.3f) * 3.0f + size * 0.15f;
    EXPECT_NEAR(strip->getObject()->getComponent<Engine::UI::RectTransform>()->getSize().y, expectedHeight, 1e-3f);
}

TEST_F(StripTest, LosingTheSelectionToSomethingElseFoldsItUp) {
    strip->open();
    // One second in all, four times the unfolding time, so the strip is fully open before the
    // selection is touched.
    for (int i = 0; i < 20; ++i) scene.host().step(0.05f);
    ASSERT_TRUE(strip->getIsOpened());
    auto& other = scene.target("Elsewhere", {0, -800}, {200, 200});
    (void)other;
    // The strip has to hold the selection first; taking it away on the next line is what makes the
    // strip fold.
    Engine::UI::EventSystem::ensure().setSelected(strip->object());
    Engine::UI::EventSystem::ensure().setSelected(nullptr);
    for (int i = 0; i < 40; ++i) scene.host().step(0.05f);
    EXPECT_FALSE(strip->getIsOpened());
    EXPECT_EQ(shownOrShowing(), 0);
    EXPECT_NEAR(strip->getObject()->getComponent<Engine::UI::RectTransform>()->getSize().y, 100.0f, 1e-3f);
}

TEST_F(StripTest, LosingTheSelectionToOneOfItsButtonsKeepsItSelected) {
    strip->open();
    for (int i = 0; i < 20; ++i) scene.host().step(0.05f);
    ASSERT_TRUE(strip->getIsOpened());
    auto* events = &Engine::UI::EventSystem::ensure();
    events->setSelected(strip->object());
    Engine::UI::PointerEvent onButton;
    // The event names the button that was pressed. By this the strip tells a press on its own
    // button from a loss of the selection to something else.
    onButton.currentTarget = strip->getOrderedButtons()[0]->object();
    strip->onDeselect(onButton);
    scene.host().step(0.05f);
    EXPECT_EQ(events->getSelected(), strip->object());
    // That button folds the strip up (it says so by default).
    for (int i = 0; i < 40; ++i) scene.host().step(0.05f);
    EXPECT_FALSE(strip->getIsOpened());
}

} // namespace
