#pragma once

#include "engine/core/Object.h"
#include "puzzle/scenecontrollers/GameBoard.h"
#include "ui/DarknessScreen.h"

#include <memory>

namespace Korvalin::Lumetria::Game::UI::Game {
class CrosswordCell;
}
namespace Korvalin::Lumetria::Game::UI::Tutorial {
class HintWindow;
}

namespace Korvalin::Lumetria::Game::SceneControllers {

// What the hints put on the game screen besides their buttons: the hammer's layer that takes
// the taps under the grid and its shade just under the hammer's button, the hammer's text
// window, and the container on top in which the light, hammer and zipper animations fly and play.
class GameSceneHintLayer final {
public:
    static constexpr const char* darknessScreenName = "DarknessScreenHintHammer";
    static constexpr const char* shadeName = "ShadeHintHammer";
    static constexpr const char* hintWindowName = "HintWindow";
    static constexpr const char* animationsContainerName = "HintAnimations";
    static constexpr float hintWindowWidth = 1000.0f;
    static constexpr float hintWindowFontSize = 40.0f;
    static constexpr float hintWindowTopMargin = 20.0f;

    // Makes the layer under the canvas: the tap layer just below the object gridObject, the
    // shade just below the hammer's button, the window and the container above everything made
    // so far, so build it last.
    static GameSceneHintLayer build(const std::shared_ptr<Engine::Object>& canvas, Engine::Object& gridObject,
                                    Engine::Object& hammerButtonObject);

    UI::DarknessScreen* getDarknessScreen() const { return darknessScreen_; }
    UI::Tutorial::HintWindow* getHintWindow() const { return hintWindow_; }
    const std::shared_ptr<Engine::Object>& getAnimationsContainer() const { return animationsContainer_; }
    std::shared_ptr<Engine::Object> makeAnimation(GameBoard::HintAnimationType type, UI::Game::CrosswordCell& uiCell,
                                                  int positionIndex) const;

private:
    UI::DarknessScreen* darknessScreen_ = nullptr;
    UI::Tutorial::HintWindow* hintWindow_ = nullptr;
    std::shared_ptr<Engine::Object> hintWindowObject_;
    std::shared_ptr<Engine::Object> animationsContainer_;
};

} // namespace Korvalin::Lumetria::Game::SceneControllers
