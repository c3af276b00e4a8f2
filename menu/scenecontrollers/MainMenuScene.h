#pragma once

#include "engine/core/Math.h"
#include "menu/scenecontrollers/MainMenuReferences.h"

#include <memory>

namespace Engine {
class Object;
}

namespace Korvalin::Lumetria::Game::UI::BattlePass {
class BattlePassScreen;
}

namespace Korvalin::Lumetria::Game::SceneControllers {

// The "MainMenu" scene's screen, made in code on the reference screen: the settings button,
// the experience and the coin panel at the top, the logo, the star-chest bar, the row of the
// daily-word, rating and tournament buttons, Play and the backgrounds button; over them the
// window stack with the daily-word, standings, rating, settings and name windows, the shop,
// the menu tutorials' layer, the gift screen, the lock of a star chest's payment and the
// banner. Every element starts as the controller wants it: built, not set up.
class MainMenuScene final {
public:
    static constexpr Engine::Vector2 settingsAnchor{0.0f, 1.0f};
    static constexpr Engine::Vector2 logoAnchor{0.5f, 0.8f};
    static constexpr Engine::Vector2 starChestAnchor{0.5f, 0.645f};
    // The row of round buttons between the bar and Play.
    static constexpr float buttonRowY = 0.47f;
    static constexpr Engine::Vector2 dailyWordAnchor{0.2f, buttonRowY};
    static constexpr Engine::Vector2 ratingAnchor{0.5f, buttonRowY};
    static constexpr Engine::Vector2 tournamentAnchor{0.8f, buttonRowY};
    static constexpr Engine::Vector2 playAnchor{0.5f, 0.3f};
    static constexpr Engine::Vector2 playSize{640.0f, 170.0f};
    static constexpr Engine::Vector2 backgroundsAnchor{0.5f, 0.13f};

    // Builds the screen's objects under a new canvas of the scene.
    static MainMenuScene build();

    const std::shared_ptr<Engine::Object>& getCanvas() const { return canvas_; }
    const MainMenuReferences& getReferences() const { return references_; }
    // Not the controller's: nothing in the menu opens it.
    UI::BattlePass::BattlePassScreen* getBattlePassScreen() const { return battlePassScreen_; }

private:
    MainMenuScene() = default;

    std::shared_ptr<Engine::Object> canvas_;
    MainMenuReferences references_;
    UI::BattlePass::BattlePassScreen* battlePassScreen_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::SceneControllers
