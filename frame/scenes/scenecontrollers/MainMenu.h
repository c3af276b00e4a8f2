#pragma once

#include "frame/scenes/scenecontrollers/Placeholder.h"

namespace Engine::Audio {
class Clip;
}
namespace Korvalin::Lumetria::Game::UI::BattlePass {
class BattlePassScreen;
}
namespace Korvalin::Lumetria::Game::UI::Gift {
class GiftScreen;
}

namespace Korvalin::Lumetria::Game::SceneControllers {

// The MainMenu scene's controller until its screens are built: the menu's title over the
// scene background with its music, Play to the player's level, the settings window, a
// developer button that shows the gift screen with two test prizes and, from the fourth level
// on, the background packs. The battle-pass screen stands closed in it. A language change
// reloads the menu in the new language's progress.
class MainMenu : public Placeholder {
public:
    static constexpr float sceneChangeDelay = 0.25f;
    // The background packs open above this level.
    static constexpr int backgroundsFromLevel = 3;

    MainMenu() : Placeholder("mainMenu.title", true) {}

    UI::Gift::GiftScreen* getGiftScreen() const { return giftScreen_; }
    UI::UniversalButton* getPlayButton() const { return playButton_; }
    // None below the fourth level.
    UI::UniversalButton* getBackgroundButton() const { return backgroundButton_; }
    UI::BattlePass::BattlePassScreen* getBattlePassScreen() const { return battlePassScreen_; }

    // "Level" alone once every level is passed, else "Level 12".
    static std::string getPlayCaption(const std::string& levelText, int levelNumber, bool isLevelsPassed);

protected:
    void onElementsBuilt(const std::shared_ptr<Engine::Object>& canvas) override;
    void onOverlaysBuilt(const std::shared_ptr<Engine::Object>& canvas) override;

private:
    Engine::Async<void> onButtonPlayClicked();
    Engine::Async<void> onLanguageChanged();
    Engine::Async<void> onButtonBackgroundsClicked();
    // False once the scene is on its way out: one scene change a visit.
    bool beginSceneChange();

    UI::UniversalButton* playButton_ = nullptr;
    UI::UniversalButton* backgroundButton_ = nullptr;
    UI::BattlePass::BattlePassScreen* battlePassScreen_ = nullptr;
    UI::Gift::GiftScreen* giftScreen_ = nullptr;
    std::shared_ptr<const Engine::Audio::Clip> music_;
    bool isLeaving_ = false;
};

} // namespace Korvalin::Lumetria::Game::SceneControllers
