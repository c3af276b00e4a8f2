#pragma once

#include "ui/DarknessScreen.h"

#include <memory>

namespace Engine {
class Object;
}
namespace Korvalin::Lumetria::Game::UI::Game {
class AdditionalWordsButton;
class AdditionalWordsWindow;
} // namespace Korvalin::Lumetria::Game::UI::Game
namespace Korvalin::Lumetria::Game::UI::Gift {
class GiftScreen;
}

namespace Korvalin::Lumetria::Game::SceneControllers {

// The game scene's hidden words: the "+" button beside the ring, the dimming layer, the
// window with its bar and chests, and the gift screen the chests pay through, drawn over all.
class GameSceneAdditionalWords final {
public:
    static constexpr float buttonSide = 120.0f;
    static constexpr float windowWidth = 900.0f;
    static constexpr float windowHeight = 1180.0f;

    // The button goes under the canvas now; the layers above the play area come with
    // buildLayers, after the rest of the screen.
    static GameSceneAdditionalWords build(const std::shared_ptr<Engine::Object>& canvas);
    void buildLayers(const std::shared_ptr<Engine::Object>& canvas);

    void initElements();

    UI::Game::AdditionalWordsButton* getButton() const { return button_; }
    UI::Game::AdditionalWordsWindow* getWindow() const { return window_; }
    UI::DarknessScreen* getDarknessScreen() const { return darknessScreen_; }
    UI::Gift::GiftScreen* getGiftScreen() const { return giftScreen_; }

private:
    UI::Game::AdditionalWordsButton* button_ = nullptr;
    UI::Game::AdditionalWordsWindow* window_ = nullptr;
    UI::DarknessScreen* darknessScreen_ = nullptr;
    UI::Gift::GiftScreen* giftScreen_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::SceneControllers
