#pragma once

namespace Korvalin::Lumetria::Game::UI::Game {
class AdditionalWordsIntermediateChest;
}

namespace Korvalin::Lumetria::Game::Types::Game {

// One intermediate chest of the hidden-words bar: where it sits on the bar (0..1 of the chest
// area), the found count that opens it, and its element while it waits on the bar. The element
// is none when the restored count had already passed the chest, or once the chest has opened.
struct IntermediateChestInfo {
    float progressBarPercent = 0.0f;
    int wordsCount = 0;
    ::Korvalin::Lumetria::Game::UI::Game::AdditionalWordsIntermediateChest* uiChest = nullptr;

    IntermediateChestInfo(float progressBarPercent_, int wordsCount_)
        : progressBarPercent(progressBarPercent_), wordsCount(wordsCount_) {}
};

} // namespace Korvalin::Lumetria::Game::Types::Game
