#pragma once

#include "frame/scenes/scenecontrollers/Placeholder.h"

namespace Engine::Audio {
class Clip;
}
namespace Korvalin::Lumetria::Game::UI::Gift {
class GiftScreen;
}

namespace Korvalin::Lumetria::Game::SceneControllers {

// The MainMenu scene's controller until its screens are built: the menu's title over the
// scene background with its music, Play to the player's level, the settings window, and two
// developer buttons that show the gift screen with two test prizes and play a background
// change. A language change reloads the menu in the new language's progress.
class MainMenu : public Placeholder {
public:
    static constexpr float sceneChangeDelay = 0.25f;

    MainMenu() : Placeholder("mainMenu.title", true) {}

    UI::Gift::GiftScreen* getGiftScreen() const { return giftScreen_; }
    UI::UniversalButton* getPlayButton() const { return playButton_; }

    // "Level" alone once every level is passed, else "Level 12".
    static std::string getPlayCaption(const std::string& levelText, int levelNumber, bool isLevelsPassed);

protected:
    void onElementsBuilt(const std::shared_ptr<Engine::Object>& canvas) override;
    void onOverlaysBuilt(const std::shared_ptr<Engine::Object>& canvas) override;

private:
    Engine::Async<void> onButtonPlayClicked();
    Engine::Async<void> onLanguageChanged();
    Engine::Async<void> playBackgroundChangeAsync();
    // False once the scene is on its way out: one scene change a visit.
    bool beginSceneChange();

    UI::UniversalButton* playButton_ = nullptr;
    UI::Gift::GiftScreen* giftScreen_ = nullptr;
    std::shared_ptr<const Engine::Audio::Clip> music_;
    bool isLeaving_ = false;
};

} // namespace Korvalin::Lumetria::Game::SceneControllers
