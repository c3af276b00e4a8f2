/*
 * Keeps one tournament per language in memory and mirrors each to its own text file. onCreate must
 * come first, since it makes the per-language entries that later lookups rely on; initAsync then
 * loads the data and opens the gate, isInitialized_, behind which the changing operations work.
 * From there onUpdate drives two clocks: one moves the tournaments' own time, the other fetches
 * the server's time and credits the opponents. Changes are made in memory first and then saved,
 * and a language whose save failed stays in owedSaves_ until a later one succeeds. Coroutines
 * check isDestroyed() after a suspension and look the tournament up again, because either may have
 * changed meanwhile.
 */
#include "meta/tournaments/Manager.h"

#include "data/internaldata/Manager.h"
#include "data/Constants.h"
#include "data/save/AtomicFile.h"
#include "data/save/Manager.h"
#include "data/save/UnreadableFileError.h"
#include "data/utils/ResourcePathUtils.h"
#include "data/utils/TournamentUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RandomSource.h"
#include "meta/tournaments/Utils.h"
#include "server/connection/Manager.h"
#include "server/connection/getcurrenttime/Function.h"
#include "server/connection/setdata/ValueTable.h"
#include "server/utils/LevelUtils.h"

#include <algorithm>
#include <stdexcept>
#include <system_error>

namespace Korvalin::Lumetria::Game::Managers::Tournaments {
namespace {

// In seconds, so two hours. The draw in createTournament adds 1 because the generator's upper
// bound is excluded, which makes 7200 itself possible.
constexpr int maxBackDating = 7200;

bool isKnownLanguage(const std::string& languageID) { return languageID == "en" || languageID == "ru"; }

// The where argument is the calling method's name and only serves the message.
void requireKnownLanguage(const std::string& languageID, const char* where) {
    if (!isKnownLanguage(languageID)) {
        throw std::invalid_argument(std::string("Managers.Tournaments.Manager.") + where +
                                    "(): no tournaments in the language \"" + languageID + "\"");
    }
}

// Folds a failed call and an answer without data into one empty optional, so callers have a single
// case to test. None of them retries; each decides for itself what to do without the time.
Engine::Async<std::optional<Types::DateTime>> askServerTimeAsync() {
    auto asking = Connection::GetCurrentTime::Function::callAsync(0.0f);
    auto result = co_await asking;
    if (!result.checkSuccess() || !result.data) co_return std::nullopt;
    co_return result.data->getTime();
}

} // namespace

void Manager::onCreate() {
    // Refused before it registers, so a manager without a connection never becomes the instance.
    if (!Connection::Manager::getIsCreated()) {
        throw std::logic_error("Managers.Tournaments.Manager: the connection manager must be created first");
    }
    MonoSingleton::onCreate();
    object()->setKeepAcrossScenes();
    connectionManager_ = Connection::Manager::getInstance();
    // Every entry exists from here on, so the later at() calls find "en" and "ru" even when
    // initAsync stops early. try_emplace builds each callback list in place from its label.
    for (const char* languageID : languageIDs) {
        timeEndEvents_.try_emplace(languageID, "Managers.Tournaments.Manager end callback");
        timePauseEvents_.try_emplace(languageID, "Managers.Tournaments.Manager pause callback");
        tournamentLevelsInfos_[languageID];
        botNames_[languageID];
    }
}

// The level counts and names are read before the server is asked, so they are available even when
// no time comes. Everything after the time check depends on it, and isInitialized_ is set only
// once the files have been gone through.
Engine::Async<bool> Manager::initAsync() {
    for (const char* languageID : languageIDs) {
        tournamentLevelsInfos_[languageID] =
            Game::Utils::TournamentUtils::loadLevelsFromDatabase(*Game::Utils::ResourcePathUtils::getTournamentLevelsPath(languageID));
        botNames_[languageID] =
            Game::Utils::TournamentUtils::loadNamesFromDatabase(*Game::Utils::ResourcePathUtils::getTournamentNamesPath(languageID));
    }
    auto asking = askServerTimeAsync();
    auto time = co_await asking;
    // The object can be destroyed while the coroutine is suspended, so this check comes before any
    // member is touched.
    if (isDestroyed()) co_return false;
    // Leaving here keeps isInitialized_ false and both clocks off: creating, scoring and ending
    // then do nothing, though a prize handed to setIsTournamentViewedAfterEnded is still saved.
    if (!time) {
        isOnline_ = false;
        co_return false;
    }
    serverTime_ = *time;
    // One moment serves all the files and the first crediting, however long the loading takes.
    const Types::DateTime currentTime = *time;

    const auto dir = Tournaments::Utils::getFullDir();
    std::error_code error;
    // With an error code a missing folder simply answers false instead of throwing, and the branch
    // below creates it. create_directories also returns false for a folder that already exists,
    // hence the extra test of the error there.
    if (std::filesystem::is_directory(dir, error)) {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
            // Files set aside earlier are passed over: "EN.txt.bad" has the extension ".bad".
            if (entry.path().extension() == ".txt") files.push_back(entry.path());
        }
        // Directory iteration has no fixed order; sorting makes the loading and its log the same
        // on every start.
        std::sort(files.begin(), files.end());
        for (const auto& path : files) {
            auto loading = loadTournamentFileAsync(path, currentTime);
            // A damaged file is dealt with inside, but an UnreadableFileError passes through here
            // and ends initAsync before the manager counts as initialised.
            co_await loading;
            if (isDestroyed()) co_return false;
        }
    } else if (!std::filesystem::create_directories(dir, error) && error) {
        // The saves will fail and say so; the tournaments still run in memory.
        Engine::Log::error("Managers.Tournaments.Manager: cannot create \"" + dir.string() + "\": " + error.message());
    }

