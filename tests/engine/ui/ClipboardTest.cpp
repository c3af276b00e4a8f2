/*
 * Checks that the clipboard keeps text itself while no backend is installed, and routes both
 * setText and getText to a backend once there is one.
 */
#include "engine/ui/Clipboard.h"

#include "engine/core/Host.h"

#include <gtest/gtest.h>

namespace {

class RecordingClipboard final : public Engine::UI::Clipboard::Backend {
public:
    void setText(const std::string& text) override { last = text; }
    std::string getText() override { return "from window"; }
    std::string last;
};

TEST(Clipboard, KeepsTextInMemoryUntilTheWindowInstallsItsOwn) {
    Engine::Host host;
    Engine::UI::Clipboard::setText("ab");
    EXPECT_EQ(Engine::UI::Clipboard::getText(), "ab");
    RecordingClipboard window;
    Engine::UI::Clipboard::setBackend(&window);
    Engine::UI::Clipboard::setText("log");
    EXPECT_EQ(window.last, "log");
    EXPECT_EQ(Engine::UI::Clipboard::getText(), "from window");
    // The backend is a local passed by pointer, so it is taken out before it goes out of scope.
    // "log" went to the window alone, so the earlier "ab" shows again.
    Engine::UI::Clipboard::setBackend(nullptr);
    EXPECT_EQ(Engine::UI::Clipboard::getText(), "ab");
}

} // namespace
