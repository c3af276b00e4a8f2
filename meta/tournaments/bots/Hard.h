/*
 * Gives Bot the settings of one simulated player, some drawn from a range at each call and some
 * constant, lying between those of Normal and Expert.
 */
#pragma once

#include "meta/tournaments/Bot.h"

namespace Korvalin::Lumetria::Game::Managers::Tournaments::Bots {

// A strong opponent: many quick games, more stars.
class Hard final : public Bot {
public:
    Hard() : Bot(BotType::hard) {}

    int getLevelNumberOffset() override { return draw(-5, 5); }
    int getGamesCount() override { return draw(4, 7); }
    int getCrosswordWordFindingTime() override { return draw(12, 21); }
    int getCrosswordWordOpeningTime() override { return draw(12, 21); }
    int getOpenedAdditionalWordsPercent() override { return draw(60, 80); }
    int getAdditionalWordFindingTime() override { return 10; }
    int getAdditionalWordOpeningTime() override { return 10; }
    // The two star shares equal Expert's; the difference from it lies in games, times and
    // additional words.
    int getTwoStarsPercent() override { return 50; }
    int getThreeStarsPercent() override { return 30; }
};

} // namespace Korvalin::Lumetria::Game::Managers::Tournaments::Bots
