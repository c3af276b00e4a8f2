/*
 * Drives the console the way a player and the game do: by its button, by writing lines of each
 * kind and by submitting commands. What was written is read back from the log's text component
 * with its colour tags, so the expectations are exact markup. Each test steps the scene once after
 * creating the console and before it takes the window.
 */
#include "ui/console/CanvasConsole.h"

#include "engine/core/Object.h"
#include "engine/ui/Clipboard.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "support/UiScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

namespace Game = Korvalin::Lumetria::Game;
using Game::UI::Console::CanvasConsole;
using Game::UI::Console::Window;

std::string logOf(Window& window) {
    auto content = window.getObject()->findChild("ScrollView")->findChild("Log");
    return content->getComponent<Engine::UI::Text>()->getText();
}

// Keeps the commands in the order they arrive. The window is handed its address, so it has to be
// alive whenever a command is submitted.
struct Recorder final : Game::Interfaces::Console::ICommand {
    std::vector<std::string> commands;
    void onCommand(const std::string& command) override { commands.push_back(command); }
};

TEST(Console, EachKindAppendsItsPrefixAndSuffixWithoutABreak) {
    TestSupport::UiScene scene;
    auto console = CanvasConsole::create();
    scene.step();
    Window& window = *console->getWindow();
    window.normal("a");
    window.normal("b");
    // No line break is put between two entries, so a caller that wants separate lines has to write
    // the break itself.
    EXPECT_EQ(logOf(window), "<color=#888888FF>a</color><color=#888888FF>b</color>");
    window.copy();
    // The clipboard gets the text without the colour tags.
    EXPECT_EQ(Engine::UI::Clipboard::getText(), "ab");

    struct Case {
        void (Window::*write)(const std::string&);
        const char* expected;
    };
    // The places of the tags differ by kind: the dots of a network line stand outside its colour,
    // the advertisement prefix inside it. A notification other than the normal one closes the
    // prefix's colour before the colour of its own kind opens.
    const Case cases[] = {
        {&Window::attention, "<color=#008888FF>t</color>"},
        {&Window::network, "<color=#884400FF>t</color>..."},
        {&Window::success, "<color=#008800FF>t</color>"},
        {&Window::warning, "<color=#888800FF>t</color>"},
        {&Window::error, "<color=#880000FF>t</color>"},
        {&Window::advertisement, "<color=#A349A4FF>Advertisement: t</color>"},
        {&Window::notificationNormal, "<color=#49A477>Notification: t</color>"},
        {&Window::notificationAttention, "<color=#49A477>Notification: </color><color=#008888FF>t</color>"},
        {&Window::notificationSuccess, "<color=#49A477>Notification: </color><color=#008800FF>t</color>"},
        {&Window::notificationWarning, "<color=#49A477>Notification: </color><color=#888800FF>t</color>"},
        {&Window::notificationError, "<color=#49A477>Notification: </color><color=#880000FF>t</color>"},
    };
    for (const Case& c : cases) {
        // Without this the log would still hold the previous case's entry and the exact comparison
        // would fail.
        window.clear();
        (window.*c.write)("t");
        EXPECT_EQ(logOf(window), c.expected);
    }
    window.clear();
    EXPECT_EQ(logOf(window), "");
}

TEST(Console, ButtonOpensAndClosesTheWindowScrolledToTheBottom) {
    TestSupport::UiScene scene;
    auto console = CanvasConsole::create();
    scene.step();
    Window& window = *console->getWindow();
    auto* scroll = window.getObject()->findChild("ScrollView")->getComponent<Engine::UI::ScrollRect>().get();
    EXPECT_FALSE(window.getIsShown());
    // The second round is the one that proves the scroll reset: it starts with the position left
    // at 1, the top, and must open at 0, the bottom.
    for (int round = 0; round < 2; ++round) {
        ASSERT_TRUE(scene.driver().click("CanvasConsole/ButtonConsole"));
        scene.step();
        EXPECT_TRUE(window.getIsShown());
        EXPECT_FLOAT_EQ(scroll->getVerticalNormalizedPosition(), 0.0f);
        // Scrolled up before it closes; the next opening is at the bottom again.
        scroll->setVerticalNormalizedPosition(1.0f);
        ASSERT_TRUE(scene.driver().click("CanvasConsole/ButtonConsole"));
        scene.step();
        EXPECT_FALSE(window.getIsShown());
    }
}

TEST(Console, CommandGoesToTheReceiverAndTheFocusBack) {
    TestSupport::UiScene scene;
    auto console = CanvasConsole::create();
    scene.step();
    Window& window = *console->getWindow();
    console->showWindow();
    auto* input = window.getObject()->findChild("InputCommand")->getComponent<Engine::UI::InputField>().get();
    // No receiver: nothing but the focus.
    window.onCommandEnter("help");
    EXPECT_TRUE(input->isFocused());
    Recorder recorder;
    window.setCommandInterface(&recorder);
    // Goes through the input field's own submit, unlike the direct call above, so it also covers
    // the link from the field to the window and on to the receiver.
    input->setText("level 5");
    input->submitText();
    EXPECT_EQ(recorder.commands, std::vector<std::string>{"level 5"});
    EXPECT_TRUE(input->isFocused());
    window.clearCommand();
    EXPECT_EQ(input->getText(), "");
}

} // namespace
