/*
 * Plays a bot's tournament day by planning it in advance and paying out the scores as time passes.
 * create picks the levels, gives each a playing time and a score, lays the games in the active
 * hours of the bot's language and stores them in gameInfos_. processGames then credits the games
 * that are due, for create itself, for requestBotUpdate and for calcBotToEnd. Times in gameInfos_
 * are seconds from the tournament's begin.
 */
#include "meta/tournaments/Bot.h"

#include "data/Constants.h"
#include "engine/core/RandomSource.h"
#include "meta/tournaments/Tournament.h"
#include "meta/tournaments/bots/Easy.h"
#include "meta/tournaments/bots/Expert.h"
#include "meta/tournaments/bots/Hard.h"
#include "meta/tournaments/bots/Normal.h"
#include "meta/tournaments/bots/Test.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace Korvalin::Lumetria::Game::Managers::Tournaments {
namespace {

// The first entry is hour 0. Scheduling asks only whether a factor reaches 1.0, which holds from
// hour 11 through hour 4, 18 hours in all. The active hours must form one run, since the window is
// just a start and a length.
constexpr Bot::HourFactors hourFactorsEn = {1.05f, 1.1f,  1.05f, 1.05f, 1.0f,  0.85f, 0.7f,  0.5f,
                                            0.5f,  0.7f,  0.85f, 1.0f,  1.05f, 1.05f, 1.1f,  1.05f,
                                            1.07f, 1.07f, 1.05f, 1.0f,  1.0f,  1.05f, 1.07f, 1.07f};
// The table above moved by eight hours: hour 0 here equals hour 8 there, so hours 3 to 20 are
// active.
constexpr Bot::HourFactors hourFactorsRu = {0.5f,  0.7f,  0.85f, 1.0f,  1.05f, 1.05f, 1.1f,  1.05f,
                                            1.07f, 1.07f, 1.05f, 1.0f,  1.0f,  1.05f, 1.07f, 1.07f,
                                            1.05f, 1.1f,  1.05f, 1.05f, 1.0f,  0.85f, 0.7f,  0.5f};

// Rounds up: 25 percent of 10 is 2.5 and gives 3.
int ceilPercentOf(int percent, int count) {
    return static_cast<int>(std::ceil(static_cast<float>(percent) / 100.0f * static_cast<float>(count)));
}

const char* botTypeName(BotType type) {
    switch (type) {
    case BotType::test: return "test";
    case BotType::easy: return "easy";
    case BotType::normal: return "normal";
    case BotType::hard: return "hard";
    case BotType::expert: return "expert";
    }
    return "unknown";
}

bool isActive(float factor) { return factor >= 1.0f; }

} // namespace

std::unique_ptr<Bot> Bot::make(BotType botType) {
    switch (botType) {
    case BotType::test: return std::make_unique<Bots::Test>();
    case BotType::easy: return std::make_unique<Bots::Easy>();
    case BotType::normal: return std::make_unique<Bots::Normal>();
    case BotType::hard: return std::make_unique<Bots::Hard>();
    case BotType::expert: return std::make_unique<Bots::Expert>();
    }
    throw std::invalid_argument("Managers.Tournaments.Bot.make(): unknown kind " +
                                std::to_string(static_cast<int>(botType)));
}

const Bot::HourFactors* Bot::getHourFactors(std::string_view languageID) {
    if (languageID == "en") return &hourFactorsEn;
    if (languageID == "ru") return &hourFactorsRu;
    return nullptr;
}

int Bot::getWindowStartHour(const HourFactors& factors) {
    // When hours 0 and 23 are both active the run crosses midnight and starts after the last
    // inactive hour: hourFactorsEn meets hour 10 and gives 11, where a scan upwards would stop at
    // 0. Otherwise the first active hour is the start, 3 for hourFactorsRu.
    if (isActive(factors[0]) && isActive(factors[23])) {
        for (int h = 23; h >= 0; --h) {
            if (!isActive(factors[static_cast<std::size_t>(h)])) return h + 1;
        }
        return 0;
    }
    for (int h = 0; h < 24; ++h) {
        if (isActive(factors[static_cast<std::size_t>(h)])) return h;
    }
    return 0;
}

