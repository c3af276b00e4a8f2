#pragma once

#include <string>

namespace Engine {

// The system clipboard through SDL's video subsystem (a window must exist).
class SdlClipboard {
public:
    static bool setText(const std::string& text);
    // Empty when the clipboard holds no text.
    static std::string getText();
};

} // namespace Engine
