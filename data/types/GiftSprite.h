#pragma once

#include "data/enums/GiftType.h"

#include <memory>

namespace Engine {
class Sprite;
}

namespace Korvalin::Lumetria::Game::Types {

// The picture the gift screen shows for one kind of prize.
struct GiftSprite {
    Enums::GiftType type = Enums::GiftType::coins;
    std::shared_ptr<const Engine::Sprite> sprite;
};

} // namespace Korvalin::Lumetria::Game::Types
