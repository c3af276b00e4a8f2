/*
 * Runs the hidden-words window from a newly found word to the moment the window closes. A find is
 * added to the window, and when its praise ribbon ends the window opens by itself if it is due;
 * the button opens it on demand. Opening locks the letters and hint buttons and raises the dimming
 * layer, and onWindowHide undoes this unless the victory has taken over. isExperienceTimerPaused_
 * links these steps: it is set at a find that makes the window due and cleared when the ribbon or
 * the window is done.
 */
#include "puzzle/scenecontrollers/Game.h"

#include "engine/core/Log.h"
#include "engine/core/WeakCallback.h"
#include "puzzle/ui/game/hiddenwords/AdditionalWordsButton.h"
#include "puzzle/ui/game/hiddenwords/AdditionalWordsWindow.h"
#include "ui/DarknessScreen.h"
#include "puzzle/ui/tutorial/Element.h"

namespace Korvalin::Lumetria::Game::SceneControllers {

using Enums::Game::ScreenReplicaType;

void Game::initAdditionalWordsWindow() {
    if (auto* window = board_->getAdditionalWordsWindow()) {
        window->init(*level_, openedAdditionalWords_);
        window->setAdditionalWordsWindowInterface(this);
    }
    if (auto* button = board_->getAdditionalWordsButton()) {
        button->setClickedEvent(Engine::weakCallback(*this, [this] { onButtonAdditionalWordsClicked(); }));
    }
}

// Returns true when the window is due. The check counts foundAdditionalWords_, which this method
// does not update itself.
bool Game::addAdditionalWordToWindow(const Common::LetterString& word) {
    auto* window = board_->getAdditionalWordsWindow();
    if (!window) return false;
    window->addWord(word);
    const bool isDue = window->checkNeedToOpenWindow(static_cast<int>(foundAdditionalWords_.size()));
    // The series waits while the window that this find makes due is on its way and open.
    if (isDue) isExperienceTimerPaused_ = true;
    return isDue;
}

void Game::onScreenReplicaCompleted(ScreenReplicaType type) {
    // Other ribbons must not resume the series or open the window, including the exclamation one
    // that onWindowHide shows.
    if (type != ScreenReplicaType::additionalWords) return;
    if (auto* button = board_->getAdditionalWordsButton()) button->doAnimFound();
    auto* window = board_->getAdditionalWordsWindow();
    if (window && window->checkNeedToOpenWindow(static_cast<int>(foundAdditionalWords_.size()))) {
        openAdditionalWordsWindow(true);
        return;
    }
    // No window to wait for: a paused series goes on.
    isExperienceTimerPaused_ = false;
}

void Game::onButtonAdditionalWordsClicked() {
    if (auto* button = board_->getAdditionalWordsButton()) onTutorialElementInteracted(UI::Tutorial::Element::of(*button->object()));
    openAdditionalWordsWindow(false);
}

void Game::openAdditionalWordsWindow(bool isAuto) {
    auto* window = board_->getAdditionalWordsWindow();
    if (!window) {
        Engine::Log::error("SceneControllers.Game: the scene has no hidden-words window to open");
        return;
    }
    // This check precedes the locks, so a refused opening leaves nothing locked.
    if (!window->checkShowAnimPossibility()) return;
    board_->lockLetters();
    board_->lockHintButtons();
    if (auto* darkness = board_->getDarknessScreen()) {
        darkness->show(Engine::weakCallback(*this, [this] { onDarknessScreenClicked(); }));
    }
    window->setIsAuto(isAuto);
    window->setIsCantCloseWindow(window->checkNeedToOpenWindowAndSetState(static_cast<int>(foundAdditionalWords_.size())));
    window->showAnim(false);
}

void Game::onDarknessScreenClicked() {
    auto* window = board_->getAdditionalWordsWindow();
    // A chest waiting for its gift screen holds the window open.
    if (!window || !window->checkPossibleToHideWindow() || !window->checkHideAnimPossibility()) return;
    if (auto* darkness = board_->getDarknessScreen()) darkness->hide();
    window->hideAnim(false);
}

void Game::onWindowHide(bool isAuto) {
    // The victory keeps its own locks and the dimming layer.
    if (isVictoryLocked_) return;
    board_->unlockLetters();
    board_->unlockHintButtons();
    // On a completed board the dimming layer stays up. Otherwise the possibility check covers a
    // layer that onDarknessScreenClicked has already told to hide.
    if (!board_->checkVictory()) {
        if (auto* darkness = board_->getDarknessScreen(); darkness && darkness->checkHidePossibility()) darkness->hide();
    }
    isExperienceTimerPaused_ = false;
    const int foundCount = static_cast<int>(foundAdditionalWords_.size());
    if (!isAuto || foundCount != static_cast<int>(additionalWords_.size())) return;
    // The top-up itself was credited at the last find; the ribbon announces it.
    const int topUp = experienceScale_.experienceCountOf25Percent - experiencePerAdditionalWord * foundCount;
    // With a 25 percent share of 50 and 4 per word, 10 words leave 50 - 40 = 10 to announce; 13
    // words give -2 and no ribbon.
    if (topUp < 1) return;
    board_->showScreenReplica(getInterfaceText("game.replica.allHiddenWords"), topUp, 0, ScreenReplicaType::exclamation, false);
}

// Skips checkPossibleToHideWindow, so a waiting chest does not keep the window open here as it
// does for a click on the dimming layer.
void Game::closeAdditionalWordsWindowForVictory() {
    if (auto* window = board_->getAdditionalWordsWindow(); window && window->checkHideAnimPossibility()) {
        window->hideAnim(false);
    }
    if (auto* button = board_->getAdditionalWordsButton()) button->lockInput();
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
