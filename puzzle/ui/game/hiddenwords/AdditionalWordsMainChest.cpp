/*
 * Returns the main chest to its saved place after its gift is reported, provided it is still alive
 * once the handler has run.
 */
#include "puzzle/ui/game/hiddenwords/AdditionalWordsMainChest.h"

namespace Korvalin::Lumetria::Game::UI::Game {

void AdditionalWordsMainChest::init() { setScale(getFittingScale()); }

void AdditionalWordsMainChest::onPrizeJumpEnded() {
    reportGift();
    if (!checkAlive("doAnimCompleteProgress")) return;
    setGlobalPos(getSavedPos());
    playIdle();
}

} // namespace Korvalin::Lumetria::Game::UI::Game
