/*
 * Checks a checkbox block inside a shown window: which state the show gives it, and how presses on
 * the switch move it. The tests add the box to the window's content, step so that it is laid out,
 * then show the window and read the switch parts back through expectLever. The state is asserted
 * on the toggle, the two face objects and the lever together, so that they cannot drift apart.
 */
#include "ui/universalcheckbox/UniversalCheckBox.h"

#include "engine/ui/Driver.h"
#include "support/UniversalWindowFixture.h"
#include "ui/universalcheckbox/UniversalCheckBoxSwitch.h"

#include <gtest/gtest.h>

namespace {

namespace Scene = TestSupport::UniversalWindowScene;
using CheckBox = Korvalin::Lumetria::Game::UI::UniversalCheckBox::UniversalCheckBox;

class UniversalCheckBoxTest : public TestSupport::UniversalWindowFixture {
protected:
    // Lever at the right end when on, at the left end when off (switch 160, lever 72).
    void expectLever(bool isOn) const {
        EXPECT_EQ(box.toggle->getIsChecked(), isOn);
        EXPECT_EQ(box.on->getObject()->isActiveSelf(), isOn);
        EXPECT_EQ(box.off->getObject()->isActiveSelf(), !isOn);
        // The lever's travel is the free width halved: (160 - 72) / 2 = 44 to either side of the
        // centre.
        EXPECT_NEAR(box.lever->getAnchoredPosition().x, isOn ? 44.0f : -44.0f, 1e-3f);
    }
    Scene::CheckBox box;
};

TEST_F(UniversalCheckBoxTest, InitShowSetsItOnAndTheOwnersShowHookSetsTheRealValueInTheSameStep) {
    box = Scene::addCheckBox(*window.content, "sound", "Sound");
    step();
    std::vector<bool> seen;
    // Bound before the show, since the hook runs during it: it must find the box already on, and
    // the value it sets must be the one that remains.
    window.logic->setShowStartedEvent([&] {
        seen.push_back(box.box->getIsChecked());
        box.box->setIsChecked(false);
    });
    window.logic->showAnim();
    step(2);
    EXPECT_EQ(seen, std::vector<bool>{true});
    expectLever(false);
    // The text sits after the icon, its height 56.24 % of the block's.
    float h = box.box->getBlockHeight();
    auto* text = Engine::UI::RectTransform::of(box.box->getObject()->findChild("Text"));
    auto* icon = Engine::UI::RectTransform::of(box.box->getObject()->findChild("Icon"));
    EXPECT_NEAR(text->getSize().y, 0.5624f * h, 1e-3f);
    EXPECT_NEAR(text->getAnchoredPosition().x, box.box->getBlockWidth() * 0.0437f + icon->getSize().x, 1e-3f);
}

TEST_F(UniversalCheckBoxTest, TwoPressesOnSwitchAndLeverReturnToTheFirstStateWithTwoCallbacks) {
    box = Scene::addCheckBox(*window.content, "music", "Music");
    step();
    show();
    expectLever(true);
    std::vector<bool> calls;
    box.box->setChangedEvent([&](CheckBox& changed) { calls.push_back(changed.getIsChecked()); });
    EXPECT_EQ(box.box->getID(), "music");
    scene.driver().clickAt(Engine::UI::Driver::centreOf(*box.lever));
    expectLever(false);
    // The face, away from the lever, which is at the left now.
    Engine::Vector2 face = Engine::UI::Driver::centreOf(*box.off);
    // A lever 72 wide centred at -44 ends at -8, so 50 right of the switch's centre misses it yet
    // stays within the half width of 80.
    scene.driver().clickAt({face.x + 50.0f, face.y});
    expectLever(true);
    // The event was bound after the show, so the list holds just the two presses, each with the
    // state already changed.
    EXPECT_EQ(calls, (std::vector<bool>{false, true}));
}

} // namespace
