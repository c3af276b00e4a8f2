#pragma once

#include "engine/core/Signal.h"
#include "ui/anim/EmergenceAndDisappearance.h"

#include <functional>
#include <optional>
#include <string>

namespace Engine::UI {
class Button;
class Text;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::MainMenu {

// The menu's daily-word button: it opens the daily-word window and shows the time left to
// the next word.
class ButtonDailyWord final : public Anim::EmergenceAndDisappearance {
public:
    using ClickEvent = std::function<void()>;

    struct Parts {
        Engine::UI::Button* uiButton = nullptr;
        Engine::UI::Text* uiText = nullptr;
    };

    ButtonDailyWord(Parts parts, Effect effect, Settings settings)
        : EmergenceAndDisappearance(std::move(effect), std::move(settings)), parts_(parts) {}

    // The slide's set-up and the click: once per scene.
    void init() override;
    void setClickEvent(const Engine::Component& owner, ClickEvent handler);
    // "01:02:05" for 3725 seconds.
    void setTime(int seconds);
    const Parts& getParts() const { return parts_; }

    // Hours, minutes and seconds in two digits each, integer division throughout.
    static std::string formatTime(int seconds);

private:
    Parts parts_;
    Engine::Signal<> clickEvent_{"the daily-word button's click handler"};
    std::optional<Engine::Signal<>::Token> clickToken_;
    std::optional<Engine::Signal<>::Token> buttonToken_;
};

} // namespace Korvalin::Lumetria::Game::UI::MainMenu
