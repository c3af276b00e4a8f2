#include "menu/scenecontrollers/MainMenu.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/WeakCallback.h"
#include "frame/base/HeldFlow.h"
#include "menu/ui/mainmenu/ButtonDailyWord.h"
#include "menu/ui/mainmenu/DailyWordWindow.h"
#include "meta/dailyword/Rules.h"
#include "ui/universalwindow/UniversalWindow.h"

#include <algorithm>

namespace Korvalin::Lumetria::Game::SceneControllers {

using Managers::DailyWord::Rules;

void MainMenu::initDailyWordWindow() {
    auto& window = *refs_.uiDailyWordWindow;
    window.setAvailableEvent([] {});
    window.setTimerEvent(Engine::weakCallback(*this, [this](std::int64_t elapsed) { startDailyWordTimer(elapsed); }));
    window.setGiftClosedEvent(Engine::weakCallback(*this, [this](std::int64_t elapsed) { startDailyWordTimer(elapsed); }));
    window.setButtonDailyWord(refs_.uiButtonDailyWord);
    // Lays the window out and runs the daily word's start rule.
    refs_.uiDailyWordWindowCore->init();
}

void MainMenu::startDailyWordTimer(std::int64_t differenceInTime) {
    // Below level 3 there is no word to count down to, and a list that gave none leaves none.
    if (!refs_.uiDailyWordWindow->getIsAvailable() || !Rules::checkHasWord()) {
        isDailyWordTimerEnabled_ = false;
        return;
    }
    isDailyWordTimerEnabled_ = true;
    dailyWordTimerPastTime_ = 0.0f;
    dailyWordTimerSeconds_ = static_cast<int>(std::max<std::int64_t>(0, Rules::countdownStart - differenceInTime));
    refs_.uiDailyWordWindow->setTimerValue(dailyWordTimerSeconds_);
}

void MainMenu::updateDailyWordTimer(float deltaTime) {
    if (!isDailyWordTimerEnabled_) return;
    dailyWordTimerPastTime_ += deltaTime;
    if (dailyWordTimerPastTime_ < 1.0f) return;
    // One second a frame at most: a longer frame counts on in the next ones.
    dailyWordTimerPastTime_ -= 1.0f;
    --dailyWordTimerSeconds_;
    if (dailyWordTimerSeconds_ <= 0) {
        dailyWordTimerSeconds_ = 0;
        isDailyWordTimerEnabled_ = false;
    }
    refs_.uiDailyWordWindow->setTimerValue(dailyWordTimerSeconds_);
    if (dailyWordTimerSeconds_ == 0 && checkIsDailyWordReplaceable()) runHeldFlow(*this, onDailyWordTimeIsOver());
}

bool MainMenu::checkIsDailyWordReplaceable() const {
    // A complete word keeps its prize past its day; Next restarts the countdown after it.
    const auto& window = *refs_.uiDailyWordWindow;
    return !Rules::checkIsEveryLetterOpen() && !window.getIsNeedShowGift() && !window.getIsButtonAsNext();
}

Engine::Async<void> MainMenu::onDailyWordTimeIsOver() {
    const std::int64_t elapsed = co_await refs_.uiDailyWordWindow->onTimeIsOver();
    if (getObject()->isDestroyed()) co_return;
    startDailyWordTimer(elapsed);
}

void MainMenu::updateDailyWordProgress() {
    auto& window = *refs_.uiDailyWordWindow;
    if (window.checkProgress() != Enums::MainMenu::DailyWordProgressStatus::full) {
        updateChestProgressBarIfDue();
        return;
    }
    // The prize is taken before the window can be closed.
    window.setIsCantCloseWindow(true);
    window.setShowEndedEvent(Engine::weakCallback(*this, [this] { runHeldFlow(*this, onDailyWordWindowShown()); }));
    window.showAnim();
}

Engine::Async<void> MainMenu::onDailyWordWindowShown() {
    auto& window = *refs_.uiDailyWordWindow;
    window.setShowEndedEvent(nullptr);
    window.setHideEndedEvent(Engine::weakCallback(*this, [this] { onDailyWordWindowHidden(); }));
    co_await window.updateProgress();
}

void MainMenu::onDailyWordWindowHidden() {
    refs_.uiDailyWordWindow->setHideEndedEvent(nullptr);
    updateChestProgressBarIfDue();
}

void MainMenu::onButtonDailyWordClicked() {
    if (!checkIsInputAllowed()) return;
    auto& window = *refs_.uiDailyWordWindow;
    window.setIsCantCloseWindow(false);
    // Told for the log: the window the player opened, and closed again.
    window.setShowEndedEvent([&window] {
        window.setShowEndedEvent(nullptr);
        Engine::Log::info("MainMenu: the daily-word window is open");
        window.setHideEndedEvent([&window] {
            window.setHideEndedEvent(nullptr);
            Engine::Log::info("MainMenu: the daily-word window is closed");
        });
    });
    window.showAnim();
    interactWithElementOf(*refs_.uiButtonDailyWord);
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
