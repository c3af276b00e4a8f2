#pragma once

#include "ui/anim/Base.h"

namespace Korvalin::Lumetria::Game::UI::Anim {

// An animated element that is one of the animated buttons (the fold-out strip's buttons, line buttons).
class Button : public Base {
public:
    using Base::Base;
};

} // namespace Korvalin::Lumetria::Game::UI::Anim
