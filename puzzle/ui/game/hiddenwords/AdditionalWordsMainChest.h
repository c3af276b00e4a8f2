#pragma once

#include "puzzle/ui/game/hiddenwords/AdditionalWordsChest.h"

namespace Korvalin::Lumetria::Game::UI::Game {

// The chest at the end of the hidden-words bar: it nods at every bar update and, once every
// hidden word is found, opens, jumps to the middle of the screen, asks for its gift and comes
// back to its place.
class AdditionalWordsMainChest final : public AdditionalWordsChest {
public:
    static constexpr const char* skeletonPath = "Skeletons/ChestMain";

    explicit AdditionalWordsMainChest(Engine::Anim::SkeletonAnimation* uiSkeleton = nullptr, Settings settings = {})
        : AdditionalWordsChest(uiSkeleton, std::move(settings)) {}

    void init();

protected:
    void onPrizeJumpEnded() override;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
