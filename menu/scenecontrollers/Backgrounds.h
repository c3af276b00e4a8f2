#pragma once

#include "engine/core/Async.h"
#include "frame/base/scenecontrollers/Base.h"
#include "menu/scenecontrollers/BackgroundsScene.h"

namespace Korvalin::Lumetria::Game::SceneControllers {

// The "Backgrounds" scene. From the menu the player browses the background packs and goes back.
// After a level that finished a background block, the block's gift chest opens and shows the
// gift the victory paid, the next background slides in, the catalogue moves on and the scene
// goes on to the menu, the back button off all the while. It saves nothing: the gift was paid
// and saved by the level, and the catalogue's place follows from the highest level.
class Backgrounds final : public Base {
public:
    static constexpr float sceneChangeDelay = 0.25f;

    explicit Backgrounds(BackgroundsScene scene) : scene_(std::move(scene)) {}

    const BackgroundsScene& getScene() const { return scene_; }
    // A gift is on its way: its chest, its screen or the background change.
    bool getIsChangingBackground() const { return isChangingBackground_; }
    bool getIsLeaving() const { return isLeaving_; }
    // Scene changes asked for; one at most.
    int getSceneChangesCount() const { return sceneChangesCount_; }

    // The coin panel's shop button is locked here: the click does nothing.
    void onShopClicked() {}

protected:
    void onCreate() override;
    Engine::Async<void> startController() override;
    void onSceneShown() override;

private:
    Engine::Async<void> onSceneShownAsync();
    Engine::Async<void> onButtonBackClicked();
    void onChestJumpEnded();
    void onGiftWindowClosed();
    Engine::Async<void> changeBackground();
    Engine::Async<void> onChangeBackgroundEnded();
    void hideElements();

    BackgroundsScene scene_;
    bool isChangingBackground_ = false;
    bool isLeaving_ = false;
    int sceneChangesCount_ = 0;
};

} // namespace Korvalin::Lumetria::Game::SceneControllers