// Both ends can be drawn; range leaves out its upper end, hence the + 1.
int Bot::draw(int min, int max) { return Engine::RandomSource::range(min, max + 1); }

bool Bot::requestBotUpdate(Player& player, const Types::DateTime& currentTime) {
    (void)player;
    const auto elapsed = currentTime.secondsSince(getTournamentBeginTime());
    // A time before the begin gives a negative number and credits nothing. The last time moves
    // only when a game was credited.
    if (!processGames(static_cast<int>(std::clamp<std::int64_t>(elapsed, INT32_MIN, INT32_MAX)))) return false;
    setLastTime(currentTime);
    return true;
}

void Bot::calcBotToEnd(Player& player) {
    (void)player;
    processGames(Tournament::dayLength);
}

bool Bot::processGames(int elapsed) {
    bool isAnyCredited = false;
    for (auto& game : gameInfos_) {
        // isDone lets a game pay once however often this runs. A game ending exactly at elapsed is
        // paid.
        if (game.isDone || game.time > elapsed) continue;
        addScore(game.score);
        game.isDone = true;
        isAnyCredited = true;
    }
    return isAnyCredited;
}

int Bot::getStarsCount() {
    const int two = getTwoStarsPercent();
    const int three = getThreeStarsPercent();
    const int one = 100 - two - three;
    if (one < 0) {
        throw std::logic_error("Tournament: Bot type \"" + std::string(botTypeName(botType_)) +
                               "\" has an invalid stars percent (" + std::to_string(one) + "%, " + std::to_string(two) +
                               "%, " + std::to_string(three) + "%)!");
    }
    // With two at 30 and three at 20, one is 50: r from 0 to 49 gives one star, 50 to 79 two, 80
    // to 99 three.
    const int r = Engine::RandomSource::range(0, 100);
    const int bands[] = {one, two, three};
    int lower = 0;
    for (int stars = 1; stars <= 3; ++stars) {
        const int width = bands[stars - 1];
        if (width == 0) continue;
        if (lower <= r && r < lower + width) return stars;
        lower += width;
    }
    return 0;
}

int Bot::getAdditionalWordsScore(int found, int share) {
    // The first ten words count in full, the rest by share: 14 found at 25 percent score 10 + 1 =
    // 11.
    const int first = std::min(found, 10);
    return first + ceilPercentOf(share, found - first);
}

std::vector<int> Bot::planLevels(const BotContext& context) {
    const int firstLevel = Constants::tournamentStartingLevelNumber;
    const int levelsCount = context.levelsCount;
    int level = context.playerLevelNumber + getLevelNumberOffset();
    if (level < firstLevel) level = firstLevel;
    else if (level > levelsCount) level = draw(firstLevel, levelsCount);
    const int gamesCount = getGamesCount();
    std::vector<int> levels;
    levels.reserve(static_cast<std::size_t>(std::max(gamesCount, 1)));
    levels.push_back(level);
    bool isRandom = false;
    // With 100 levels and a start at 99, the series is 99, 100 and then random. isRandom is needed
    // because a drawn level below 100 would otherwise start counting up again.
    for (int i = 1; i < gamesCount; ++i) {
        // Once past the last level the series stays random.
        if (isRandom || level == levelsCount) {
            isRandom = true;
            level = draw(firstLevel, levelsCount);
        } else {
            ++level;
        }
        levels.push_back(level);
    }
    return levels;
}

