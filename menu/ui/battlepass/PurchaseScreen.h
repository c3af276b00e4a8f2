#pragma once

#include "ui/anim/Screen.h"

namespace Engine::UI {
class Image;
class Text;
} // namespace Engine::UI
namespace Korvalin::Lumetria::Game::UI {
class UniversalButton;
}

namespace Korvalin::Lumetria::Game::UI::BattlePass {

// The layer that would sell the battle pass: its name, icon, description, price and buy
// button. Nothing is sold yet, so nothing opens it and its button stays off.
class PurchaseScreen final : public Anim::Screen {
public:
    struct Parts {
        Engine::UI::Text* uiNameText = nullptr;
        Engine::UI::Image* uiPassIconImage = nullptr;
        Engine::UI::Text* uiDescriptionText = nullptr;
        UniversalButton* uiBuyButton = nullptr;
        Engine::UI::Text* uiCostText = nullptr;
    };

    PurchaseScreen(Parts parts, Settings settings) : Screen(std::move(settings)), parts_(parts) {}

    const Parts& getParts() const { return parts_; }

private:
    Parts parts_;
};

} // namespace Korvalin::Lumetria::Game::UI::BattlePass
