#pragma once

#include <memory>
#include <vector>

namespace Engine {
class Object;
}
namespace Korvalin::Lumetria::Game::UI {
class UniversalButton;
}
namespace Korvalin::Lumetria::Game::UI::Anim {
class EmergenceAndDisappearance;
}
namespace Korvalin::Lumetria::Game::UI::Background {
class Controller;
}
namespace Korvalin::Lumetria::Game::UI::Backgrounds {
class Container;
}
namespace Korvalin::Lumetria::Game::UI::Gift {
class GiftScreen;
}
namespace Korvalin::Lumetria::Game::UI::Shop {
class ShopControlPanel;
}

namespace Korvalin::Lumetria::Game::SceneControllers {

// The "Backgrounds" scene's screen, made in code on the reference screen: the player's
// background behind the list of background packs, a top bar with the back button, the title
// and the coin panel, and the gift screen over everything.
struct BackgroundsScene {
    static constexpr const char* backButtonName = "ButtonBack";
    static constexpr const char* titleName = "Title";

    std::shared_ptr<Engine::Object> canvas;
    UI::Background::Controller* uiBackgroundController = nullptr;
    UI::Backgrounds::Container* uiContainer = nullptr;
    UI::UniversalButton* uiBackButton = nullptr;
    UI::Shop::ShopControlPanel* uiShopControlPanel = nullptr;
    UI::Gift::GiftScreen* uiGiftScreen = nullptr;
    // The title, the back button and the coin panel: they come and go together.
    std::vector<UI::Anim::EmergenceAndDisappearance*> uiEADs;

    // Builds the screen's objects under a new canvas of the scene.
    static BackgroundsScene build();
};

} // namespace Korvalin::Lumetria::Game::SceneControllers
