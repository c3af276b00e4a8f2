/*
 * Answers Bot's questions about one simulated player: the ranges are drawn again at each call,
 * while the additional-word times and star shares are fixed.
 */
#pragma once

#include "meta/tournaments/Bot.h"

namespace Korvalin::Lumetria::Game::Managers::Tournaments::Bots {

// The weakest opponent: few, slow games.
class Easy final : public Bot {
public:
    Easy() : Bot(BotType::easy) {}

    int getLevelNumberOffset() override { return draw(-5, 5); }
    int getGamesCount() override { return draw(1, 3); }
    int getCrosswordWordFindingTime() override { return draw(20, 30); }
    int getCrosswordWordOpeningTime() override { return draw(20, 30); }
    // Two calls can differ, so code that needs one value twice has to keep the first answer.
    int getOpenedAdditionalWordsPercent() override { return draw(30, 50); }
    int getAdditionalWordFindingTime() override { return 15; }
    int getAdditionalWordOpeningTime() override { return 15; }
    int getTwoStarsPercent() override { return 45; }
    int getThreeStarsPercent() override { return 15; }
};

} // namespace Korvalin::Lumetria::Game::Managers::Tournaments::Bots
