/*
 * Runs one contest between a player and the opponents it owns. Both constructors put the player
 * first in participants_, opponents are appended after it, and tie-breaking rests on that order.
 * The clock passes from running to ended to pause, moved by one-second ticks or recomputed by
 * recalcTime(); during the pause beginTime_ marks the pause's start instead of the day's. toText()
 * and fromText() mirror each other line by line, and saveAsync() and loadAsync() carry that text
 * to and from disk.
 */
#include "meta/tournaments/Tournament.h"

#include "common/FormatException.h"
#include "common/io/IntegerParser.h"
#include "common/io/LineReader.h"
#include "data/Constants.h"
#include "data/localization/Manager.h"
#include "data/save/AtomicFile.h"
#include "data/utils/TimeUtils.h"
#include "engine/core/Log.h"
#include "engine/core/RandomSource.h"
#include "meta/tournaments/Bot.h"
#include "meta/tournaments/ITournamentWindow.h"
#include "meta/tournaments/Utils.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>

namespace Korvalin::Lumetria::Game::Managers::Tournaments {
namespace {

constexpr const char* reader = "Managers.Tournaments.Tournament.loadAsync()";
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
// fromText() requires an integer here but ignores its value, so raising the number does not by
// itself reject older files.
constexpr int formatVersion = 1;
constexpr int minPauseTime = 43200;
constexpr int maxPauseTime = 86400;

// Limits before narrowing: 3000000000 becomes 2147483647, where a bare cast would wrap to a
// negative number and look like a day already over.
int clampSeconds(std::int64_t seconds) {
    return static_cast<int>(std::clamp<std::int64_t>(seconds, INT32_MIN, INT32_MAX));
}

void appendLine(std::string& text, std::string_view line) {
    text.append(line);
    text.push_back('\n');
}

void appendLine(std::string& text, int value) {
    char buffer[16];
    auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value);
    (void)error;
    text.append(buffer, end);
    text.push_back('\n');
}

// The explicit string_view is required: a plain literal converts to bool ahead of string_view, so
// the call would pick this same overload and recurse without end.
void appendLine(std::string& text, bool value) { appendLine(text, std::string_view(value ? "true" : "false")); }

// Reads the file's lines in order, naming the line in every fault.
class FileLines {
public:
    explicit FileLines(std::string_view text) : lines_(text) {}

    std::optional<std::string_view> tryLine() { return lines_.readLine(); }
    std::string_view line(const char* what) {
        auto line = lines_.readLine();
        if (!line) fail(std::string("The file ends where ") + what + " should stand", lines_.getLineNumber() + 1);
        return *line;
    }
    int integer(const char* what) { return parse(line(what), what); }
    // A score: a negative one, by damage or by hand, counts as 0 with one logged error.
    int score(const char* what, std::string_view file) {
        const int value = integer(what);
        if (value >= 0) return value;
        Engine::Log::error(std::string(reader) + ": the " + what + " on line " + std::to_string(lines_.getLineNumber()) + " of " +
                           std::string(file) + " is " + std::to_string(value) + ", below 0; it counts as 0");
        return 0;
    }
    int parse(std::string_view text, const char* what) {
        auto value = Common::IO::IntegerParser::parse(text);
        if (!value) fail(std::string("Invalid ") + what + " \"" + std::string(text) + "\"", lines_.getLineNumber());
        return *value;
    }
    // Raises no fault for odd text: anything but exactly "true", such as "True", reads as false.
    bool flag(const char* what) { return line(what) == "true"; }
    Types::DateTime stamp(const char* what) {
        auto text = line(what);
        try {
            return Game::Utils::TimeUtils::fromCrossTimeStampString(text);
        } catch (const std::invalid_argument&) {
            fail(std::string("Invalid ") + what + " \"" + std::string(text) + "\"", lines_.getLineNumber());
        }
    }
    [[noreturn]] void fail(const std::string& fault, std::size_t lineNumber) {
        throw Common::FormatException(std::string(reader) + ": " + fault + " on line " + std::to_string(lineNumber) +
                                      "!");
    }
    std::size_t getLineNumber() const { return lines_.getLineNumber(); }

private:
    Common::IO::LineReader lines_;
};

} // namespace

Tournament::Tournament(TournamentType tournamentType, std::string languageID, const Types::DateTime& beginTime,
                       const Types::DateTime& currentTime)
    : languageID_(std::move(languageID)), tournamentType_(tournamentType), beginTime_(beginTime) {
    auto player = std::make_unique<Player>();
    player_ = player.get();
    addParticipant(std::move(player));
    remainingTime_ = secondsLeftOfDay(currentTime);
    // A begin time a day or more back gives a tournament that starts out ended: 86400 - 90000 =
    // -3600, stored as 0.
    if (remainingTime_ <= 0) {
        isEnded_ = true;
        remainingTime_ = 0;
    }
}

