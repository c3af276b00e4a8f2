#pragma once

#include "ui/anim/Screen.h"

namespace Korvalin::Lumetria::Game::UI::Lesson {

// The frame drawn around a highlighted lesson element; made from the screen's template.
class Frame final : public Anim::Screen {
public:
    using Anim::Screen::Screen;

    void init();
};

} // namespace Korvalin::Lumetria::Game::UI::Lesson
