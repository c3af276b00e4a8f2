/*
 * Stores and returns shared sprites by slot in a fixed array; the range check comes before the
 * cast to an unsigned index, so a negative index cannot wrap round.
 */
#include "data/backgrounds/LoadedPack.h"

namespace Korvalin::Lumetria::Game::Managers::Backgrounds {

void LoadedPack::setMiniBackgroundSprite(int index, Sprite sprite) {
    if (index < 0 || index >= backgroundsCount) return;
    miniBackgroundSprites_[static_cast<std::size_t>(index)] = std::move(sprite);
}

LoadedPack::Sprite LoadedPack::getMiniBackgroundSprite(int index) const {
    if (index < 0 || index >= backgroundsCount) return nullptr;
    return miniBackgroundSprites_[static_cast<std::size_t>(index)];
}

} // namespace Korvalin::Lumetria::Game::Managers::Backgrounds