    // Set before the first crediting, so operations called while that is suspended already work.
    isInitialized_ = true;
    // The connection manager keeps the callback and may outlive this object. The weak pointer is
    // locked and checked before this is used, so a late state change does nothing.
    std::weak_ptr<Engine::Object> weak = getObject();
    connectionManager_->setOnlineEvent([weak, this](bool isOnline) {
        auto alive = weak.lock();
        if (alive && !alive->isDestroyed()) onConnectionStateChanged(isOnline);
    });
    isTimerSecondsEnabled_ = true;
    timerSecondsProgress_ = 0.0f;
    restartTimerBots();

    // Read after the callback is installed, so a change that comes from now on arrives through it.
    isOnline_ = connectionManager_->getIsOnline();
    if (isOnline_) {
        auto crediting = creditBotsAsync(currentTime);
        co_await crediting;
        if (isDestroyed()) co_return true;
    }
    // Passes on isOnline_ as it is now, not as it was before the crediting: if the state changed
    // during the wait, the callback has updated the member and this call repeats the newer value.
    onConnectionStateChanged(isOnline_);
    co_return true;
}

// Both parameters are taken by value because they must survive the suspension. Each outcome ends
// in one of four ways: skipped, loaded, set aside, or thrown for a file that cannot be read.
Engine::Async<void> Manager::loadTournamentFileAsync(std::filesystem::path path, Types::DateTime currentTime) {
    const auto languageID = std::string(Tournaments::Utils::getLanguageIDOfFilename(path));
    if (languageID.empty()) {
        Engine::Log::warning("Managers.Tournaments.Manager: skipped \"" + path.filename().string() +
                             "\", which is no language's tournament");
        co_return;
    }
    std::string fault;
    // The order of the handlers matters: filesystem_error derives from std::exception, so behind
    // the general handler it would never be reached and an unreadable file would be set aside as
    // damaged.
    try {
        auto loading = Tournament::loadAsync(path.string(), currentTime);
        auto tournament = co_await loading;
        tournaments_[languageID] = std::move(tournament);
        const auto* loaded = tournaments_[languageID].get();
        Engine::Log::info("Managers.Tournaments.Manager: loaded the \"" + languageID + "\" tournament (type " +
                          std::to_string(static_cast<int>(loaded->getTournamentType())) + ", " +
                          (loaded->getIsEnded() ? "ended" : "running") + ", " +
                          std::to_string(loaded->getRemainingTime()) + " s left, " +
                          std::to_string(loaded->getParticipants().size()) + " participants)");
        // Success leaves here, so the code after the handlers runs only with a fault to report.
        co_return;
    } catch (const Save::AtomicFile::TooLargeError&) {
        fault = "it holds more than " + std::to_string(Constants::maxSaveFileSize) + " bytes, far more than any game writes";
    } catch (const std::filesystem::filesystem_error& e) {
        // No damage: the tournament is whole once the player mends the file.
        throw Save::UnreadableFileError(path, e.code());
    } catch (const std::exception& e) {
        fault = e.what();
    }
    // Set aside, so the menu starts a new tournament and the damaged bytes stay for a look.
    auto aside = path;
    // Appends to the whole name, so "EN.txt" becomes "EN.txt.bad" and no longer matches the ".txt"
    // filter at the next start.
    aside += ".bad";
    std::error_code error;
    // A failed move does not throw; it only changes the log text. Either way the language has no
    // tournament in memory and start-up goes on.
    std::filesystem::rename(path, aside, error);
    Engine::Log::error("Managers.Tournaments.Manager: the tournament file \"" + path.filename().string() +
                       "\" did not load (" + fault + ")" +
                       (error ? "; it could not be moved aside: " + error.message()
                              : "; moved aside as \"" + aside.filename().string() + "\""));
}

