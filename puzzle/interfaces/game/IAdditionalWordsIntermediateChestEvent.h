#pragma once

namespace Korvalin::Lumetria::Game::Interfaces::Game {

// An intermediate chest of the hidden-words bar has finished its jump and wants its gift shown.
class IAdditionalWordsIntermediateChestEvent {
public:
    virtual ~IAdditionalWordsIntermediateChestEvent() = default;
    virtual void onGift() = 0;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::Game
