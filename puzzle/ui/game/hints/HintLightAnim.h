#pragma once

#include "puzzle/ui/game/hints/HintCellAnim.h"

namespace Korvalin::Lumetria::Game::UI::Game {

// The light hint over the cell it opens, on the skeleton "Skeletons/HintLight".
class HintLightAnim final : public HintCellAnim {
public:
    static constexpr const char* skeletonPath = "Skeletons/HintLight";

    using HintCellAnim::HintCellAnim;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
