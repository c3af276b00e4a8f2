#pragma once

#include "engine/ui/Clipboard.h"

#include <string>

namespace Engine {

// The system clipboard through SDL's video subsystem, as the UI clipboard's backend while a
// window exists.
class SdlClipboard final : public UI::Clipboard::Backend {
public:
    void setText(const std::string& text) override;
    // Empty when the clipboard holds no text.
    std::string getText() override;
};

} // namespace Engine
