#pragma once

#include "engine/core/Signal.h"
#include "ui/anim/EmergenceAndDisappearance.h"

#include <functional>
#include <optional>

namespace Engine::UI {
class Button;
class Text;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::MainMenu {

// The menu's backgrounds button: the levels done towards the next background as "3/5", and a
// tap that asks for the backgrounds screen.
class ButtonBackground final : public Anim::EmergenceAndDisappearance {
public:
    using ClickEvent = std::function<void()>;

    struct Parts {
        Engine::UI::Button* uiButton = nullptr;
        Engine::UI::Text* uiText = nullptr;
    };

    ButtonBackground(Parts parts, Effect effect, Settings settings)
        : EmergenceAndDisappearance(std::move(effect), std::move(settings)), parts_(parts) {}

    // The slide's set-up and the click: once per scene.
    void init() override;
    void setValues(int currentValue, int requiredValue);
    void setClickEvent(const Engine::Component& owner, ClickEvent handler);
    const Parts& getParts() const { return parts_; }

private:
    Parts parts_;
    Engine::Signal<> clickEvent_{"the backgrounds button's click handler"};
    std::optional<Engine::Signal<>::Token> clickToken_;
    std::optional<Engine::Signal<>::Token> buttonToken_;
};

} // namespace Korvalin::Lumetria::Game::UI::MainMenu