void Manager::onUpdate(float deltaTime) {
    if (isTimerSecondsEnabled_) {
        timerSecondsProgress_ += deltaTime;
        if (timerSecondsProgress_ >= 1.0f) {
            // Subtracting keeps the rest of the second: 0.7 plus a frame of 0.5 gives 1.2, one
            // tick and 0.2 carried over. After a frame of 3.4 seconds one tick runs now and the
            // remaining 2.4 are worked off in the next frames.
            timerSecondsProgress_ -= 1.0f;
            tick();
        }
    }
    // Two separate flags: enabled goes off while a refresh runs, paused follows the connection.
    // While paused, the progress and the seconds left are kept, so the countdown resumes where it
    // stopped.
    if (isTimerBotsEnabled_ && !isTimerBotsPaused_) {
        timerBotsProgress_ += deltaTime;
        if (timerBotsProgress_ >= 1.0f) {
            timerBotsProgress_ -= 1.0f;
            if (--timerBotsRemainingSeconds_ <= 0) {
                // Off while the refresh runs, so refreshes never overlap.
                isTimerBotsEnabled_ = false;
                // Started without waiting. The clock comes back on at the end of runRefresh, so
                // the next 30 seconds count from the refresh's end, not its start.
                runRefresh();
            }
        }
    }
}

// A tournament is in one of two phases. Once it has ended and its result has been seen, its pause
// clock runs; before that, including ended but not yet seen, it goes through updateEnd. Callbacks
// are called only when the update returns true.
void Manager::tick() {
    for (auto& [languageID, tournament] : tournaments_) {
        if (tournament->getIsEnded() && tournament->getIsViewedAfterEnded()) {
            if (tournament->updatePause()) callTimeEvents(timePauseEvents_, languageID, tournament->getRemainingTime());
        } else if (tournament->updateEnd()) {
            callTimeEvents(timeEndEvents_, languageID, tournament->getRemainingTime());
        }
    }
}

// Uses at() so that a language without lists throws. The time may be 0, as endTournament passes
// it.
void Manager::callTimeEvents(std::map<std::string, TimeEventList>& events, const std::string& languageID, int time) {
    events.at(languageID).call(languageID, time);
}

// Starts a full countdown from botsRefreshSeconds. The pause flag is left alone, so a restart
// while offline still waits for the connection.
void Manager::restartTimerBots() {
    isTimerBotsEnabled_ = true;
    timerBotsProgress_ = 0.0f;
    timerBotsRemainingSeconds_ = botsRefreshSeconds;
}

// Nothing awaits this flow, so it catches exceptions itself. Without that a failed refresh would
// skip the restart below and the opponents' clock would stay off for good.
Engine::Flow Manager::runRefresh() {
    try {
        auto refreshing = onTimerBotsCompleted();
        co_await refreshing;
    } catch (const std::exception& error) {
        Engine::Log::error(std::string("Managers.Tournaments.Manager: the opponents' refresh failed: ") + error.what());
    }
    if (!isDestroyed()) restartTimerBots();
}

