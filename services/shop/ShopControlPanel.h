#pragma once

#include "ui/anim/EmergenceAndDisappearance.h"

#include <functional>

namespace Engine::UI {
class Text;
}

namespace Korvalin::Lumetria::Game::UI::Shop {

// The coin counter of the game, menu and background-change scenes. This form shows the coins;
// its shop button and free-coins mark come with the shop.
class ShopControlPanel : public Anim::EmergenceAndDisappearance {
public:
    explicit ShopControlPanel(Engine::UI::Text* uiTextCoins = nullptr, Settings settings = {});

    void setCoinsCount(int coinsCount);
    int getCoinsCount() const { return coinsCount_; }

private:
    Engine::UI::Text* uiTextCoins_;
    int coinsCount_ = 0;
};

} // namespace Korvalin::Lumetria::Game::UI::Shop
