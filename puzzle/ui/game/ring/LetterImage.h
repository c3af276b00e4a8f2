#pragma once

#include "engine/core/Component.h"

namespace Korvalin::Lumetria::Game::UI::Game {

class Letter;

// Sits on a letter's circle so that a drag can tell which letter the pointer is over.
class LetterImage : public Engine::Component {
public:
    explicit LetterImage(Letter* uiLetter = nullptr) : uiLetter_(uiLetter) {}

    Letter* getUILetter() const { return uiLetter_; }
    void setUILetter(Letter* uiLetter) { uiLetter_ = uiLetter; }

private:
    Letter* uiLetter_;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
