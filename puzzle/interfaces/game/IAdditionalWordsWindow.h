#pragma once

namespace Korvalin::Lumetria::Game::Interfaces::Game {

// What the hidden-words window tells the game scene: it has started hiding, after a showing
// that the game started by itself (isAuto) or that the player asked for.
class IAdditionalWordsWindow {
public:
    virtual ~IAdditionalWordsWindow() = default;
    virtual void onWindowHide(bool isAuto) = 0;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::Game
