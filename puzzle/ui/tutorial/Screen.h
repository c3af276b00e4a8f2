#pragma once

#include "ui/lesson/Screen.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial {

class Hand;

// The game scene's tutorial layer over everything, with the hand that demonstrates words on
// the ring.
class Screen final : public Lesson::Screen {
public:
    struct Parts : Lesson::Screen::Parts {
        Hand* uiHand = nullptr;
    };

    explicit Screen(Parts parts) : Lesson::Screen(parts), uiHand_(parts.uiHand) {}

    Hand* getHand() const { return uiHand_; }

private:
    Hand* uiHand_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::UI::Tutorial