Bot::LevelInfo Bot::planGame(int levelNumber, const BotContext& context) {
    if (!context.levelsInfo) throw std::logic_error("Managers.Tournaments.Bot.create(): no level counts");
    const auto& info = context.levelsInfo->getInfo(levelNumber);
    int crosswordTime = 0;
    for (int w = 0; w < info.crosswordWordsCount; ++w) {
        crosswordTime += getCrosswordWordFindingTime() + getCrosswordWordOpeningTime();
    }
    const int found = ceilPercentOf(getOpenedAdditionalWordsPercent(), info.additionalWordsCount);
    const int first = std::min(found, 10);
    int firstTime = 0;
    for (int w = 0; w < first; ++w) firstTime += getAdditionalWordFindingTime() + getAdditionalWordOpeningTime();
    int restTime = 0;
    for (int w = first; w < found; ++w) restTime += getAdditionalWordFindingTime() + getAdditionalWordOpeningTime();
    // One share serves both the time and the score, so the words beyond ten that the bot skips
    // cost it no time.
    const int share = draw(10, 30);
    LevelInfo level;
    level.time = crosswordTime + firstTime + ceilPercentOf(share, restTime);
    switch (getTournamentType()) {
    case TournamentType::stars: level.score = getStarsCount(); break;
    case TournamentType::crosswordWordLetters: level.score = info.crosswordLettersCount; break;
    case TournamentType::additionalWords: level.score = getAdditionalWordsScore(found, share); break;
    }
    return level;
}

std::vector<Bot::TimeInfo> Bot::schedule(const std::vector<LevelInfo>& levels) const {
    const auto* factors = getHourFactors(getLanguageID());
    if (!factors) {
        throw std::invalid_argument("Managers.Tournaments.Bot.create(): no hour factors for \"" + getLanguageID() + "\"");
    }
    const int activeCount = static_cast<int>(std::count_if(factors->begin(), factors->end(), isActive));
    const int windowStart = getWindowStartHour(*factors);
    const int windowLength = activeCount * 3600;

    std::vector<TimeInfo> laid;
    laid.reserve(levels.size());
    int start = 0;
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const int duration = levels[i].time;
        // A game must fit whole, or it and all later ones are dropped. In a window of 64800 s, two
        // games of 30000 s put the third at 60002, so 5000 s more is too long.
        if (start + duration > windowLength) break;
        laid.push_back({static_cast<int>(i), start, duration});
        start += duration + 1;
    }

    int free = windowLength;
    const int count = static_cast<int>(laid.size());
    for (int k = 0; k < count; ++k) {
        int rest = 0;
        for (int j = k; j < count; ++j) rest += laid[static_cast<std::size_t>(j)].duration;
        // Game k and all later ones move by the same m, which keeps their order and widens only
        // the pause before k. If free - rest is 9000 with three games left, m is 0 to 3000.
        const int q = (free - rest) / (count - k);
        const int m = q > 0 ? draw(0, q) : 0;
        for (int j = k; j < count; ++j) laid[static_cast<std::size_t>(j)].starting += m;
        free -= m;
    }

    const auto begin = getTournamentBeginTime();
    // Turns window seconds into seconds from the begin. For a window from 11:00 and a begin at
    // 12:30:00 the offset is -5400, so a game at 1000 becomes -4400 and moves on by dayLength.
    const int offset = (windowStart - begin.getHour()) * 3600 - begin.getMinute() * 60 - begin.getSecond();
    for (auto& game : laid) {
        game.starting += offset;
        // The part of the window before the begin hour falls on the next day.
        if (game.starting < 0) game.starting += Tournament::dayLength;
    }
    std::stable_sort(laid.begin(), laid.end(), [](const TimeInfo& a, const TimeInfo& b) { return a.starting < b.starting; });
    return laid;
}

void Bot::create(int elapsedTime, const BotContext& context) {
    const auto levelNumbers = planLevels(context);
    std::vector<LevelInfo> levels;
    levels.reserve(levelNumbers.size());
    for (int levelNumber : levelNumbers) levels.push_back(planGame(levelNumber, context));
    const auto laid = schedule(levels);
    // The old games are cleared only after all planning is done, so a throw above leaves them in
    // place.
    gameInfos_.clear();
    gameInfos_.reserve(laid.size());
    for (const auto& game : laid) {
        // The stored time is the game's end. index still finds its level's score after the sort.
        gameInfos_.push_back({false, game.starting + game.duration, levels[static_cast<std::size_t>(game.index)].score});
    }
    // A bot made when the tournament is under way is paid at once for the games already over.
    if (processGames(elapsedTime)) setLastTime(getTournamentBeginTime().addSeconds(elapsedTime));
}

} // namespace Korvalin::Lumetria::Game::Managers::Tournaments