// Without the server's time this round is dropped silently; the device's clock is not used for
// crediting.
Engine::Async<void> Manager::onTimerBotsCompleted() {
    auto asking = askServerTimeAsync();
    auto time = co_await asking;
    if (isDestroyed() || !time) co_return;
    auto crediting = creditBotsAsync(*time);
    co_await crediting;
}

Engine::Async<void> Manager::creditBotsAsync(Types::DateTime currentTime) {
    const bool isAnyRunning = std::any_of(tournaments_.begin(), tournaments_.end(),
                                          [](const auto& entry) { return !entry.second->getIsEnded(); });
    // With every tournament ended, a round is still needed while a save is owed, as this is where
    // it gets repeated.
    if (!isAnyRunning && owedSaves_.empty()) co_return;
    // The names are copied so that no iteration over the map is held across the saves, during
    // which a tournament may be added.
    std::vector<std::string> languages;
    for (const auto& entry : tournaments_) languages.push_back(entry.first);
    for (const auto& languageID : languages) {
        // Looked up again: a creation may have replaced it during the previous save.
        auto* tournament = find(languageID);
        if (!tournament) continue;
        const bool isCredited = tournament->requestBotsUpdate(currentTime);
        // Saves when something was credited or an earlier save failed. A language with neither
        // costs no write.
        if (!isCredited && !owedSaves_.contains(languageID)) continue;
        // Handles its own failures, so one language that cannot be written does not keep the next
        // from being credited.
        auto saving = saveTournamentAsync(languageID);
        co_await saving;
        if (isDestroyed()) co_return;
    }
}

// Takes a language, not a tournament, and looks it up itself, so it writes whichever one is
// current. Returning normally does not mean that it was written: callers learn of a failure only
// through owedSaves_.
Engine::Async<void> Manager::saveTournamentAsync(std::string languageID) {
    auto* tournament = find(languageID);
    if (!tournament) co_return;
    try {
        // May be null; the tournament is then written by itself to its own file.
        auto* saves = Save::Manager::getInstance();
        const auto path = Tournaments::Utils::getFullFilename(languageID);
        if (saves && saves->checkIsCompanionOwed(path)) {
            // A prize in the save files waits for this file: written alone, a kill could keep the
            // result seen and lose the prize.
            saves->addCompanion(path, tournament->toText());
            // Writes the save files together with the companion just registered, which carries the
            // tournament's newest text in place of the one that waited.
            auto saving = Connection::SetData::ValueTable::saveAllAsync();
            co_await saving;
        } else {
            auto saving = tournament->saveAsync();
            co_await saving;
        }
        // Reached only when nothing was thrown, so the debt is cleared by either way of saving.
        if (!isDestroyed()) owedSaves_.erase(languageID);
    } catch (const std::exception& error) {
        // The file keeps its last whole content; the tournament in memory is the right one.
        if (!isDestroyed()) owedSaves_.insert(languageID);
        Engine::Log::error("Managers.Tournaments.Manager: the \"" + languageID +
                           "\" tournament could not be saved; play goes on and its next save writes it: " + error.what());
    }
}

// Both flags are set before the callbacks run, so a callback that asks getIsOnline() gets the new
// state.
void Manager::onConnectionStateChanged(bool isOnline) {
    isOnline_ = isOnline;
    isTimerBotsPaused_ = !isOnline;
    onlineEvents_.call(isOnline);
}

Manager::Token Manager::addOnlineEvent(OnlineEvent onlineEvent) { return onlineEvents_.add(std::move(onlineEvent)); }

bool Manager::removeOnlineEvent(Token token) { return onlineEvents_.remove(token); }

void Manager::clearAllOnlineEvents() { onlineEvents_.clear(); }

Manager::Token Manager::addTimeEndEvent(const std::string& languageID, TimeEvent timeEvent) {
    return timeEndEvents_.at(languageID).add(std::move(timeEvent));
}

bool Manager::removeTimeEndEvent(const std::string& languageID, Token token) {
    return timeEndEvents_.at(languageID).remove(token);
}

void Manager::clearAllTimeEndEvents(const std::string& languageID) { timeEndEvents_.at(languageID).clear(); }

Manager::Token Manager::addTimePauseEvent(const std::string& languageID, TimeEvent timeEvent) {
    return timePauseEvents_.at(languageID).add(std::move(timeEvent));
}

