#pragma once

#include "ui/anim/Panel.h"

namespace Korvalin::Lumetria::Game::UI::BattlePass {

// The tick over a free reward already taken.
class ReceiveIndicator final : public Anim::Panel {
public:
    using Panel::Panel;
};

} // namespace Korvalin::Lumetria::Game::UI::BattlePass
