#pragma once

#include "ui/anim/Screen.h"

namespace Korvalin::Lumetria::Game::UI::Background {

// The dark frame over the background: one image, shown and hidden by its "Show" and "Hide".
class Vignette final : public Anim::Screen {
public:
    using Screen::Screen;
};

} // namespace Korvalin::Lumetria::Game::UI::Background
