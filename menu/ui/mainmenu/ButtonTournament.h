#pragma once

#include "engine/core/Signal.h"
#include "meta/tournaments/TournamentType.h"
#include "ui/anim/EmergenceAndDisappearance.h"

#include <functional>
#include <optional>
#include <string>

namespace Engine::UI {
class Button;
class Image;
class Text;
} // namespace Engine::UI
namespace Korvalin::Lumetria::Game::Managers::Localization {
class Manager;
}

namespace Korvalin::Lumetria::Game::UI::MainMenu {

// The menu's tournament button: the picture of what the running tournament counts and the
// time it has left; a tap asks for the standings.
class ButtonTournament final : public Anim::EmergenceAndDisappearance {
public:
    using ClickEvent = std::function<void()>;

    struct Parts {
        Engine::UI::Button* uiButton = nullptr;
        Engine::UI::Image* uiImageStars = nullptr;
        Engine::UI::Image* uiImageCrosswordWordLetters = nullptr;
        Engine::UI::Image* uiImageAdditionalWords = nullptr;
        Engine::UI::Text* uiText = nullptr;
    };

    ButtonTournament(Parts parts, Effect effect, Settings settings)
        : EmergenceAndDisappearance(std::move(effect), std::move(settings)), parts_(parts) {}

    // The slide's set-up, the click and the countdown's font.
    void init() override;
    void setClickEvent(const Engine::Component& owner, ClickEvent handler);
    // Only the type's picture shows, and it takes the button's press colours.
    void setTournamentType(Managers::Tournaments::TournamentType type);
    // "23:59:59" for 86399, the interface text "tournament.timeIsOver" at 0; the plate widens
    // for the longer text.
    void setTime(int seconds);
    const Parts& getParts() const { return parts_; }

private:
    Parts parts_;
    Managers::Localization::Manager* localizationManager_ = nullptr;
    float plateMinWidth_ = 0.0f;
    Engine::Signal<> clickEvent_{"the tournament button's click handler"};
    std::optional<Engine::Signal<>::Token> clickToken_;
    std::optional<Engine::Signal<>::Token> buttonToken_;
};

} // namespace Korvalin::Lumetria::Game::UI::MainMenu