bool Manager::removeTimePauseEvent(const std::string& languageID, Token token) {
    return timePauseEvents_.at(languageID).remove(token);
}

void Manager::clearAllTimePauseEvents(const std::string& languageID) { timePauseEvents_.at(languageID).clear(); }

Engine::Async<bool> Manager::createTournament(std::string languageID, TournamentType type) {
    // Checked before isInitialized_, so a wrong language is reported even when the manager could
    // not create anything.
    requireKnownLanguage(languageID, "createTournament");
    if (!isInitialized_) co_return false;
    // The time first: without it the old tournament stays, or the language would look new.
    auto asking = askServerTimeAsync();
    auto time = co_await asking;
    if (isDestroyed() || !time) co_return false;
    const Types::DateTime currentTime = *time;
    // A draw of 5400, for example, makes the tournament begin an hour and a half before
    // currentTime.
    const auto beginTime = currentTime.addSeconds(-Engine::RandomSource::range(0, maxBackDating + 1));
    auto tournament = std::make_unique<Tournament>(type, languageID, beginTime, currentTime);
    // The opponents are made while the tournament is still local. If planning throws, the old
    // tournament stays in the map, and nobody sees a new one without its opponents.
    tournament->createBots(currentTime, getBotContext(languageID));
    // Destroys the previous tournament, which is why pointers from find() must not be kept across
    // a suspension.
    tournaments_[languageID] = std::move(tournament);
    auto saving = saveTournamentAsync(languageID);
    co_await saving;
    if (isDestroyed()) co_return true;
    // Looked up again, as another creation may have taken the place during the save. The remaining
    // time is reckoned from the moment asked for above, not from after the save.
    if (auto* current = find(languageID)) callTimeEvents(timeEndEvents_, languageID, current->getRemainingTime(currentTime));
    co_return true;
}

Engine::Async<void> Manager::addPlayerScoreAsync(std::string languageID, int starsCount, int openedCrosswordLettersCount,
                                                 int foundAdditionalWordsCount) {
    if (!isInitialized_) co_return;
    auto* tournament = find(languageID);
    if (!tournament) co_return;
    int score = 0;
    // Exactly one of the three results counts. With 3 stars, 12 letters and 2 additional words, a
    // crosswordWordLetters tournament takes 12 and ignores the others.
    switch (tournament->getTournamentType()) {
    case TournamentType::stars: score = starsCount; break;
    case TournamentType::crosswordWordLetters: score = openedCrosswordLettersCount; break;
    case TournamentType::additionalWords: score = foundAdditionalWordsCount; break;
    }
    // The lookup and the scoring happen before the first suspension, so the pointer is still good.
    // A score the tournament does not take causes no save.
    if (!tournament->addPlayerScore(score)) co_return;
    auto saving = saveTournamentAsync(std::move(languageID));
    co_await saving;
}

Engine::Async<bool> Manager::setIsTournamentViewedAfterEnded(std::string languageID,
                                                             Connection::SetData::Function::Parameters prize) {
    // A function rather than a value, because the question is asked twice: before the wait for the
    // time and again after it, when a new tournament may have replaced the ended one.
    const auto isEnded = [this, &languageID] { return isInitialized_ && find(languageID) && find(languageID)->getIsEnded(); };
    if (!isEnded()) {
        // The prize is in the model already: it must reach the files all the same.
        if (!prize.empty()) {
            // languageID is moved away here although the check above refers to it; that holds only
            // because the check is not called again on this path.
            auto saving = savePrizeAsync(std::move(languageID), std::move(prize), false);
            co_await saving;
        }
        // False means that no result was marked, even though the prize was handed on for saving.
        co_return false;
    }
    auto asking = askServerTimeAsync();
    auto time = co_await asking;
    if (isDestroyed()) co_return false;
    if (!isEnded()) {
        if (!prize.empty()) {
            auto saving = savePrizeAsync(std::move(languageID), std::move(prize), false);
            co_await saving;
        }
        co_return false;
    }
    // Offline the device's clock stands in: the result must not be shown and paid twice.
    find(languageID)->setIsViewedAfterEnded(time ? *time : Types::DateTime::utcNow());
    if (prize.empty()) {
        auto saving = saveTournamentAsync(languageID);
        co_await saving;
    } else {
        // Here the language is copied, and the tournament already carries the seen mark, so the
        // text taken as companion includes it.
        auto saving = savePrizeAsync(languageID, std::move(prize), true);
        co_await saving;
    }
    // True tells that the result is marked in memory; a failed save does not change the answer.
    co_return true;
}

