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
    // From the window's top: the emblem, the title, the chests over the bar, the bar, the line
    // under it; the list below them holds five lines at most and the window ends under it.
    static constexpr float titleTop = 200.0f;
    static constexpr float titleHeight = 90.0f;
    static constexpr float barTop = 390.0f;
    static constexpr float barHeight = 70.0f;
    static constexpr float description2Top = 490.0f;
    static constexpr float description2Height = 70.0f;
    static constexpr float wordsTop = 590.0f;
    static constexpr float wordsMaxHeight = 560.0f;
    static constexpr float bottomMargin = 50.0f;
    static constexpr float windowHeight = wordsTop + wordsMaxHeight + bottomMargin;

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
