#pragma once

#include "common/lumetriabase/TournamentLevelsInfo.h"
#include "data/MonoSingleton.h"
#include "data/types/DateTime.h"
#include "engine/core/Async.h"
#include "meta/tournaments/TournamentType.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Korvalin::Lumetria::Game::Managers::Connection {
class Manager;
}

namespace Korvalin::Lumetria::Game::Managers::Tournaments {

// Runs the tournaments of both languages for the whole process. This form loads what every
// tournament is built from (the level counts and the opponent names of "en" and "ru"), reads
// the server's time, follows the connection state and keeps the per-scene listener lists that
// the scene switch empties. Kept across scenes.
class Manager : public MonoSingleton<Manager> {
public:
    using OnlineEvent = std::function<void(bool isOnline)>;
    // (languageID, remaining seconds).
    using TimeEvent = std::function<void(const std::string& languageID, int remainingTime)>;

    // The two languages that have tournaments.
    static constexpr const char* languageIDs[] = {"en", "ru"};

    // Registers the instance, keeps the object across scenes, takes the connection manager
    // and makes the per-language lists. Without a connection manager it throws
    // std::logic_error and does not register.
    void onCreate() override;

    // Loads both languages' level counts and names, asks the server's time and, when it came,
    // takes the connection manager's state callback and its current state. Completes with
    // whether the server's time came; without it the manager stays uninitialised for good.
    // Content errors fail the task. Run once per process.
    Engine::Async<bool> initAsync();

    // Installed as the connection manager's one state callback: stores the state and passes it
    // to every online listener in order.
    void onConnectionStateChanged(bool isOnline);

    void addOnlineEvent(OnlineEvent onlineEvent);
    void clearAllOnlineEvents();
    // languageID "en" or "ru"; any other throws std::out_of_range.
    void addTimeEndEvent(const std::string& languageID, TimeEvent timeEvent);
    void clearAllTimeEndEvents(const std::string& languageID);
    void addTimePauseEvent(const std::string& languageID, TimeEvent timeEvent);
    void clearAllTimePauseEvents(const std::string& languageID);

    std::size_t getOnlineEventsCount() const { return onlineEvents_.size(); }
    std::size_t getTimeEndEventsCount(const std::string& languageID) const { return timeEndEvents_.at(languageID).size(); }
    std::size_t getTimePauseEventsCount(const std::string& languageID) const {
        return timePauseEvents_.at(languageID).size();
    }

    Connection::Manager* getConnectionManager() const { return connectionManager_; }
    bool getIsOnline() const { return isOnline_; }
    bool getIsInitialized() const { return isInitialized_; }
    // The server's time read by initAsync; none before it came.
    const std::optional<Types::DateTime>& getServerTime() const { return serverTime_; }
    // Throws std::out_of_range for a language other than "en" or "ru".
    const Common::LumetriaBase::TournamentLevelsInfo& getLevelsInfo(const std::string& languageID) const {
        return tournamentLevelsInfos_.at(languageID);
    }
    const std::vector<std::string>& getBotNames(const std::string& languageID) const { return botNames_.at(languageID); }

    // This form holds no tournament records yet: no language has a running tournament, so
    // every query answers as if there were none and a won level's score is ignored.
    bool checkIsTournamentAvailable(const std::string& languageID) const;
    // The language has no tournament here: always std::out_of_range.
    TournamentType getTournamentType(const std::string& languageID) const;
    Engine::Async<void> addPlayerScoreAsync(std::string languageID, int starsCount, int openedCrosswordLettersCount,
                                            int foundAdditionalWordsCount);

private:
    Connection::Manager* connectionManager_ = nullptr;
    bool isInitialized_ = false;
    bool isOnline_ = true;
    std::optional<Types::DateTime> serverTime_;
    std::vector<OnlineEvent> onlineEvents_;
    std::map<std::string, std::vector<TimeEvent>> timeEndEvents_;
    std::map<std::string, std::vector<TimeEvent>> timePauseEvents_;
    std::map<std::string, Common::LumetriaBase::TournamentLevelsInfo> tournamentLevelsInfos_;
    std::map<std::string, std::vector<std::string>> botNames_;
};

} // namespace Korvalin::Lumetria::Game::Managers::Tournaments
