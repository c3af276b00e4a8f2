/*
 * Runs the menu's side of tournaments: choosing what to do at a visit, making the next one,
 * showing standings and results, and asking for the player's name. The member tournamentAction_
 * steers it: doTournamentLogic sets it first, then time ticks, a successful creation and the
 * viewing of a result move it on. A running tournament goes from show to showResult when its time
 * reaches 0, to none once the result is viewed, and to create when the pause is over. Windows
 * report back through events that are set anew for each showing.
 */
#include "menu/scenecontrollers/MainMenu.h"

#include "data/internaldata/Manager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/RandomSource.h"
#include "engine/core/WeakCallback.h"
#include "frame/base/HeldFlow.h"
#include "menu/ui/mainmenu/ButtonTournament.h"
#include "menu/ui/mainmenu/NameWindow.h"
#include "menu/ui/mainmenu/TournamentWindow.h"
#include "meta/tournaments/Manager.h"
#include "server/connection/Manager.h"
#include "server/connection/addusername/Function.h"
#include "server/connection/setdata/Function.h"
#include "services/amplitudeanalytics/Manager.h"

#include <cctype>
#include <exception>

namespace Korvalin::Lumetria::Game::SceneControllers {

using Managers::Tournaments::TournamentType;

namespace {

// Seconds in a day; added to a tournament's beginning to get the end reported to analytics.
constexpr int dayLength = 86400;

// True for an empty text as well as for one of white space only. The cast matters: std::isspace is
// undefined for negative values, which a plain char can give for bytes above 127.
bool isBlank(const std::string& text) {
    for (char c : text) {
        if (!std::isspace(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

} // namespace

// Picks one of the two types other than the ended one: draw 0 gives the first, any other draw the
// second. After stars, 0 gives crosswordWordLetters and 1 gives additionalWords.
TournamentType MainMenu::chooseNextTournamentType(TournamentType ended, int draw) {
    switch (ended) {
    case TournamentType::stars: return draw == 0 ? TournamentType::crosswordWordLetters : TournamentType::additionalWords;
    case TournamentType::crosswordWordLetters: return draw == 0 ? TournamentType::stars : TournamentType::additionalWords;
    case TournamentType::additionalWords: return draw == 0 ? TournamentType::stars : TournamentType::crosswordWordLetters;
    }
    // Reached only by a value outside the three cases; it falls back to the type a first
    // tournament has.
    return TournamentType::crosswordWordLetters;
}

// A missing connection manager counts as offline.
bool MainMenu::checkIsOnline() const { return managers_.connectionManager && managers_.connectionManager->getIsOnline(); }

// The two actions in which the button belongs in the menu. Time ticks and connection changes leave
// the button alone in the others.
bool MainMenu::checkIsTournamentButton() const {
    return tournamentAction_ == TournamentAction::show || tournamentAction_ == TournamentAction::showResult;
}

// Chooses this visit's action from the state of the current language's tournament. The order
// matters: an available tournament wins, a missing one may be created, and only an existing one
// that is no longer available gets as far as the result checks.
void MainMenu::doTournamentLogic() {
    tournamentAction_ = TournamentAction::none;
    const auto* tournaments = managers_.tournamentsManager;
    // Offline, or without the server's time at the start-up: no tournament this visit.
    if (!checkIsOnline() || !tournaments || !tournaments->getIsInitialized()) {
        isTournamentsUnreachable_ = true;
        return;
    }
    const std::string& languageID = getLanguageID();
    if (tournaments->checkIsTournamentAvailable(languageID)) {
        tournamentAction_ = TournamentAction::show;
        return;
    }
    if (!tournaments->checkIsTournamentExists(languageID)) {
        // The first tournament waits until the level number is above tournamentsAfterLevel; at
        // exactly that number the action stays none.
        if (model().getLevelNumber() <= tournamentsAfterLevel) return;
        tournamentAction_ = TournamentAction::createFirst;
        isTournamentCreatedFirst_ = true;
        return;
    }
    tournamentAction_ = TournamentAction::showResult;
    // A result already seen is not shown again. With no time left the next tournament is due;
    // otherwise the action is none, and onTournamentTimePauseTicked takes over when the pause runs
    // out.
    if (tournaments->checkIsTournamentViewedAfterEnded(languageID)) {
        tournamentAction_ = tournaments->getTournamentRemainingTime(languageID) == 0 ? TournamentAction::create : TournamentAction::none;
    }
}

// Fills the button and the window from the manager, giving both the same remaining time. The
// tournaments manager must exist; without a tournament for the language nothing is touched.
void MainMenu::setUpTournamentButton() {
    auto& tournaments = *managers_.tournamentsManager;
    const std::string& languageID = getLanguageID();
    if (!tournaments.checkIsTournamentExists(languageID)) return;
    const int remaining = tournaments.getTournamentRemainingTime(languageID);
    refs_.uiTournamentWindow->setCallback(this);
    refs_.uiButtonTournament->init();
    refs_.uiButtonTournament->setTournamentType(tournaments.getTournamentType(languageID));
    refs_.uiButtonTournament->setTime(remaining);
    refs_.uiTournamentWindow->setTime(remaining);
}

// The action is set first, because onTournamentTimeEndTicked ignores ticks while the button does
// not belong in the menu.
void MainMenu::onTournamentStarted() {
    tournamentAction_ = TournamentAction::show;
    setUpTournamentButton();
    refs_.uiButtonTournament->getObject()->setActive(true);
    refs_.uiButtonTournament->showAnim();
}

// Makes a tournament for the current language and reports it to analytics. An exception is logged
// and gives false, the same answer as a refusal, so callers have one failure to handle.
Engine::Async<bool> MainMenu::createTournament(bool isFirst) {
    auto& tournaments = *managers_.tournamentsManager;
    auto* analytics = managers_.amplitudeAnalyticsManager;
    // Copied rather than referenced, as it is used again after the await.
    const std::string languageID = getLanguageID();
    const int levelNumber = model().getLevelNumber();
    // A language's first tournament counts crossword letters; no two in a row count the same.
    TournamentType type = TournamentType::crosswordWordLetters;
    if (!isFirst && tournaments.checkIsTournamentExists(languageID)) {
        type = chooseNextTournamentType(tournaments.getTournamentType(languageID), Engine::RandomSource::range(0, 2));
    }
    bool isCreated = false;
    try {
        isCreated = co_await tournaments.createTournament(languageID, type);
    } catch (const std::exception& error) {
        Engine::Log::error(std::string("SceneControllers.MainMenu: the tournament was not created: ") + error.what());
    }
    if (isCreated && analytics) analytics->tournamentStarted(levelNumber, languageID, type, tournaments.getTournamentBeginTime(languageID));
    co_return isCreated;
}

// Opens the result of an ended tournament in place of its button. Both a click and the tick that
// ends the tournament can lead here, so isTournamentResultOpen_ keeps the second from opening and
// reporting it again; it is set only if the window got its data.
void MainMenu::doTournamentShow() {
    // Opened already, by its button in the first quarter second.
    if (isTournamentResultOpen_) return;
    auto& tournaments = *managers_.tournamentsManager;
    const std::string& languageID = getLanguageID();
    refs_.uiButtonTournament->hideAnim();
    const auto [place, score] = tournaments.getTournamentPlayerPlaceAndScore(languageID);
    auto& window = *refs_.uiTournamentWindow;
    if (tournaments.setDataForTournamentWindow(languageID, window)) {
        // A prize place cannot leave before its prize is taken.
        const bool isLock = place >= 1 && place <= lastPrizePlace;
        window.setIsCantCloseWindow(isLock);
        window.setIsLockScroll(isLock);
        window.setShowEndedEvent(Engine::weakCallback(*this, [this] { onTournamentWindowShown(); }));
        isTournamentResultOpen_ = true;
        window.showAnim();
    }
    if (auto* analytics = managers_.amplitudeAnalyticsManager; analytics && tournaments.checkIsTournamentExists(languageID)) {
        analytics->tournamentEnded(model().getLevelNumber(), languageID, tournaments.getTournamentType(languageID),
                                   tournaments.getTournamentBeginTime(languageID).addSeconds(dayLength), place, score);
    }
}

void MainMenu::onButtonTournamentClicked() {
    if (!checkIsInputAllowed()) return;
    // An ended tournament's result opens as the menu opens it: a prize is taken before closing.
    if (tournamentAction_ == TournamentAction::showResult) {
        doTournamentShow();
    } else {
        auto& window = *refs_.uiTournamentWindow;
        if (managers_.tournamentsManager->setDataForTournamentWindow(getLanguageID(), window)) {
            // The window is shared with the result, which may have locked it, so both locks are
            // released for plain standings.
            window.setIsCantCloseWindow(false);
            window.setIsLockScroll(false);
            window.setShowEndedEvent(Engine::weakCallback(*this, [this] { onTournamentWindowShown(); }));
            window.showAnim();
        }
    }
    interactWithElementOf(*refs_.uiButtonTournament);
}

// Swaps the events once the window is fully shown: the show event is dropped and the hide event
// takes its place, so onTournamentWindowHidden follows a completed showing.
void MainMenu::onTournamentWindowShown() {
    refs_.uiTournamentWindow->setShowEndedEvent(nullptr);
    refs_.uiTournamentWindow->setHideEndedEvent(Engine::weakCallback(*this, [this] { onTournamentWindowHidden(); }));
}

// Goes on with what waited behind the window: the daily word's progress if one is available,
// otherwise the star chest's. Then the name may be asked for.
void MainMenu::onTournamentWindowHidden() {
    refs_.uiTournamentWindow->setHideEndedEvent(nullptr);
    isTournamentResultOpen_ = false;
    if (isDailyWordAvailable_) updateDailyWordProgress();
    else updateChestProgressBarIfDue();
    // After a language's first tournament the name is asked for once, even if there is one
    // already. Later closings ask only while the name is blank.
    if (isTournamentCreatedFirst_) {
        isTournamentCreatedFirst_ = false;
        askName();
    } else if (isBlank(model().getUsermame())) {
        askName();
    }
}

void MainMenu::askName() {
    refs_.uiNameWindow->setHideEvent(Engine::weakCallback(*this, [this](UI::Base&) { runHeldFlow(*this, onNameWindowHidden()); }));
    refs_.uiNameWindow->showAnim(false);
}

// Stores the name in the model before anything is sent, then makes the two server calls in turn.
// If the first throws, the second is skipped and the failure is logged.
Engine::Async<void> MainMenu::onNameWindowHidden() {
    refs_.uiNameWindow->setHideEvent(nullptr);
    const std::string username = refs_.uiNameWindow->getName();
    model().setUsername(username);
    // Neither answer is looked at: the name is on the device either way.
    try {
        (void)co_await Managers::Connection::SetData::Function::callAsync("username", username, 0.0f);
        (void)co_await Managers::Connection::AddUsername::Function::callAsync(username, 0.0f);
    } catch (const std::exception& error) {
        Engine::Log::error(std::string("SceneControllers.MainMenu: the name was not stored: ") + error.what());
    }
}

Engine::Async<void> MainMenu::endTournamentViewed(Managers::Connection::SetData::Function::Parameters prize) {
    // Once per result show: the second call after a granted prize finds the action none. A
    // prize is in the model already and is saved whatever the action.
    if (tournamentAction_ != TournamentAction::showResult && prize.empty()) co_return;
    // Set before the await, so that a second call without a prize stops at the check above. It
    // also lets the end of the pause create the next tournament.
    tournamentAction_ = TournamentAction::none;
    const auto keep = getObject();
    const std::string languageID = getLanguageID();
    try {
        (void)co_await managers_.tournamentsManager->setIsTournamentViewedAfterEnded(languageID, std::move(prize));
    } catch (const std::exception& error) {
        Engine::Log::error(std::string("SceneControllers.MainMenu: the result was not marked seen: ") + error.what());
    }
}

// Subscribes to both clocks of one language and remembers the language with its two tokens. There
// is room for one subscription, so removeTournamentTickEvents has to come before the next language
// is added.
void MainMenu::addTournamentTickEvents(const std::string& languageID) {
    auto* tournaments = managers_.tournamentsManager;
    // The manager counts the time of "en" and "ru" only.
    if (!tournaments || (languageID != "en" && languageID != "ru")) return;
    tickLanguageID_ = languageID;
    timeEndToken_ = tournaments->addTimeEndEvent(
        languageID, Engine::weakCallback(*this, [this](const std::string& language, int time) { onTournamentTimeEndTicked(language, time); }));
    timePauseToken_ = tournaments->addTimePauseEvent(languageID, Engine::weakCallback(*this, [this](const std::string& language, int time) {
                                                         runHeldFlow(*this, onTournamentTimePauseTicked(language, time));
                                                     }));
}

void MainMenu::removeTournamentTickEvents(const std::string& languageID) {
    auto* tournaments = managers_.tournamentsManager;
    // Only the language subscribed to can be removed. Clearing it at the end makes a repeated call
    // for the same language do nothing.
    if (!tournaments || languageID != tickLanguageID_) return;
    tournaments->removeTimeEndEvent(languageID, timeEndToken_);
    tournaments->removeTimePauseEvent(languageID, timePauseToken_);
    timeEndToken_ = 0;
    timePauseToken_ = 0;
    tickLanguageID_.clear();
}

// Passes the remaining time to the button and window, and ends the tournament at 0. A tick of 5
// only updates the two; a tick of 0 during show moves on to showResult and opens the result. A
// further 0 finds showResult and opens nothing.
void MainMenu::onTournamentTimeEndTicked(const std::string& languageID, int time) {
    (void)languageID;
    // The button of a visit without tournaments never comes in.
    if (isTournamentsUnreachable_ || !checkIsOnline() || !checkIsTournamentButton()) return;
    refs_.uiButtonTournament->setTime(time);
    refs_.uiTournamentWindow->setTime(time);
    if (time != 0 || tournamentAction_ != TournamentAction::show) return;
    tournamentAction_ = TournamentAction::showResult;
    doTournamentShow();
}

// Creates the next tournament when the pause reaches 0. The language is taken by value because a
// coroutine's reference parameter could outlive its string.
Engine::Async<void> MainMenu::onTournamentTimePauseTicked(std::string languageID, int time) {
    (void)languageID;
    if (isTournamentsUnreachable_ || !checkIsOnline() || time != 0) co_return;
    // The pause ends once; the next tournament is then being made or running.
    if (tournamentAction_ != TournamentAction::none) co_return;
    // Claimed before the await, so that another tick of 0 during the creation is turned away. A
    // failure puts none back, which lets a later tick of 0 try again.
    tournamentAction_ = TournamentAction::create;
    const bool isCreated = co_await createTournament(false);
    if (getObject()->isDestroyed()) co_return;
    if (isCreated) onTournamentStarted();
    else tournamentAction_ = TournamentAction::none;
}

// Hides the button while offline. On return, the time and the bots are recalculated before the
// button shows again.
void MainMenu::onConnectionChanged(bool isOnline) {
    if (isTournamentsUnreachable_ || !checkIsTournamentButton()) return;
    if (!isOnline) {
        refs_.uiButtonTournament->hideAnim();
        return;
    }
    auto& tournaments = *managers_.tournamentsManager;
    tournaments.recalcTournamentTime(getLanguageID());
    tournaments.recalcBots();
    refs_.uiButtonTournament->showAnim();
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
