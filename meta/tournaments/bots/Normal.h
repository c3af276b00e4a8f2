/*
 * Describes a middling simulated player to Bot: counts and crossword times come from draw at each
 * call, additional-word times and star shares are constants.
 */
#pragma once

#include "meta/tournaments/Bot.h"

namespace Korvalin::Lumetria::Game::Managers::Tournaments::Bots {

// An average opponent.
class Normal final : public Bot {
public:
    Normal() : Bot(BotType::normal) {}

    int getLevelNumberOffset() override { return draw(-5, 5); }
    int getGamesCount() override { return draw(2, 5); }
    int getCrosswordWordFindingTime() override { return draw(15, 25); }
    int getCrosswordWordOpeningTime() override { return draw(15, 25); }
    int getOpenedAdditionalWordsPercent() override { return draw(40, 60); }
    int getAdditionalWordFindingTime() override { return 12; }
    int getAdditionalWordOpeningTime() override { return 12; }
    // The star shares are the same as Easy's, so only the other values set the two apart.
    int getTwoStarsPercent() override { return 45; }
    int getThreeStarsPercent() override { return 15; }
};

} // namespace Korvalin::Lumetria::Game::Managers::Tournaments::Bots