Tournament::Tournament(TournamentType tournamentType, std::string languageID, const Types::DateTime& beginTime,
                       const Types::DateTime& currentTime, int pauseTime, bool isEnded, bool isViewedAfterEnded)
    : languageID_(std::move(languageID)), tournamentType_(tournamentType), beginTime_(beginTime), pauseTime_(pauseTime),
      isEnded_(isEnded), isViewedAfterEnded_(isViewedAfterEnded) {
    auto player = std::make_unique<Player>();
    player_ = player.get();
    addParticipant(std::move(player));
    // Needs the flags from the initialiser list to choose between day, pause and zero. A file
    // saved as running whose day has since passed comes back ended.
    recalcTime(currentTime);
}

// Zero or negative once the day is over, which callers use to detect the end; above 86400 when
// currentTime lies before beginTime_.
int Tournament::secondsLeftOfDay(const Types::DateTime& currentTime) const {
    return clampSeconds(dayLength - currentTime.secondsSince(beginTime_));
}

int Tournament::secondsLeftOfPause(const Types::DateTime& currentTime) const {
    return std::max(0, clampSeconds(static_cast<std::int64_t>(pauseTime_) - currentTime.secondsSince(beginTime_)));
}

// The participant must not be null. Its plain back pointer stays right because a tournament can be
// neither copied nor moved.
void Tournament::addParticipant(std::unique_ptr<Participant> participant) {
    participant->setTournament(this);
    participants_.push_back(std::move(participant));
}

void Tournament::createBots(const Types::DateTime& currentTime, const BotContext& context) {
    if (!context.names || context.names->empty()) {
        throw std::invalid_argument("Managers.Tournaments.Tournament.createBots(): no opponent names for \"" +
                                    languageID_ + "\"");
    }
    // Single precision, as the counts were always worked out: 49 x 0.3 gives 14.700001.
    const int easyCount = static_cast<int>(std::floor(static_cast<float>(botsCount) * 0.2f));
    const int normalCount = static_cast<int>(std::floor(static_cast<float>(botsCount) * 0.3f));
    const int hardCount = normalCount;
    // Takes the remainder, so the total stays 49 despite the rounding down: 9 easy, 14 normal, 14
    // hard and 12 expert.
    const int expertCount = botsCount - easyCount - normalCount - hardCount;
    // Relies on remainingTime_ being up to date: with 50400 seconds left, create() is told that
    // 36000 have passed.
    const int elapsedTime = dayLength - remainingTime_;
    const std::pair<BotType, int> kinds[] = {
        {BotType::easy, easyCount}, {BotType::normal, normalCount}, {BotType::hard, hardCount}, {BotType::expert, expertCount}};
    for (const auto& [type, count] : kinds) {
        for (int i = 0; i < count; ++i) {
            auto bot = Bot::make(type);
            // Set ahead of create(), because Participant's getters for language, type and begin
            // time throw without a tournament.
            bot->setTournament(this);
            const auto& names = *context.names;
            bot->setName(names[static_cast<std::size_t>(Engine::RandomSource::range(0, static_cast<int>(names.size())))]);
            bot->setAvatar("");
            bot->setLastTime(currentTime);
            bot->create(elapsedTime, context);
            addParticipant(std::move(bot));
        }
    }
}

bool Tournament::addPlayerScore(int score) {
    if (isEnded_) return false;
    player_->addScore(score);
    return true;
}

std::vector<Types::MainMenu::TournamentPlayer> Tournament::getRanking(std::string_view youText) const {
    std::vector<Types::MainMenu::TournamentPlayer> rows;
    rows.reserve(participants_.size());
    for (const auto& participant : participants_) {
        const bool isPlayer = participant.get() == player_;
        rows.push_back({isPlayer, 0, isPlayer ? std::string(youText) : participant->getName(), participant->getScore()});
    }
    // Stability carries the tie rule: with the player on 30 and opponents on 50 and 30, the
    // player, first in the list, takes place 2 and the equal opponent place 3.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.counterScore > b.counterScore; });
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i].place = static_cast<int>(i) + 1;
    return rows;
}

void Tournament::setDataForTournamentWindow(ITournamentWindow& window) const {
    auto* localization = Localization::Manager::getInstance();
    if (!localization) {
        throw std::logic_error("Managers.Tournaments.Tournament.setDataForTournamentWindow(): no interface texts");
    }
    window.setData(tournamentType_, isEnded_, getRanking(localization->getText("tournament.you")));
}

