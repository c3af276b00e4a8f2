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

// One of the rating's two period tabs (this week, all time): the chosen tab takes no taps.
class PeriodButton final : public Engine::Component {
public:
    using ClickEvent = std::function<void()>;

    struct Parts {
        Engine::UI::Button* uiButton = nullptr;
        Engine::UI::Image* uiImageActive = nullptr;
        Engine::UI::Image* uiImageInactive = nullptr;
        Engine::UI::Text* uiText = nullptr;
    };

    explicit PeriodButton(Parts parts) : parts_(parts) {}

    // The click and the caption's largest font size (textMaxHeight / 0.72).
    void init(float textMaxHeight);
    void setText(const std::string& text);
    void setClickEvent(ClickEvent clickEvent) { clickEvent_ = std::move(clickEvent); }
    void active();
    void inactive();
    bool getIsActive() const { return isActive_; }
    const Parts& getParts() const { return parts_; }

private:
    void show(bool isActive);

    Parts parts_;
    ClickEvent clickEvent_;
    std::optional<Engine::Signal<>::Token> buttonToken_;
    bool isActive_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating
