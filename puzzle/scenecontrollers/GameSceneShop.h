#pragma once

#include <memory>

namespace Engine {
class Object;
}
namespace Korvalin::Lumetria::Game::UI::Shop {
class ShopControlPanel;
class ShopScreen;
} // namespace Korvalin::Lumetria::Game::UI::Shop

namespace Korvalin::Lumetria::Game::SceneControllers {

// The game scene's shop: the coin panel of the top bar with its shop button and free-coins
// mark, and the shop screen over the scene with a panel of its own in the same place.
class GameSceneShop final {
public:
    static constexpr const char* shopControlPanelObjectName = "ShopControlPanel";
    static constexpr const char* shopButtonName = "ButtonShop";
    static constexpr const char* exclamationMarkName = "ExclamationMark";
    static constexpr const char* shopScreenName = "ShopScreen";
    static constexpr const char* shopBackButtonName = "ButtonBack";

    // The panel at the top right of parent.
    static UI::Shop::ShopControlPanel* buildControlPanel(const std::shared_ptr<Engine::Object>& parent);
    // The screen, closed, filling the canvas.
    static UI::Shop::ShopScreen* buildScreen(const std::shared_ptr<Engine::Object>& canvas);
};

} // namespace Korvalin::Lumetria::Game::SceneControllers