std::pair<int, int> Tournament::getPlayerPlaceAndScore() const {
    // The player's place without building names: equal scores ahead of it in list order stay ahead.
    int place = 1;
    const int score = player_->getScore();
    bool isBeforePlayer = true;
    for (const auto& participant : participants_) {
        if (participant.get() == player_) {
            isBeforePlayer = false;
            continue;
        }
        const int other = participant->getScore();
        // Has to mirror the stable sort in getRanking(), or the two would disagree. As the player
        // stands first, a tie costs no place: 30 against 50, 30 and 10 gives place 2.
        if (other > score || (other == score && isBeforePlayer)) ++place;
    }
    return {place, score};
}

int Tournament::getPlayerPlace() const { return getPlayerPlaceAndScore().first; }

int Tournament::getPlayerScore() const { return player_->getScore(); }

// One call counts one second. The tick from 1 to 0 ends the day and still returns true; later
// calls return false. Opponents are not credited here, unlike in end(true).
bool Tournament::updateEnd() {
    if (isEnded_) return false;
    if (remainingTime_ <= 1) {
        remainingTime_ = 0;
        isEnded_ = true;
    } else {
        --remainingTime_;
    }
    return true;
}

// Counts just while the result has been seen and time is left; the test for 0 keeps the counter
// from going negative.
bool Tournament::updatePause() {
    if (!isEnded_ || !isViewedAfterEnded_ || remainingTime_ == 0) return false;
    --remainingTime_;
    return true;
}

// Rebuilds the counter from the given time instead of ticks. Ending is one-way: an earlier
// currentTime does not reopen a closed day, and an ended but unseen one stays at 0.
void Tournament::recalcTime(const Types::DateTime& currentTime) {
    if (!isEnded_) {
        remainingTime_ = secondsLeftOfDay(currentTime);
        if (remainingTime_ <= 0) {
            isEnded_ = true;
            remainingTime_ = 0;
        }
    } else if (isViewedAfterEnded_) {
        remainingTime_ = secondsLeftOfPause(currentTime);
    } else {
        remainingTime_ = 0;
    }
}

// Leaves the stored clock alone and speaks of the day, so during the pause it gives 0 while the
// overload without arguments gives the pause left.
int Tournament::getRemainingTime(const Types::DateTime& currentTime) const {
    if (isEnded_) return 0;
    return std::max(0, secondsLeftOfDay(currentTime));
}

// Overwrites the day's start, also for participants that ask for it. This must precede
// secondsLeftOfPause(), which then measures from now and yields the full pause.
void Tournament::setIsViewedAfterEnded(const Types::DateTime& currentTime) {
    isViewedAfterEnded_ = true;
    beginTime_ = currentTime;
    // Gives 43200 to 86400 seconds, 12 to 24 hours; the upper bound is exclusive, so the + 1 lets
    // the full 24 occur.
    pauseTime_ = Engine::RandomSource::range(minPauseTime, maxPauseTime + 1);
    remainingTime_ = secondsLeftOfPause(currentTime);
}

// The early return means that repeated calls credit the opponents' outstanding results at most
// once, and that a day already ended by the clock is left as it is.
bool Tournament::end(bool isCalcToEnd) {
    if (isEnded_) return false;
    isEnded_ = true;
    remainingTime_ = 0;
    if (isCalcToEnd) {
        for (auto& participant : participants_) participant->calcBotToEnd(*player_);
    }
    return true;
}

bool Tournament::requestBotsUpdate(const Types::DateTime& currentTime) {
    if (isEnded_) return false;
    bool isAnyCredited = false;
    for (auto& participant : participants_) {
        // The call must not be short-circuited: each participant has to be asked even after an
        // earlier one was credited.
        if (participant->requestBotUpdate(*player_, currentTime)) isAnyCredited = true;
    }
    return isAnyCredited;
}

// Writes one value per line, and fromText() reads by position. A change of order must be made in
// both, and names and avatars must hold no line break.
std::string Tournament::toText() const {
    std::string text;
    text.reserve(64 + participants_.size() * 160);
    text.append(byteOrderMark);
    appendLine(text, formatVersion);
    appendLine(text, static_cast<int>(tournamentType_));
    appendLine(text, Game::Utils::TimeUtils::toCrossTimeStampString(beginTime_));
    appendLine(text, pauseTime_);
    appendLine(text, isEnded_);
    appendLine(text, isViewedAfterEnded_);
    appendLine(text, player_->getScore());
    appendLine(text, Game::Utils::TimeUtils::toCrossTimeStampString(player_->getLastTime()));
    for (const auto& participant : participants_) {
        const auto* bot = dynamic_cast<const Bot*>(participant.get());
        if (!bot) continue;
        appendLine(text, static_cast<int>(bot->getBotType()));
        appendLine(text, bot->getName());
        appendLine(text, bot->getAvatar());
        appendLine(text, bot->getScore());
        // The count goes first because the reader cannot otherwise tell where the games stop and
        // the closing time stamp stands.
        appendLine(text, static_cast<int>(bot->getGameInfos().size()));
        for (const auto& game : bot->getGameInfos()) {
            appendLine(text, game.isDone);
            appendLine(text, game.time);
            appendLine(text, game.score);
        }
        appendLine(text, Game::Utils::TimeUtils::toCrossTimeStampString(bot->getLastTime()));
    }
    return text;
}

std::unique_ptr<Tournament> Tournament::fromText(std::string languageID, std::string_view text,
                                                 const Types::DateTime& currentTime) {
    FileLines lines(text);
    // The file's name, for the log.
    std::string file = languageID;
    // Works on a copy, since languageID itself is moved into the tournament below; "en" becomes
    // EN.txt. The unsigned char parameter matters because std::toupper() is undefined for most
    // negative values.
    std::transform(file.begin(), file.end(), file.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    file += ".txt";
    (void)lines.integer("format version");
    const int type = lines.integer("tournament type");
    // Checked before the cast because the enum is one byte wide: 258 would turn into 2 and pass as
    // additionalWords.
    if (type < 0 || type > static_cast<int>(TournamentType::additionalWords)) {
        lines.fail("Unknown tournament type " + std::to_string(type), lines.getLineNumber());
    }
    const auto beginTime = lines.stamp("begin time");
    const int pauseTime = lines.integer("pause time");
    const bool isEnded = lines.flag("ended flag");
    const bool isViewedAfterEnded = lines.flag("viewed flag");
    auto tournament = std::make_unique<Tournament>(static_cast<TournamentType>(type), std::move(languageID), beginTime,
                                                   currentTime, pauseTime, isEnded, isViewedAfterEnded);
    tournament->player_->setScore(lines.score("player score", file));
    tournament->player_->setLastTime(lines.stamp("player time"));
    // No opponent count is stored: reading goes on to the end of the text or to a blank line, and
    // anything after that line is ignored.
    while (auto kindLine = lines.tryLine()) {
        if (kindLine->find_first_not_of(" \t\r\n\f\v") == std::string_view::npos) break;
        const int kind = lines.parse(*kindLine, "opponent kind");
        if (kind < 0 || kind > static_cast<int>(BotType::expert)) {
            lines.fail("Unknown opponent kind " + std::to_string(kind), lines.getLineNumber());
        }
        auto bot = Bot::make(static_cast<BotType>(kind));
        bot->setName(std::string(lines.line("opponent name")));
        bot->setAvatar(std::string(lines.line("opponent avatar")));
        bot->setScore(lines.score("opponent score", file));
        const int gamesCount = lines.integer("games count");
        if (gamesCount < 0) lines.fail("Negative games count", lines.getLineNumber());
        // No reserve: a damaged count must fail at the file's end, not allocate ahead.
        std::vector<Bot::GameInfo> games;
        for (int i = 0; i < gamesCount; ++i) {
            Bot::GameInfo game;
            game.isDone = lines.flag("game flag");
            game.time = lines.integer("game time");
            game.score = lines.score("game score", file);
            games.push_back(game);
        }
        bot->setGameInfos(std::move(games));
        bot->setLastTime(lines.stamp("opponent time"));
        // Runs after the fields are filled but before addParticipant(), so inside load() the
        // getters that go through the tournament would throw.
        bot->load();
        tournament->addParticipant(std::move(bot));
    }
    return tournament;
}

// The text is built during this call, so later changes miss this save, and an unsupported language
// throws here at once.
Engine::Async<void> Tournament::saveAsync() const {
    return Save::AtomicFile::writeAsync(Utils::getFullFilename(languageID_), toText());
}

// Arguments are taken by value because references could dangle across co_await. currentTime stays
// the moment of the call, however long the read takes.
Engine::Async<std::unique_ptr<Tournament>> Tournament::loadAsync(std::string filename, Types::DateTime currentTime) {
    const std::filesystem::path path(filename);
    std::string languageID = path.stem().string();
    // EN.txt gives "en", the lower-case form that getFullFilename() compares with on the next
    // save.
    std::transform(languageID.begin(), languageID.end(), languageID.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    auto reading = Save::AtomicFile::readAsync(path, Constants::maxSaveFileSize);
    auto bytes = co_await reading;
    if (!bytes) throw std::runtime_error(std::string(reader) + ": no file \"" + filename + "\"");
    co_return fromText(std::move(languageID), *bytes, currentTime);
}

} // namespace Korvalin::Lumetria::Game::Managers::Tournaments
