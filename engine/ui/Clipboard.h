#pragma once

#include <string>

namespace Engine::UI {

// The system clipboard as the game sees it: in memory when headless, the window's own when
// the window backend installs itself. Each host has its own; without a running host every
// call throws std::logic_error.
class Clipboard {
public:
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void setText(const std::string& text) = 0;
        virtual std::string getText() = 0;
    };

    static void setText(const std::string& text);
    static std::string getText();
    // Null goes back to the in-memory clipboard. The backend must outlive its installation.
    static void setBackend(Backend* backend);
};

} // namespace Engine::UI
