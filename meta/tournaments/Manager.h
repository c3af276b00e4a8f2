#pragma once

#include "common/lumetriabase/TournamentLevelsInfo.h"
#include "data/MonoSingleton.h"
#include "data/types/CallbackList.h"
#include "data/types/DateTime.h"
#include "engine/core/Async.h"
#include "meta/tournaments/Tournament.h"
#include "meta/tournaments/TournamentType.h"
#include "server/connection/setdata/Function.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Korvalin::Lumetria::Game::Managers::Connection {
class Manager;
}

namespace Korvalin::Lumetria::Game::Managers::Tournaments {

class ITournamentWindow;

// Runs the tournaments of both languages for the whole process: loads their files at
// start-up, ticks their clocks every second of frame time, credits the opponents every 30
// seconds while online, takes each won level's score and saves. All tournament time is the
// server's; without it at start-up the manager stays inert for good. Kept across scenes.
class Manager : public MonoSingleton<Manager> {
public:
    using OnlineEventList = Types::CallbackList<bool>;
    using OnlineEvent = OnlineEventList::Callback;
    // (languageID, remaining seconds).
    using TimeEventList = Types::CallbackList<const std::string&, int>;
    using TimeEvent = TimeEventList::Callback;
    using Token = OnlineEventList::Token;

    static constexpr const char* languageIDs[] = {"en", "ru"};
    static constexpr int botsRefreshSeconds = 30;

    // Registers the instance, keeps the object across scenes, takes the connection manager
    // and makes the per-language lists. Without a connection manager it throws
    // std::logic_error and does not register.
    void onCreate() override;
    // The two clocks: at most one tick and one refresh second a frame.
    void onUpdate(float deltaTime) override;

    // Loads the level counts and names, asks the server's time and, when it came, loads the
    // tournament files ("EN.txt", "RU.txt"; a damaged one, or one larger than
    // Constants::maxSaveFileSize, is set aside as "<name>.bad"), starts the clocks, credits the
    // opponents when online and passes on the connection state. Completes with whether the
    // server's time came; fails with Save::UnreadableFileError for a file that is there but
    // cannot be read, which is left as it is. Run once per process.
    Engine::Async<bool> initAsync();

    // Installed as the connection manager's one state callback: holds the refresh clock
    // while offline and passes the state to every online callback.
    void onConnectionStateChanged(bool isOnline);

    // Tokens remove what their add registered; adding a callback twice calls it twice. The
    // time lists exist for "en" and "ru" only: another language throws std::out_of_range.
    Token addOnlineEvent(OnlineEvent onlineEvent);
    bool removeOnlineEvent(Token token);
    void clearAllOnlineEvents();
    Token addTimeEndEvent(const std::string& languageID, TimeEvent timeEvent);
    bool removeTimeEndEvent(const std::string& languageID, Token token);
    void clearAllTimeEndEvents(const std::string& languageID);
    Token addTimePauseEvent(const std::string& languageID, TimeEvent timeEvent);
    bool removeTimePauseEvent(const std::string& languageID, Token token);
    void clearAllTimePauseEvents(const std::string& languageID);

    std::size_t getOnlineEventsCount() const { return onlineEvents_.size(); }
    std::size_t getTimeEndEventsCount(const std::string& languageID) const { return timeEndEvents_.at(languageID).size(); }
    std::size_t getTimePauseEventsCount(const std::string& languageID) const {
        return timePauseEvents_.at(languageID).size();
    }

    // Every save below that fails is logged and ends nothing: the tournament stays right in
    // memory, the operation answers as if it had been written, and the next save of that
    // language (the opponents' refresh makes one) writes it whole.

    // Replaces the language's tournament by a new one dated back up to 2 hours. False, the
    // old one kept, when uninitialised or without the server's time. Throws
    // std::invalid_argument for a language other than "en" or "ru".
    Engine::Async<bool> createTournament(std::string languageID, TournamentType type);
    // Adds a won level's result of the tournament's kind and saves; offline too.
    Engine::Async<void> addPlayerScoreAsync(std::string languageID, int starsCount, int openedCrosswordLettersCount,
                                            int foundAdditionalWordsCount);
    // Marks an ended tournament's result seen and starts the pause; without the server's time
    // the device's UTC time stands in, so a paid prize is never shown again. A prize (the new
    // totals it gave, as the data front takes them) is saved with the seen result as one unit
    // of the save files and the tournament's file: a kill keeps both or neither. A unit that
    // cannot be written is logged and owed: both stay in memory and land together with the next
    // unit of the save files, the tournament's own next save included. Without an ended
    // tournament to mark, a prize is saved on its own.
    Engine::Async<bool> setIsTournamentViewedAfterEnded(std::string languageID,
                                                        Connection::SetData::Function::Parameters prize = {});
    Engine::Async<bool> endTournament(std::string languageID, bool isCalcToEnd);
    // Whether a failed save of the language's tournament is still to be made good.
    bool getIsSaveOwed(const std::string& languageID) const { return owedSaves_.contains(languageID); }
    // Recomputes the clock from the server's time (after background time).
    void recalcTournamentTime(const std::string& languageID);
    // One opponent refresh now.
    void recalcBots();

