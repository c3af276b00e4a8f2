#pragma once

#include "meta/tournaments/BotType.h"
#include "meta/tournaments/Participant.h"

#include <array>
#include <memory>
#include <string_view>
#include <vector>

namespace Korvalin::Lumetria::Game::Managers::Tournaments {

struct BotContext;

// A simulated opponent: a short series of games on levels near the player's, spread over
// the busy hours of the language's day and credited as the server clock passes their ends.
class Bot : public Participant {
public:
    struct LevelInfo {
        int time = 0;
        int score = 0;
    };
    struct TimeInfo {
        int index = 0;
        int starting = 0;
        int duration = 0;
    };
    struct GameInfo {
        bool isDone = false;
        int time = 0;
        int score = 0;
        bool operator==(const GameInfo&) const = default;
    };
    using HourFactors = std::array<float, 24>;

    explicit Bot(BotType botType) : botType_(botType) {}

    // The opponent of a kind, with no games.
    static std::unique_ptr<Bot> make(BotType botType);
    // None for a language other than "en" and "ru".
    static const HourFactors* getHourFactors(std::string_view languageID);
    static int getWindowStartHour(const HourFactors& factors);

    bool requestBotUpdate(Player& player, const Types::DateTime& currentTime) override;
    void calcBotToEnd(Player& player) override;

    virtual int getLevelNumberOffset() = 0;
    virtual int getGamesCount() = 0;
    virtual int getCrosswordWordFindingTime() = 0;
    virtual int getCrosswordWordOpeningTime() = 0;
    virtual int getOpenedAdditionalWordsPercent() = 0;
    virtual int getAdditionalWordFindingTime() = 0;
    virtual int getAdditionalWordOpeningTime() = 0;
    virtual int getTwoStarsPercent() = 0;
    virtual int getThreeStarsPercent() = 0;

    // Plans, schedules and pre-credits the games; elapsedTime is how much of the day has
    // passed. Throws for a level missing from the counts or a language without hour factors.
    void create(int elapsedTime, const BotContext& context);
    // After a file load; the games are as read.
    void load() {}

    // 1 to 3; throws std::logic_error when the star percents exceed 100.
    int getStarsCount();
    // Credits the games due by elapsed; true when any was.
    bool processGames(int elapsed);
    // The levels of the planned games: from the player's level plus the offset, in a row,
    // random once past the last level.
    std::vector<int> planLevels(const BotContext& context);
    // An additionalWords game's score: the first ten found words and share percent of the rest.
    static int getAdditionalWordsScore(int found, int share);

    BotType getBotType() const { return botType_; }
    const std::vector<GameInfo>& getGameInfos() const { return gameInfos_; }
    void setGameInfos(std::vector<GameInfo> gameInfos) { gameInfos_ = std::move(gameInfos); }

protected:
    // A whole number from min to max, both included, from the platform's generator.
    static int draw(int min, int max);

private:
    LevelInfo planGame(int levelNumber, const BotContext& context);
    std::vector<TimeInfo> schedule(const std::vector<LevelInfo>& levels) const;

    BotType botType_;
    std::vector<GameInfo> gameInfos_;
};

} // namespace Korvalin::Lumetria::Game::Managers::Tournaments
