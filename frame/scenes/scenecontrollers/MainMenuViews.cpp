/*
 * Builds and wires the menu's star bar, round buttons and windows, and runs the daily word's
 * countdown. The daily-word and tournament buttons exist only when their feature is available, and
 * a null pointer stands for that in the later steps, while their windows are built in any case.
 * The daily-word window reports elapsed time, which starts the countdown; the frame update counts
 * it down, and at zero the window is asked again for the time to start the next one.
 */
#include "frame/scenes/scenecontrollers/MainMenu.h"

#include "data/Constants.h"
#include "data/awaiters/TimeTaskAwaiter.h"
#include "data/internaldata/Manager.h"
#include "data/time/Manager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/WeakCallback.h"
#include "frame/base/HeldFlow.h"
#include "menu/scenecontrollers/MainMenuSceneDailyWord.h"
#include "menu/scenecontrollers/MainMenuSceneRating.h"
#include "menu/scenecontrollers/MainMenuSceneStarChest.h"
#include "menu/scenecontrollers/MainMenuSceneTournament.h"
#include "menu/ui/mainmenu/ButtonDailyWord.h"
#include "menu/ui/mainmenu/ButtonTournament.h"
#include "menu/ui/mainmenu/ChestProgressBar.h"
#include "menu/ui/mainmenu/DailyWordWindow.h"
#include "menu/ui/mainmenu/NameWindow.h"
#include "menu/ui/mainmenu/TournamentWindow.h"
#include "menu/ui/rating/RatingButton.h"
#include "menu/ui/rating/RatingWindow.h"
#include "meta/dailyword/Rules.h"
#include "meta/tournaments/Manager.h"
#include "ui/universalwindow/UniversalWindow.h"

#include <algorithm>

