#pragma once

#include "common/LetterString.h"

namespace Korvalin::Lumetria::Game::Interfaces::Game {

// The finished selection of the ring, to be judged; answered synchronously with one of the
// ring's result operations.
class ILettersChecking {
public:
    virtual void check(const Common::LetterString& letters) = 0;

protected:
    ILettersChecking() = default;
    ILettersChecking(const ILettersChecking&) = default;
    ILettersChecking& operator=(const ILettersChecking&) = default;
    virtual ~ILettersChecking() = default;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::Game