// With isWithResult the language must have a tournament, since the lookup below is used without a
// null check; the caller has just confirmed one and nothing suspends in between.
Engine::Async<void> Manager::savePrizeAsync(std::string languageID, Connection::SetData::Function::Parameters prize,
                                            bool isWithResult) {
    std::string names;
    // Collected before the prize is moved into the call, because the failure message needs the
    // names afterwards. Two entries a and b give "a", "b".
    for (const auto& [name, value] : prize) names += (names.empty() ? "\"" : ", \"") + name + "\"";
    auto* saves = Save::Manager::getInstance();
    const auto path = Tournaments::Utils::getFullFilename(languageID);
    try {
        // The seen result rides with the prize's unit, and with every unit after it until one lands.
        if (isWithResult && saves) saves->addCompanion(path, find(languageID)->toText());
        auto saving = Connection::SetData::Function::callAsync(std::move(prize), 0.0f);
        (void)co_await saving;
        // The debt is cleared only when the save manager no longer holds the file as a waiting
        // companion; a call that returned while it still waits leaves the debt as it was.
        if (!isDestroyed() && isWithResult && saves && !saves->checkIsCompanionOwed(path)) owedSaves_.erase(languageID);
    } catch (const std::exception& error) {
        // Both stay in memory; the next unit of the save files, the opponents' refresh included, writes them together.
        if (!isDestroyed() && isWithResult) owedSaves_.insert(languageID);
        Engine::Log::error("Managers.Tournaments.Manager: the prize of the \"" + languageID + "\" tournament (" + names + ")" +
                           (isWithResult ? " and its result seen were" : " was") + " not saved: " + error.what() +
                           "; the game goes on and the next save writes " + (isWithResult ? "them together" : "it"));
    }
}

Engine::Async<bool> Manager::endTournament(std::string languageID, bool isCalcToEnd) {
    if (!isInitialized_) co_return false;
    auto* tournament = find(languageID);
    // Ends the tournament before anything is awaited, so the end holds in memory even if the save
    // then fails.
    if (!tournament || !tournament->end(isCalcToEnd)) co_return false;
    auto saving = saveTournamentAsync(languageID);
    co_await saving;
    if (isDestroyed()) co_return true;
    // Passes 0 directly: an ended tournament has no time left to its end, whatever the pause clock
    // holds.
    callTimeEvents(timeEndEvents_, languageID, 0);
    co_return true;
}

void Manager::recalcTournamentTime(const std::string& languageID) {
    if (!isInitialized_) return;
    auto* tournament = find(languageID);
    // With no time left there is nothing to correct, so the server is not asked.
    if (!tournament || tournament->getRemainingTime() == 0) return;
    // Returns at once and the callbacks come later. The coroutine takes its own copy of
    // languageID, so the caller's string need not live that long.
    Engine::forget(recalcTournamentTimeAsync(languageID));
}

Engine::Async<void> Manager::recalcTournamentTimeAsync(std::string languageID) {
    auto asking = askServerTimeAsync();
    auto time = co_await asking;
    if (isDestroyed() || !time) co_return;
    auto* tournament = find(languageID);
    if (!tournament) co_return;
    tournament->recalcTime(*time);
    // Chooses the list by the same rule as tick(), after recalcTime may have moved the tournament
    // on. Unlike tick(), it calls the list in every case, so listeners get the corrected time even
    // when no phase changed.
    if (tournament->getIsEnded() && tournament->getIsViewedAfterEnded()) {
        callTimeEvents(timePauseEvents_, languageID, tournament->getRemainingTime());
    } else {
        callTimeEvents(timeEndEvents_, languageID, tournament->getRemainingTime());
    }
}

// An extra round beside the timed one; it neither restarts nor shortens the 30 second countdown.
void Manager::recalcBots() {
    if (!isInitialized_) return;
    Engine::forget(onTimerBotsCompleted());
}

