/*
 * Waits for the dictionary window to open, then teaches one button inside it. The first opening
 * sets the passed flag and starts a delayed coroutine, which lifts and frames the button if the
 * window is still open. Using the button, closing the lesson's text or hiding the dictionary
 * window ends the lesson, and onTutorialEnded undoes the lift, the frame and the darkening.
 */
#include "puzzle/ui/tutorial/levels/LevelDictionaryHint.h"

#include "data/internaldata/Manager.h"
#include "puzzle/ui/tutorial/Element.h"
#include "puzzle/ui/tutorial/Screen.h"
#include "ui/universalwindow/UniversalWindowLogic.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels {

bool LevelDictionaryHint::init() {
    if (!LevelBase::init()) return false;
    uiCrosswordWordDescsHintButtonElement_ = getElementByID(buttonID);
    return uiCrosswordWordDescsHintButtonElement_ != nullptr;
}

void LevelDictionaryHint::onWindowShown(UniversalWindow::UniversalWindowLogic& window) {
    if (window.getWindowID() != dictionaryWindowID) return;
    isDictionaryWindowShown_ = true;
    // isStarted_ keeps this object from starting twice, and the stored flag keeps out a lesson
    // given before.
    if (isStarted_ || internalDataManager_->getIsTutorialDictionaryHintPassed()) return;
    isStarted_ = true;
    internalDataManager_->setIsTutorialDictionaryHintPassed(true);
    Engine::forget(showLesson());
}

void LevelDictionaryHint::onWindowHidden(UniversalWindow::UniversalWindowLogic& window) {
    if (window.getWindowID() != dictionaryWindowID) return;
    isDictionaryWindowShown_ = false;
    // The button belongs to the closed window: it must not stay over the scene.
    if (isStarted_) {
        hideWindow();
        endTutorial();
    }
}

Engine::Async<void> LevelDictionaryHint::showLesson() {
    auto self = shared_from_this();
    if (!co_await waitWhileRunning(startDelay)) co_return;
    // The window may have been closed during the wait, and lifting its button then would leave it
    // over the scene.
    if (!isDictionaryWindowShown_) co_return;
    uiCrosswordWordDescsHintButtonElement_->toElementsContainer();
    takeScreen();
    showWindow("tutorial.dictionaryHint", true);
    uiCrosswordWordDescsHintButtonElement_->highlight();
}

void LevelDictionaryHint::onElementInteracted(Element& element) {
    // The button also works outside the lesson, so its use before the start is ignored.
    if (!isStarted_ || element.getID() != buttonID) return;
    hideWindow();
    endTutorial();
}

void LevelDictionaryHint::onTutorialWindowClosed() { endTutorial(); }

void LevelDictionaryHint::onTutorialEnded() {
    releaseScreen();
    uiCrosswordWordDescsHintButtonElement_->toOriginalContainer();
    uiCrosswordWordDescsHintButtonElement_->lowlight();
}

} // namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels
