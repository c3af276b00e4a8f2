/*
 * Forwards clipboard text to the backend installed for the current host, or to a string kept by
 * that host when there is none.
 */
#include "engine/ui/Clipboard.h"

#include "engine/core/Host.h"

namespace Engine::UI {
namespace {

class MemoryClipboard final : public Clipboard::Backend {
public:
    void setText(const std::string& text) override { text_ = text; }
    std::string getText() override { return text_; }

private:
    std::string text_;
};

// One host's clipboard: its own memory until a window installs the system's.
struct Installed {
    MemoryClipboard memory;
    // Not owned; null selects memory.
    Clipboard::Backend* backend = nullptr;
};

Installed& installed() { return Host::requireServices("Engine::UI::Clipboard").get<Installed>(); }

Clipboard::Backend& backend() {
    Installed& state = installed();
    // Switching backends carries no text over: what was set in memory stays there and shows again
    // once the backend is null.
    return state.backend ? *state.backend : state.memory;
}

} // namespace

void Clipboard::setText(const std::string& text) { backend().setText(text); }
std::string Clipboard::getText() { return backend().getText(); }
void Clipboard::setBackend(Backend* backend) { installed().backend = backend; }

} // namespace Engine::UI
