#pragma once

#include "data/enums/victory/PrizeType.h"

#include <memory>

namespace Engine {
class Sprite;
}

namespace Korvalin::Lumetria::Game::Types::Victory {

// The tile icon the victory scene shows for one kind of prize.
struct PrizeSprite {
    Enums::Victory::PrizeType type = Enums::Victory::PrizeType::coins;
    std::shared_ptr<const Engine::Sprite> sprite;
};

} // namespace Korvalin::Lumetria::Game::Types::Victory
