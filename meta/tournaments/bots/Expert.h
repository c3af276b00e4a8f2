/*
 * Supplies the numbers Bot asks for, with the most games and the shortest times of the bots here;
 * part is drawn at each call, part is constant.
 */
#pragma once

#include "meta/tournaments/Bot.h"

namespace Korvalin::Lumetria::Game::Managers::Tournaments::Bots {

// The strongest opponent.
class Expert final : public Bot {
public:
    Expert() : Bot(BotType::expert) {}

    int getLevelNumberOffset() override { return draw(-5, 5); }
    int getGamesCount() override { return draw(5, 8); }
    int getCrosswordWordFindingTime() override { return draw(10, 18); }
    int getCrosswordWordOpeningTime() override { return draw(10, 18); }
    int getOpenedAdditionalWordsPercent() override { return draw(70, 100); }
    int getAdditionalWordFindingTime() override { return 8; }
    int getAdditionalWordOpeningTime() override { return 8; }
    // This share and the next add up to 80, so both fit within 100 percent.
    int getTwoStarsPercent() override { return 50; }
    int getThreeStarsPercent() override { return 30; }
};

} // namespace Korvalin::Lumetria::Game::Managers::Tournaments::Bots
