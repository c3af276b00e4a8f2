/*
 * Feeds Bot nearly constant answers, one game with every time equal to 1, so that its play is
 * short and mostly predictable.
 */
#pragma once

#include "meta/tournaments/Bot.h"

namespace Korvalin::Lumetria::Game::Managers::Tournaments::Bots {

// Only ever read from a file: the system never creates one.
class Test final : public Bot {
public:
    Test() : Bot(BotType::test) {}

    int getLevelNumberOffset() override { return 0; }
    int getGamesCount() override { return 1; }
    int getCrosswordWordFindingTime() override { return 1; }
    int getCrosswordWordOpeningTime() override { return 1; }
    // The one drawn value here, over the whole percent range; repeated calls may therefore
    // disagree, unlike the other answers.
    int getOpenedAdditionalWordsPercent() override { return draw(0, 100); }
    int getAdditionalWordFindingTime() override { return 1; }
    int getAdditionalWordOpeningTime() override { return 1; }
    int getTwoStarsPercent() override { return 30; }
    int getThreeStarsPercent() override { return 20; }
};

} // namespace Korvalin::Lumetria::Game::Managers::Tournaments::Bots
