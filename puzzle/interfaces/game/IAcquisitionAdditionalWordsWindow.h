#pragma once

namespace Korvalin::Lumetria::Game::Interfaces::Game {

// What the end-of-level offer of the unfound hidden words asks of the game scene once it has
// hidden: coins from the shop, a rewarded advertisement, or going on to the victory scene.
class IAcquisitionAdditionalWordsWindow {
public:
    virtual ~IAcquisitionAdditionalWordsWindow() = default;
    // The coins did not cover the price: the shop opens and the offer comes back after it.
    virtual void requiestCoins(int count) = 0;
    // The rewarded advertisement of the offer; the offer comes back after it.
    virtual void advertising() = 0;
    // On to the victory scene, counting every hidden word when isAllWordsOpened.
    virtual void exit(bool isAllWordsOpened) = 0;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::Game
