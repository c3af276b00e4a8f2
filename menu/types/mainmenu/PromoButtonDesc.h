#pragma once

#include <string>

namespace Korvalin::Lumetria::Game::UI::MainMenu {
class PromoButton;
}

namespace Korvalin::Lumetria::Game::Types::MainMenu {

// A promo button of the menu under the name its scene gives it.
struct PromoButtonDesc {
    std::string name;
    Game::UI::MainMenu::PromoButton* uiButton = nullptr;
};

} // namespace Korvalin::Lumetria::Game::Types::MainMenu
