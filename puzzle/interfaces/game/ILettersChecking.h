#pragma once

#include "common/LetterString.h"

namespace Korvalin::Lumetria::Game::Interfaces::Game {

// Receives the ring's finished word and answers synchronously with exactly one of the ring's
// doNotEnoughLetters, doJustOpened, doAlreadyOpen or doNotFound.
class ILettersChecking {
public:
    virtual ~ILettersChecking() = default;
    virtual void check(const Common::LetterString& letters) = 0;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::Game
