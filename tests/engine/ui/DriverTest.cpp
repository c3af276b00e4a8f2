/*
 * Checks that the driver finds objects by slash-separated path and prints a subtree as text, one
 * line per object with children indented. The expected dump gives rectangles in screen pixels and
 * shows text without its markup.
 */
#include "engine/ui/Driver.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "support/UiScene.h"

#include <gtest/gtest.h>

namespace {

using TestSupport::UiScene;

TEST(Driver, FindsByPathAndDumpsTheTree) {
    UiScene scene(540, 960);
    auto& window = scene.element("SettingsWindow", {0, 0}, {800, 600});
    auto& close = scene.target("ButtonClose", {350, 250}, {100, 100}, window.getObject());
    auto& title = scene.element("Title", {0, 200}, {400, 100}, window.getObject());
    title.getObject()->addComponent<Engine::UI::Text>()->setText("<b>Settings</b>");
    scene.element("Lock", {0, 0}, {800, 600}, window.getObject()).getObject()->setActive(false);

    EXPECT_EQ(scene.driver().find("Canvas/SettingsWindow/ButtonClose"), close.getObject());
    EXPECT_EQ(scene.driver().find("Canvas/SettingsWindow/Nothing"), nullptr);
    EXPECT_EQ(scene.driver().find("EventSystem"), Engine::UI::EventSystem::current()->getObject());
    // At half scale the 800x600 window is 400x300 pixels around the screen centre (270, 480), so
    // its lower-left corner is (270 - 200, 480 - 150) = (70, 330). The inactive Lock is still
    // listed, with its rectangle.
    EXPECT_EQ(scene.driver().dump("Canvas/SettingsWindow"),
              "SettingsWindow active rect=(70.0,330.0 400.0x300.0) alpha=1.0\n"
              "  ButtonClose active rect=(420.0,580.0 50.0x50.0) alpha=1.0\n"
              "  Title active rect=(170.0,555.0 200.0x50.0) alpha=1.0 text=\"Settings\"\n"
              "  Lock inactive rect=(70.0,330.0 400.0x300.0) alpha=1.0\n");
}

} // namespace
