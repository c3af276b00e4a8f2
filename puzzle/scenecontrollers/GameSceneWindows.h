#pragma once

#include "puzzle/scenecontrollers/GameBoard.h"

#include <memory>

namespace Engine {
class Object;
}
namespace Korvalin::Lumetria::Game::UI {
class UniversalButton;
}
namespace Korvalin::Lumetria::Game::UI::Settings {
class SettingsWindow;
}

namespace Korvalin::Lumetria::Game::SceneControllers {

// The game scene's back and settings buttons in the top bar, between the stars bar and the
// coin panel, and the settings window with its language window on the scene's window stack.
class GameSceneWindows final {
public:
    static constexpr const char* backButtonName = "ButtonBack";
    static constexpr const char* settingsButtonName = "ButtonSettings";

    // The buttons under the canvas; call before the screens that must cover them.
    static GameSceneWindows buildButtons(const std::shared_ptr<Engine::Object>& canvas);
    // The window stack and the windows, over everything made before.
    void buildWindows(const std::shared_ptr<Engine::Object>& canvas);

    void setEvents(const GameBoard::WindowEvents& events);
    void initElements();
    void showElements();
    void hideElements();
    bool showSettingsWindow();

    UI::UniversalButton* getBackButton() const { return backButton_; }
    UI::UniversalButton* getSettingsButton() const { return settingsButton_; }
    UI::Settings::SettingsWindow* getSettingsWindow() const { return settingsWindow_; }

private:
    UI::UniversalButton* backButton_ = nullptr;
    UI::UniversalButton* settingsButton_ = nullptr;
    UI::Settings::SettingsWindow* settingsWindow_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::SceneControllers
