#include "ui/TabButton.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/UiScene.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Korvalin::Lumetria::Game::UI::TabButton;

// The plainest kind: a tab whose tap always counts.
class PlainTab final : public TabButton {
public:
    explicit PlainTab(Parts parts) : TabButton(parts) {}
    void onStart() override { listenToButton(); }
    void setClickEvent(ClickEvent event) { setClickHandler(std::move(event)); }
    void setIsActive(bool isActive) { showLook(isActive); }
};

struct Tab {
    PlainTab* tab = nullptr;
    Engine::UI::Text* text = nullptr;
};

Tab makeTab(TestSupport::UiScene& scene, const std::string& name, float x, const std::string& caption) {
    auto& root = scene.target(name, {x, 0}, {300, 90});
    Tab made;
    TabButton::Parts parts;
    parts.uiButton = root.getObject()->addComponent<Engine::UI::Button>().get();
    parts.uiImageActive = &*TestSupport::UiScene::element("Active", root.getObject(), {0, 0}, {1, 1}, {0, 0}, {0, 0})
                                .getObject()
                                ->addComponent<Engine::UI::Image>();
    parts.uiImageInactive = &*TestSupport::UiScene::element("Inactive", root.getObject(), {0, 0}, {1, 1}, {0, 0}, {0, 0})
                                  .getObject()
                                  ->addComponent<Engine::UI::Image>();
    made.text = &*TestSupport::UiScene::element("Text", root.getObject(), {0, 0}, {1, 1}, {0, 0}, {0, 0})
                      .getObject()
                      ->addComponent<Engine::UI::Text>();
    made.text->setIsWordWrapping(false);
    made.text->setIsAutoSizing(true);
    made.text->setFontSizeMin(10.0f);
    parts.uiText = made.text;
    made.tab = root.getObject()->addComponent<PlainTab>(parts).get();
    made.tab->setMaxFontSize(200.0f);
    made.tab->setText(caption);
    return made;
}

// Each caption alone settles at its own size (the short one fills its height, the long one its
// width); matched, both take the smaller of the two, which the long one fits.
TEST(TabButton, MatchedCaptionsTakeTheLargestSizeBothFit) {
    TestSupport::UiScene scene;
    auto shortTab = makeTab(scene, "Short", -200, "Мир");
    auto longTab = makeTab(scene, "Long", 200, "За всё время и ещё");
    scene.host().step(0.05f);
    const float shortAlone = shortTab.text->getFontSize();
    const float longAlone = longTab.text->getFontSize();
    ASSERT_GT(shortAlone, longAlone + 1.0f);
    TabButton::matchCaptionSizes(*shortTab.tab, *longTab.tab);
    EXPECT_NEAR(shortTab.text->getFontSize(), longAlone, 0.01f);
    EXPECT_NEAR(longTab.text->getFontSize(), longAlone, 0.01f);
    // Set up again with the full size, as a window's show does, the pair matches anew.
    longTab.tab->setMaxFontSize(200.0f);
    shortTab.tab->setMaxFontSize(200.0f);
    longTab.tab->setText("Год");
    TabButton::matchCaptionSizes(*shortTab.tab, *longTab.tab);
    EXPECT_NEAR(shortTab.text->getFontSize(), longTab.text->getFontSize(), 0.01f);
    EXPECT_GT(shortTab.text->getFontSize(), longAlone + 1.0f);
}

// A tap runs the handler; the chosen and the other look swap with the state.
TEST(TabButton, ATapRunsTheHandlerAndTheLookFollowsTheState) {
    TestSupport::UiScene scene;
    auto tab = makeTab(scene, "Tab", 0, "Tab");
    int taps = 0;
    tab.tab->setClickEvent([&] { ++taps; });
    scene.host().step(0.05f);
    tab.tab->setIsActive(true);
    EXPECT_TRUE(tab.tab->getIsActive());
    EXPECT_TRUE(tab.tab->getParts().uiImageActive->getObject()->isActiveSelf());
    EXPECT_FALSE(tab.tab->getParts().uiImageInactive->getObject()->isActiveSelf());
    ASSERT_TRUE(scene.driver().click("Canvas/Tab"));
    scene.host().step(0.05f);
    EXPECT_EQ(taps, 1);
    tab.tab->setIsActive(false);
    EXPECT_FALSE(tab.tab->getParts().uiImageActive->getObject()->isActiveSelf());
    EXPECT_TRUE(tab.tab->getParts().uiImageInactive->getObject()->isActiveSelf());
}

} // namespace
