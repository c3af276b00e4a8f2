#pragma once

#include "frame/scenecontrollers/Placeholder.h"

namespace Korvalin::Lumetria::Game::UI::Gift {
class GiftScreen;
}

namespace Korvalin::Lumetria::Game::SceneControllers {

// The MainMenu scene's controller until its screens are built: the scene's name as a caption
// over the scene background, the settings window, and two developer buttons that show the
// gift screen with two test prizes and play a background change.
class MainMenu : public Placeholder {
public:
    MainMenu() : Placeholder("MainMenu", true) {}

    UI::Gift::GiftScreen* getGiftScreen() const { return giftScreen_; }

protected:
    void onSharedScreensBuilt(const std::shared_ptr<Engine::Object>& canvas) override;

private:
    Engine::Async<void> playBackgroundChangeAsync();

    UI::Gift::GiftScreen* giftScreen_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::SceneControllers
