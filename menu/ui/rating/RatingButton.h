/*
 * Relays the engine button's click through a signal of its own: onStart subscribes to the engine's
 * button, and setClickEvent puts one handler on the signal, so the two may come in either order.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Signal.h"

#include <functional>
#include <optional>

namespace Engine::UI {
class Button;
class Image;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating {

// The menu's rating button: a tap anywhere on its rectangle asks for the rating window.
class RatingButton final : public Engine::Component {
public:
    using ClickEvent = std::function<void()>;

    RatingButton(Engine::UI::Image* uiImage, Engine::UI::Button* uiButton) : uiImage_(uiImage), uiButton_(uiButton) {}

    void onStart() override;
    void setClickEvent(const Engine::Component& owner, ClickEvent handler);
    Engine::UI::Image* getImage() const { return uiImage_; }
    Engine::UI::Button* getButton() const { return uiButton_; }

private:
    Engine::UI::Image* uiImage_;
    Engine::UI::Button* uiButton_;
    Engine::Signal<> clickEvent_{"the rating button's click handler"};
    std::optional<Engine::Signal<>::Token> clickToken_;
    // Once set, a second onStart adds no second subscription, which would emit clickEvent_ twice
    // for one tap.
    std::optional<Engine::Signal<>::Token> buttonToken_;
};

} // namespace Korvalin::Lumetria::Game::UI::MainMenu::Rating
