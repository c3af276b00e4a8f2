#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

#include <functional>
#include <optional>
#include <string>

namespace Engine::UI {
class Button;
class Image;
class Text;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating {

// One of the rating's two scale buttons (world, region): lit while chosen, and a tap on it
// counts even when it is lit already.
class ScaleButton final : public Engine::Component {
public:
    using ClickedEvent = std::function<void()>;

    struct Parts {
        Engine::UI::Button* uiButton = nullptr;
        Engine::UI::Image* uiImageInactive = nullptr;
        Engine::UI::Image* uiImageActive = nullptr;
        Engine::UI::Text* uiText = nullptr;
    };

    explicit ScaleButton(Parts parts) : parts_(parts) {}

    // The click and the caption's largest font size (textMaxHeight / 0.72).
    void init(float textMaxHeight);
    void setText(const std::string& text);
    void setClickedEvent(ClickedEvent clickedEvent) { clickedEvent_ = std::move(clickedEvent); }
    void setActive(bool isActive);
    bool getIsActive() const { return isActive_; }
    const Parts& getParts() const { return parts_; }

private:
    Parts parts_;
    ClickedEvent clickedEvent_;
    std::optional<Engine::Signal<>::Token> buttonToken_;
    bool isActive_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating
