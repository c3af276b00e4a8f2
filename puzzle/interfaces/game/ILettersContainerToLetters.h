#pragma once

namespace Korvalin::Lumetria::Game::Interfaces::Game {

// The rotating container tells the ring that its turn is done.
class ILettersContainerToLetters {
public:
    virtual ~ILettersContainerToLetters() = default;
    virtual void onRotationCompleted() = 0;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::Game
