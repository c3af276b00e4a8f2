#pragma once

#include "ui/anim/Screen.h"

namespace Korvalin::Lumetria::Game::UI::Lesson {

// A lesson screen's darkening layer, shown and hidden with its animations.
class DarkPanel final : public Anim::Screen {
public:
    using Anim::Screen::Screen;

    void onCreate() override;
};

} // namespace Korvalin::Lumetria::Game::UI::Lesson
