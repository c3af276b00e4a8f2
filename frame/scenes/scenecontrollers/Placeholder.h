#pragma once

#include "engine/core/Math.h"
#include "frame/base/scenecontrollers/Base.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Object;
}
namespace Korvalin::Lumetria::Game::UI {
class UniversalButton;
}
namespace Korvalin::Lumetria::Game::UI::Background {
class Controller;
}
namespace Korvalin::Lumetria::Game::UI::Settings {
class SettingsWindow;
}

namespace Korvalin::Lumetria::Game::SceneControllers {

// A scene whose screens are not built yet: its controller shows the scene's title over the
// player's current background, so a run can be seen to have reached it, and the few buttons
// its scene needs to lead on.
class Placeholder : public Base {
public:
    const std::string& getCaptionID() const { return captionID_; }

protected:
    // captionID: the interface text of the title. With isSettings, a settings button opens the
    // settings window on the scene's window stack.
    Placeholder(std::string captionID, bool isSettings) : captionID_(std::move(captionID)), isSettings_(isSettings) {}

    // The scene's own elements, built before the window stack so its dimming covers them.
    virtual void onElementsBuilt(const std::shared_ptr<Engine::Object>& canvas) { (void)canvas; }
    // Screens over everything else, the window stack included.
    virtual void onOverlaysBuilt(const std::shared_ptr<Engine::Object>& canvas) { (void)canvas; }

    UI::Background::Controller* getBackgroundController() const { return backgroundController_; }
    UI::Settings::SettingsWindow* getSettingsWindow() const { return settingsWindow_; }

    // A button of the scene's group, shown at once; hideGroup plays their hide effects.
    UI::UniversalButton& addGroupButton(const std::shared_ptr<Engine::Object>& canvas, const char* name,
                                        const std::string& captionID, Engine::Vector2 anchor, Engine::Vector2 size,
                                        bool isLocalization = true);
    void hideGroup();

    // The canvas and its background, there from the scene's first frame.
    void onCreate() override;
    // Builds the scene's elements, then shows the scene.
    Engine::Async<void> startController() override;

private:
    std::string captionID_;
    bool isSettings_;
    std::vector<UI::UniversalButton*> group_;
    std::shared_ptr<Engine::Object> canvas_;
    UI::Background::Controller* backgroundController_ = nullptr;
    UI::Settings::SettingsWindow* settingsWindow_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::SceneControllers
