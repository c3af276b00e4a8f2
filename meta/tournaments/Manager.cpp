#include "meta/tournaments/Manager.h"

#include "data/utils/ResourcePathUtils.h"
#include "data/utils/TournamentUtils.h"
#include "engine/core/Object.h"
#include "server/connection/Manager.h"
#include "server/connection/getcurrenttime/Function.h"

#include <memory>
#include <stdexcept>

namespace Korvalin::Lumetria::Game::Managers::Tournaments {

void Manager::onCreate() {
    // Refused before it registers, so a manager without a connection never becomes the instance.
    if (!Connection::Manager::getIsCreated()) {
        throw std::logic_error("Managers.Tournaments.Manager: the connection manager must be created first");
    }
    MonoSingleton::onCreate();
    object()->setKeepAcrossScenes();
    connectionManager_ = Connection::Manager::getInstance();
    for (const char* languageID : languageIDs) {
        timeEndEvents_[languageID];
        timePauseEvents_[languageID];
        tournamentLevelsInfos_[languageID];
        botNames_[languageID];
    }
}

Engine::Async<bool> Manager::initAsync() {
    // Persistent, but held all the same: the wait for the server may outlive a shutdown.
    auto keep = getObject();
    for (const char* languageID : languageIDs) {
        tournamentLevelsInfos_[languageID] =
            Utils::TournamentUtils::loadLevelsFromDatabase(*Utils::ResourcePathUtils::getTournamentLevelsPath(languageID));
        botNames_[languageID] =
            Utils::TournamentUtils::loadNamesFromDatabase(*Utils::ResourcePathUtils::getTournamentNamesPath(languageID));
    }
    auto asking = Connection::GetCurrentTime::Function::callAsync(0.0f);
    auto result = co_await asking;
    if (isDestroyed()) co_return false;
    if (!result.checkSuccess() || !result.data) {
        isOnline_ = false;
        co_return false;
    }
    serverTime_ = result.data->getTime();
    isInitialized_ = true;
    // Weak: the callback lives in another manager and must not reach a destroyed one.
    std::weak_ptr<Engine::Object> weak = keep;
    connectionManager_->setOnlineEvent([weak, this](bool isOnline) {
        auto alive = weak.lock();
        if (alive && !alive->isDestroyed()) onConnectionStateChanged(isOnline);
    });
    onConnectionStateChanged(connectionManager_->getIsOnline());
    co_return true;
}

void Manager::onConnectionStateChanged(bool isOnline) {
    isOnline_ = isOnline;
    // A copy: a listener may add another one while it runs.
    auto listeners = onlineEvents_;
    for (const auto& listener : listeners) {
        if (listener) listener(isOnline);
    }
}

void Manager::addOnlineEvent(OnlineEvent onlineEvent) { onlineEvents_.push_back(std::move(onlineEvent)); }

void Manager::clearAllOnlineEvents() { onlineEvents_.clear(); }

void Manager::addTimeEndEvent(const std::string& languageID, TimeEvent timeEvent) {
    timeEndEvents_.at(languageID).push_back(std::move(timeEvent));
}

void Manager::clearAllTimeEndEvents(const std::string& languageID) { timeEndEvents_.at(languageID).clear(); }

void Manager::addTimePauseEvent(const std::string& languageID, TimeEvent timeEvent) {
    timePauseEvents_.at(languageID).push_back(std::move(timeEvent));
}

void Manager::clearAllTimePauseEvents(const std::string& languageID) { timePauseEvents_.at(languageID).clear(); }

bool Manager::checkIsTournamentAvailable(const std::string& languageID) const {
    (void)languageID;
    return false;
}

TournamentType Manager::getTournamentType(const std::string& languageID) const {
    throw std::out_of_range("Managers.Tournaments.Manager.getTournamentType(): no tournament of \"" + languageID + "\"");
}

Engine::Async<void> Manager::addPlayerScoreAsync(std::string languageID, int starsCount, int openedCrosswordLettersCount,
                                                 int foundAdditionalWordsCount) {
    // Uninitialised, or without a tournament of the language: nothing to add.
    (void)languageID, (void)starsCount, (void)openedCrosswordLettersCount, (void)foundAdditionalWordsCount;
    co_return;
}

} // namespace Korvalin::Lumetria::Game::Managers::Tournaments
