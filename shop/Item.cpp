/*
 * Gives a shop tile its scale effect, named by itemName, and on removal destroys it before telling
 * the handler.
 */
#include "shop/Item.h"

namespace Korvalin::Lumetria::Game::UI::Shop {

namespace {

Anim::EmergenceAndDisappearance::Effect popEffect() {
    Anim::EmergenceAndDisappearance::Effect effect;
    effect.emergenceAndDisappearanceName = Item::itemName;
    effect.emergenceAndDisappearanceAnimType = Enums::UI::Anim::EmergenceAndDisappearanceAnimType::scale;
    return effect;
}

} // namespace

Item::Item(Settings settings) : EmergenceAndDisappearance(popEffect(), std::move(settings)) {}

void Item::remove() {
    if (!checkAlive("remove")) return;
    // Called from a copy: the handler may set another.
    RemoveEvent removed = removeEvent_;
    destroy(true);
    // Runs last: destroy has already been called on the tile the handler gets.
    if (removed) removed(*this);
}

} // namespace Korvalin::Lumetria::Game::UI::Shop
