#pragma once

#include "puzzle/ui/game/hints/HintCellAnim.h"

namespace Korvalin::Lumetria::Game::UI::Game {

// The hammer hint over the cell it opens, on the skeleton "Skeletons/HintHammer".
class HintHammerAnim final : public HintCellAnim {
public:
    static constexpr const char* skeletonPath = "Skeletons/HintHammer";

    using HintCellAnim::HintCellAnim;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