    bool setDataForTournamentWindow(const std::string& languageID, ITournamentWindow& window) const;
    bool checkIsTournamentExists(const std::string& languageID) const;
    bool checkIsTournamentAvailable(const std::string& languageID) const;
    bool checkIsTournamentViewedAfterEnded(const std::string& languageID) const;
    // Throws std::out_of_range when the language has no tournament.
    TournamentType getTournamentType(const std::string& languageID) const;
    Types::DateTime getTournamentBeginTime(const std::string& languageID) const;
    int getTournamentRemainingTime(const std::string& languageID) const;
    int getTournamentPlayerPlace(const std::string& languageID) const;
    int getTournamentPlayerScore(const std::string& languageID) const;
    std::pair<int, int> getTournamentPlayerPlaceAndScore(const std::string& languageID) const;
    // Throws std::out_of_range for a language or level not in the data.
    const Common::LumetriaBase::TournamentLevelsInfo::Info& getLevelInfo(const std::string& languageID,
                                                                          int levelNumber) const;
    // Throws std::out_of_range for another language, std::invalid_argument for no names.
    const std::string& getRandomBotName(const std::string& languageID) const;
    // What new opponents of the language are planned from.
    BotContext getBotContext(const std::string& languageID) const;

    Connection::Manager* getConnectionManager() const { return connectionManager_; }
    bool getIsOnline() const { return isOnline_; }
    bool getIsInitialized() const { return isInitialized_; }
    // The server's time read by initAsync; none before it came.
    const std::optional<Types::DateTime>& getServerTime() const { return serverTime_; }
    const Common::LumetriaBase::TournamentLevelsInfo& getLevelsInfo(const std::string& languageID) const {
        return tournamentLevelsInfos_.at(languageID);
    }
    const std::vector<std::string>& getBotNames(const std::string& languageID) const { return botNames_.at(languageID); }
    // None when the language has none.
    const Tournament* getTournament(const std::string& languageID) const;
    bool getIsTimerBotsEnabled() const { return isTimerBotsEnabled_; }
    bool getIsTimerBotsPaused() const { return isTimerBotsPaused_; }
    int getTimerBotsRemainingSeconds() const { return timerBotsRemainingSeconds_; }

private:
    Tournament* find(const std::string& languageID) const;
    Engine::Async<void> loadTournamentFileAsync(std::filesystem::path path, Types::DateTime currentTime);
    Engine::Async<void> creditBotsAsync(Types::DateTime currentTime);
    // Writes the language's tournament as it is now; a failure is logged and owed, never thrown.
    // While a prize waits to land with it, it goes in a unit with the save files.
    Engine::Async<void> saveTournamentAsync(std::string languageID);
    // The prize through the data front, with the language's tournament as the unit's companion
    // when isWithResult; a failure is logged and owed, never thrown.
    Engine::Async<void> savePrizeAsync(std::string languageID, Connection::SetData::Function::Parameters prize,
                                       bool isWithResult);
    Engine::Async<void> onTimerBotsCompleted();
    Engine::Async<void> recalcTournamentTimeAsync(std::string languageID);
    Engine::Flow runRefresh();
    void tick();
    void restartTimerBots();
    void callTimeEvents(std::map<std::string, TimeEventList>& events, const std::string& languageID, int time);

    Connection::Manager* connectionManager_ = nullptr;
    std::map<std::string, std::unique_ptr<Tournament>> tournaments_;
    std::set<std::string> owedSaves_;
    bool isInitialized_ = false;
    bool isOnline_ = true;
    bool isTimerSecondsEnabled_ = false;
    float timerSecondsProgress_ = 0.0f;
    bool isTimerBotsEnabled_ = false;
    bool isTimerBotsPaused_ = false;
    float timerBotsProgress_ = 0.0f;
    int timerBotsRemainingSeconds_ = botsRefreshSeconds;
    std::optional<Types::DateTime> serverTime_;
    OnlineEventList onlineEvents_{"Managers.Tournaments.Manager online callback"};
    std::map<std::string, TimeEventList> timeEndEvents_;
    std::map<std::string, TimeEventList> timePauseEvents_;
    std::map<std::string, Common::LumetriaBase::TournamentLevelsInfo> tournamentLevelsInfos_;
    std::map<std::string, std::vector<std::string>> botNames_;
};

} // namespace Korvalin::Lumetria::Game::Managers::Tournaments