// The map keeps ownership. The pointer is good until the language's tournament is replaced, so
// look it up again after every co_await.
Tournament* Manager::find(const std::string& languageID) const {
    auto found = tournaments_.find(languageID);
    return found == tournaments_.end() ? nullptr : found->second.get();
}

const Tournament* Manager::getTournament(const std::string& languageID) const { return find(languageID); }

// Without a tournament the window is not touched and false tells the caller so.
bool Manager::setDataForTournamentWindow(const std::string& languageID, ITournamentWindow& window) const {
    const auto* tournament = find(languageID);
    if (!tournament) return false;
    tournament->setDataForTournamentWindow(window);
    return true;
}

bool Manager::checkIsTournamentExists(const std::string& languageID) const { return find(languageID) != nullptr; }

// Available means still running: an ended tournament exists but is not available.
bool Manager::checkIsTournamentAvailable(const std::string& languageID) const {
    const auto* tournament = find(languageID);
    return tournament && !tournament->getIsEnded();
}

bool Manager::checkIsTournamentViewedAfterEnded(const std::string& languageID) const {
    const auto* tournament = find(languageID);
    return tournament && tournament->getIsViewedAfterEnded();
}

// Throws where the getters below fall back to a neutral value, since no tournament type could
// stand for none.
TournamentType Manager::getTournamentType(const std::string& languageID) const {
    const auto* tournament = find(languageID);
    if (!tournament) {
        throw std::out_of_range("Managers.Tournaments.Manager.getTournamentType(): no tournament of \"" + languageID +
                                "\"");
    }
    return tournament->getTournamentType();
}

// The fallback is the device's present time, so a caller that must tell a missing tournament apart
// has to use checkIsTournamentExists() first.
Types::DateTime Manager::getTournamentBeginTime(const std::string& languageID) const {
    const auto* tournament = find(languageID);
    return tournament ? tournament->getBeginTime() : Types::DateTime::utcNow();
}

// 0 also stands for a missing tournament, as in the place and score getters below.
int Manager::getTournamentRemainingTime(const std::string& languageID) const {
    const auto* tournament = find(languageID);
    return tournament ? tournament->getRemainingTime() : 0;
}

int Manager::getTournamentPlayerPlace(const std::string& languageID) const {
    const auto* tournament = find(languageID);
    return tournament ? tournament->getPlayerPlace() : 0;
}

int Manager::getTournamentPlayerScore(const std::string& languageID) const {
    const auto* tournament = find(languageID);
    return tournament ? tournament->getPlayerScore() : 0;
}

std::pair<int, int> Manager::getTournamentPlayerPlaceAndScore(const std::string& languageID) const {
    const auto* tournament = find(languageID);
    return tournament ? tournament->getPlayerPlaceAndScore() : std::pair<int, int>{0, 0};
}

const Common::LumetriaBase::TournamentLevelsInfo::Info& Manager::getLevelInfo(const std::string& languageID,
                                                                               int levelNumber) const {
    return tournamentLevelsInfos_.at(languageID).getInfo(levelNumber);
}

// The reference points into the stored list, so it holds only while that list is unchanged.
const std::string& Manager::getRandomBotName(const std::string& languageID) const {
    const auto& names = botNames_.at(languageID);
    if (names.empty()) {
        throw std::invalid_argument("Managers.Tournaments.Manager.getRandomBotName(): no names for \"" + languageID + "\"");
    }
    // The upper bound is excluded: five names give an index from 0 to 4. An empty list has no
    // valid index, hence the check before.
    return names[static_cast<std::size_t>(Engine::RandomSource::range(0, static_cast<int>(names.size())))];
}

// The context borrows the level counts and names by pointer, so it must not outlive the manager.
// It is meant for use at once, as createTournament does.
BotContext Manager::getBotContext(const std::string& languageID) const {
    BotContext context;
    context.levelsInfo = &tournamentLevelsInfos_.at(languageID);
    context.names = &botNames_.at(languageID);
    auto* model = InternalData::Manager::getInstance();
    // Without the data manager the opponents are planned as for a player on level 1.
    context.playerLevelNumber = model ? model->getLevelNumber() : 1;
    context.levelsCount = Game::Utils::LevelUtils::getTotalLevelsCountWithLanguage();
    return context;
}

} // namespace Korvalin::Lumetria::Game::Managers::Tournaments
