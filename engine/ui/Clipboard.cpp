#include "engine/ui/Clipboard.h"

namespace Engine::UI {
namespace {

class MemoryClipboard final : public Clipboard::Backend {
public:
    void setText(const std::string& text) override { text_ = text; }
    std::string getText() override { return text_; }

private:
    std::string text_;
};

MemoryClipboard& memory() {
    static MemoryClipboard clipboard;
    return clipboard;
}

Clipboard::Backend* installed = nullptr;

Clipboard::Backend& backend() { return installed ? *installed : memory(); }

} // namespace

void Clipboard::setText(const std::string& text) { backend().setText(text); }
std::string Clipboard::getText() { return backend().getText(); }
void Clipboard::setBackend(Backend* backend) { installed = backend; }

} // namespace Engine::UI
