/*
 * Keeps the coin count and writes it as text on the counter; the number is stored even without a
 * text widget, so getCoinsCount still answers.
 */
#include "services/shop/ShopControlPanel.h"

#include "engine/ui/Text.h"

#include <string>

namespace Korvalin::Lumetria::Game::UI::Shop {

ShopControlPanel::ShopControlPanel(Engine::UI::Text* uiTextCoins, Settings settings)
    : EmergenceAndDisappearance(Effect{shopControlPanelName}, std::move(settings)), uiTextCoins_(uiTextCoins) {}

void ShopControlPanel::setCoinsCount(int coinsCount) {
    coinsCount_ = coinsCount;
    if (uiTextCoins_) uiTextCoins_->setText(std::to_string(coinsCount));
}

} // namespace Korvalin::Lumetria::Game::UI::Shop
