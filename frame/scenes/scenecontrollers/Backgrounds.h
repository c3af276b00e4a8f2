#pragma once

#include "frame/scenes/scenecontrollers/Placeholder.h"

namespace Korvalin::Lumetria::Game::SceneControllers {

// The Backgrounds scene's controller until its packs screen is built: the title over the
// current background. After a level that finished a background block, the next background
// slides in, the catalogue moves on and the scene goes on to the main menu; otherwise the
// back button leads there.
class Backgrounds : public Placeholder {
public:
    static constexpr float sceneChangeDelay = 0.25f;

    Backgrounds() : Placeholder("backgrounds.title", false) {}

    UI::UniversalButton* getBackButton() const { return backButton_; }

protected:
    void onElementsBuilt(const std::shared_ptr<Engine::Object>& canvas) override;
    void onSceneShown() override;

private:
    Engine::Async<void> onButtonBackClicked();
    Engine::Async<void> changeBackgroundAsync();
    Engine::Async<void> onChangeBackgroundEnded();

    UI::UniversalButton* backButton_ = nullptr;
    bool isLeaving_ = false;
};

} // namespace Korvalin::Lumetria::Game::SceneControllers
