#pragma once

namespace Korvalin::Lumetria::Game::Interfaces::Game {

// The clicks of the offer's buttons block, passed to its window.
class IAcquisitionAdditionalWordsButtonsEvent {
public:
    virtual ~IAcquisitionAdditionalWordsButtonsEvent() = default;
    virtual void onButtonBuyClicked(int cost) = 0;
    virtual void onButtonAdvertisingClicked() = 0;
    virtual void onButtonNextClicked() = 0;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::Game
