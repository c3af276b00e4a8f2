#pragma once

#include "engine/resources/Sprite.h"

#include <array>
#include <memory>

namespace Korvalin::Lumetria::Game::Managers::Backgrounds {

// The small pictures of one pack's five backgrounds, preloaded for the backgrounds screen.
// A slot stays empty when its picture is missing.
class LoadedPack {
public:
    static constexpr int backgroundsCount = 5;
    using Sprite = std::shared_ptr<const Engine::Sprite>;

    LoadedPack() = default;

    // Indices 0 to 4; any other index is ignored (set) or gives none (get).
    void setMiniBackgroundSprite(int index, Sprite sprite);
    Sprite getMiniBackgroundSprite(int index) const;

private:
    std::array<Sprite, backgroundsCount> miniBackgroundSprites_;
};

} // namespace Korvalin::Lumetria::Game::Managers::Backgrounds
