#pragma once

#include <array>
#include <memory>

namespace Engine {
class Object;
}

namespace Korvalin::Lumetria::Game::UI::Shop {

class ShopControlPanel;
class ShopScreen;

// Builds the shop's scene objects in code for every scene that has a shop: the coin panel with
// its shop button and free-coins mark, and the shop layer with its caption, the notes on why it
// opened and on the store, list, tile templates, pictures, back button, own panel and banner.
class ShopBuilder final {
public:
    ShopBuilder() = delete;

    static constexpr const char* shopControlPanelObjectName = "ShopControlPanel";
    static constexpr const char* shopButtonName = "ButtonShop";
    static constexpr const char* exclamationMarkName = "ExclamationMark";
    static constexpr const char* shopScreenName = "ShopScreen";
    static constexpr const char* shopBackButtonName = "ButtonBack";
    static constexpr const char* storeUnavailableName = "StoreUnavailable";
    static constexpr const char* openingNoteName = "OpeningNote";
    static constexpr const char* viewportName = "Viewport";
    static constexpr const char* contentName = "Content";
    static constexpr const char* buyButtonName = "ButtonBuy";
    static constexpr const char* showButtonName = "ButtonShow";

    // The pictures, drawn from tools/content/svg by svgsprites.py.
    static constexpr std::array<const char*, 6> bundleIconPaths{
        "Sprites/Shop/Bundle1", "Sprites/Shop/Bundle2", "Sprites/Shop/Bundle3",
        "Sprites/Shop/Bundle4", "Sprites/Shop/Bundle5", "Sprites/Shop/Bundle6",
    };
    static constexpr const char* tilePlatePath = "Sprites/Shop/Tile";
    static constexpr const char* passPlatePath = "Sprites/Shop/PassPlate";
    static constexpr const char* advertisementPicturePath = "Sprites/Shop/Advertisement";
    static constexpr const char* advertisementIconPath = "Sprites/Shop/WatchAdIcon";
    static constexpr const char* advertisementOffIconPath = "Sprites/UI/Icons/VideoOff";
    static constexpr const char* passCurrencyPath = "Sprites/Shop/PassCurrency";
    static constexpr const char* chestIconPath = "Sprites/Shop/Chest";

    // The panel at the top right of parent.
    static ShopControlPanel* buildControlPanel(const std::shared_ptr<Engine::Object>& parent);
    // The screen, closed, filling the canvas.
    static ShopScreen* buildScreen(const std::shared_ptr<Engine::Object>& canvas);
};

} // namespace Korvalin::Lumetria::Game::UI::Shop