namespace Korvalin::Lumetria::Game::SceneControllers {
namespace {

// The row of round buttons between the title and Play.
constexpr float buttonRowY = 0.44f;
// Places in the row are fixed: a daily-word or tournament button that is not built leaves its
// quarter empty, and the rating button stays in the middle.
constexpr Engine::Vector2 dailyWordAnchor{0.25f, buttonRowY};
constexpr Engine::Vector2 ratingAnchor{0.5f, buttonRowY};
constexpr Engine::Vector2 tournamentAnchor{0.75f, buttonRowY};
constexpr Engine::Vector2 starChestAnchor{0.5f, 0.85f};

} // namespace

// The order of the tests matters: both managers have to exist and the tournaments be initialised
// before availability is asked for. The answer holds for the player's current language only.
bool MainMenu::checkIsTournamentRunning() const {
    const auto* tournaments = managers_.tournamentsManager;
    const auto* model = managers_.internalDataManager;
    return tournaments && model && tournaments->getIsInitialized() && tournaments->checkIsTournamentAvailable(model->getLanguageID());
}

// Runs before the windows exist, so it only creates the buttons; initViews() connects them later.
// The two optional buttons are also put into views_, through which hideViews() reaches them.
void MainMenu::buildViews(const std::shared_ptr<Engine::Object>& canvas) {
    starChestBar_ = &MainMenuSceneStarChest::build(canvas, starChestAnchor);
    if (managers_.internalDataManager && Managers::DailyWord::Rules::checkIsAvailable()) {
        dailyWordButton_ = &MainMenuSceneDailyWord::buildButton(canvas, dailyWordAnchor);
        views_.push_back(dailyWordButton_);
    }
    ratingButton_ = &MainMenuSceneRating::buildButton(canvas, ratingAnchor);
    if (checkIsTournamentRunning()) {
        tournamentButton_ = &MainMenuSceneTournament::buildButton(canvas, tournamentAnchor);
        views_.push_back(tournamentButton_);
    }
}

// Needs giftScreen_ already created, as two of the windows receive it here.
void MainMenu::buildWindows(const std::shared_ptr<Engine::Object>& canvas) {
    dailyWordWindow_ = &MainMenuSceneDailyWord::buildWindow(canvas, giftScreen_);
    tournamentWindow_ = &MainMenuSceneTournament::buildWindow(canvas, giftScreen_);
    ratingWindow_ = &MainMenuSceneRating::buildWindow(canvas);
    nameWindow_ = &MainMenuSceneTournament::buildNameWindow(canvas);
}

// Expects buildViews() and buildWindows() to have run. Whatever belongs to an optional button is
// skipped when its pointer is null.
void MainMenu::initViews() {
    const auto& model = *managers_.internalDataManager;
    starChestBar_->init();
    starChestBar_->setProgressLimit(Constants::chestProgressBarMaxStarsCount);
    starChestBar_->setCurrentProgress(model.getStarsCount());

    // Both events are set before the window's init() below, whose start rule may already report a
    // time; set later, the first countdown could be missed.
    dailyWordWindow_->setTimerEvent(Engine::weakCallback(*this, [this](std::int64_t elapsed) { startDailyWordTimer(elapsed); }));
    dailyWordWindow_->setGiftClosedEvent(Engine::weakCallback(*this, [this](std::int64_t elapsed) { startDailyWordTimer(elapsed); }));
    // Null when the daily word is not available and its button was not built.
    dailyWordWindow_->setButtonDailyWord(dailyWordButton_);
    // Told for the window test and the log: the window the player opened and closed.
    dailyWordWindow_->setShowEndedEvent([] { Engine::Log::info("MainMenu: the daily-word window is open"); });
    dailyWordWindow_->setHideEndedEvent([] { Engine::Log::info("MainMenu: the daily-word window is closed"); });
    // Lays the window out and runs its start rule.
    dailyWordWindow_->getWindow().init();
    if (dailyWordButton_) {
        dailyWordButton_->init();
        dailyWordButton_->setClickEvent(*this, [this] { onButtonDailyWordClicked(); });
    }

    ratingWindow_->initWindow();
    ratingWindow_->init();
    ratingButton_->setClickEvent(*this, [this] { onButtonRatingClicked(); });

    tournamentWindow_->initWindow();
    nameWindow_->init();
    if (tournamentButton_) {
        // The manager needs no test here: the button exists only if checkIsTournamentRunning()
        // found it.
        auto& tournaments = *managers_.tournamentsManager;
        // Read once and given to both, so the button and the window start from the same time.
        const int remaining = tournaments.getTournamentRemainingTime(model.getLanguageID());
        tournamentButton_->init();
        tournamentButton_->setTournamentType(tournaments.getTournamentType(model.getLanguageID()));
        tournamentButton_->setTime(remaining);
        tournamentWindow_->setTime(remaining);
        tournamentButton_->setClickEvent(*this, [this] { onButtonTournamentClicked(); });
        // Registered only in this branch, so the callback can use tournamentButton_ without a
        // test. It is bound to the language of this visit; a language change reloads the menu,
        // which registers again.
        tournaments.addTimeEndEvent(model.getLanguageID(), Engine::weakCallback(*this, [this](const std::string&, int time) {
                                        tournamentButton_->setTime(time);
                                        tournamentWindow_->setTime(time);
                                    }));
    }
}

void MainMenu::onSceneShown() {
    Placeholder::onSceneShown();
    runHeldFlow(*this, showViewsAsync());
}

Engine::Async<void> MainMenu::showViewsAsync() {
    co_await managers_.timeManager->addTask(sceneChangeDelay);
    // The player may have left during the delay, so both states are checked after the wait and
    // before any window is touched.
    if (isLeaving_ || getObject()->isDestroyed()) co_return;
    // The letters the level's chests won come out in the still closed window.
    if (dailyWordButton_) dailyWordWindow_->checkProgress();
}

void MainMenu::hideViews() {
    for (auto* view : views_) view->hideAnim();
}

void MainMenu::onButtonDailyWordClicked() {
    dailyWordWindow_->setIsCantCloseWindow(false);
    dailyWordWindow_->showAnim();
}

void MainMenu::onButtonRatingClicked() { ratingWindow_->showAnim(); }

void MainMenu::onButtonTournamentClicked() {
    const auto* model = managers_.internalDataManager;
    // When the manager is missing or has no data for this language, the click does nothing and the
    // window stays closed.
    if (!managers_.tournamentsManager || !managers_.tournamentsManager->setDataForTournamentWindow(model->getLanguageID(), *tournamentWindow_)) {
        return;
    }
    tournamentWindow_->setIsCantCloseWindow(false);
    tournamentWindow_->setIsLockScroll(false);
    tournamentWindow_->showAnim();
}

// Takes the seconds already elapsed, not those remaining. It can be called again at any time: each
// call replaces the running countdown.
void MainMenu::startDailyWordTimer(std::int64_t differenceInTime) {
    // Without a word (a list that gave none) there is nothing to count down to.
    if (!Managers::DailyWord::Rules::checkHasWord()) {
        isDailyWordTimerEnabled_ = false;
        return;
    }
    isDailyWordTimerEnabled_ = true;
    dailyWordTimerPastTime_ = 0.0f;
    // The countdown is what remains of countdownStart: 100 seconds elapsed leave countdownStart -
    // 100, and more than countdownStart gives 0 instead of a negative time. At 0 the timer still
    // runs for one second, after which onUpdate() clamps -1 to 0 and reports the end.
    dailyWordTimerSeconds_ = static_cast<int>(std::max<std::int64_t>(0, Managers::DailyWord::Rules::countdownStart - differenceInTime));
    dailyWordWindow_->setTimerValue(dailyWordTimerSeconds_);
}

// Gathers frame times until they make a second and carries the rest over, so the countdown does
// not drift: frames of 0.4 reach 1.2 at the third one, which counts one second and keeps 0.2.
void MainMenu::onUpdate(float deltaTime) {
    Placeholder::onUpdate(deltaTime);
    if (!isDailyWordTimerEnabled_) return;
    dailyWordTimerPastTime_ += deltaTime;
    if (dailyWordTimerPastTime_ < 1.0f) return;
    // One second a frame at most: a longer frame counts on in the next ones.
    dailyWordTimerPastTime_ -= 1.0f;
    --dailyWordTimerSeconds_;
    // The timer is switched off before the end is reported, so the following frames cannot report
    // it again while onDailyWordTimeIsOver() is still waiting.
    if (dailyWordTimerSeconds_ <= 0) {
        dailyWordTimerSeconds_ = 0;
        isDailyWordTimerEnabled_ = false;
    }
    dailyWordWindow_->setTimerValue(dailyWordTimerSeconds_);
    if (dailyWordTimerSeconds_ == 0) runHeldFlow(*this, onDailyWordTimeIsOver());
}

// Closes the circle of the countdown: the elapsed time the window returns starts the next one. The
// scene may be gone after the wait, hence the test before the members are used again.
Engine::Async<void> MainMenu::onDailyWordTimeIsOver() {
    const std::int64_t elapsed = co_await dailyWordWindow_->onTimeIsOver();
    if (getObject()->isDestroyed()) co_return;
    startDailyWordTimer(elapsed);
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
