#pragma once

#include "ui/PrizeChest.h"

namespace Korvalin::Lumetria::Game::UI::Game {

// A chest of the hidden-words bar: it nods at a bar update and, for its prize, opens, jumps
// to the middle of the screen and reports its gift to the one handler set for it.
class AdditionalWordsChest : public PrizeChest {
public:
    static constexpr float screenWidthPart = 0.14f;

    // Fills its parent.
    void setupPos();
    void doAnimUpdateProgress() { playProgress("OnExtraCollect"); }

protected:
    AdditionalWordsChest(Engine::Anim::SkeletonAnimation* uiSkeleton, Settings settings) : PrizeChest(uiSkeleton, std::move(settings)) {}

    // The scale that shows the skeleton at screenWidthPart of the screen's width.
    float getFittingScale() const;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
