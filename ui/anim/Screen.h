#pragma once

#include "ui/anim/Base.h"

namespace Korvalin::Lumetria::Game::UI::Anim {

// An animated element that is one of the full-screen layers.
class Screen : public Base {
public:
    using Base::Base;
};

} // namespace Korvalin::Lumetria::Game::UI::Anim
