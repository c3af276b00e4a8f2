#pragma once

#include "frame/scenecontrollers/Base.h"

#include <memory>
#include <string>

namespace Engine {
class Object;
}
namespace Korvalin::Lumetria::Game::UI::Background {
class Controller;
}
namespace Korvalin::Lumetria::Game::UI::Settings {
class SettingsWindow;
}

namespace Korvalin::Lumetria::Game::SceneControllers {

// A scene whose screens are not built yet: its controller shows the scene's name as a caption
// on a plain background, so a run can be seen to have reached it.
class Placeholder : public Base {
public:
    const std::string& getCaption() const { return caption_; }

protected:
    // With the shared screens, the player's current background picture is behind the caption,
    // and a settings button opens the settings window on the scene's window stack.
    explicit Placeholder(std::string caption, bool isSharedScreens = false)
        : caption_(std::move(caption)), isSharedScreens_(isSharedScreens) {}
    // After the shared screens are built, before the scene is shown.
    virtual void onSharedScreensBuilt(const std::shared_ptr<Engine::Object>& canvas) { (void)canvas; }

    UI::Background::Controller* getBackgroundController() const { return backgroundController_; }
    UI::Settings::SettingsWindow* getSettingsWindow() const { return settingsWindow_; }

    // Builds the caption's canvas in the scene, then shows the scene.
    Engine::Async<void> startController() override;

private:
    std::string caption_;
    bool isSharedScreens_;
    UI::Background::Controller* backgroundController_ = nullptr;
    UI::Settings::SettingsWindow* settingsWindow_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::SceneControllers
