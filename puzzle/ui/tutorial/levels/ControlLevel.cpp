/*
 * Runs a lesson on one control, described by the Lesson record a subclass passes in. init gathers
 * the controls to hide, finds the taught element and asks checkAndSetFlag whether the lesson is
 * still due. If it is, onSceneShown starts a coroutine that waits, lifts the control, darkens the
 * scene and shows the text. Using the control ends the lesson, and both the window's close and the
 * end go through putBack.
 */
#include "puzzle/ui/tutorial/levels/ControlLevel.h"

#include "data/internaldata/Manager.h"
#include "ui/anim/Base.h"
#include "puzzle/ui/tutorial/Element.h"
#include "puzzle/ui/tutorial/Screen.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels {

bool ControlLevel::init() {
    if (!LevelBase::init()) return false;
    std::vector<Anim::Base*> hidden;
    bool isComplete = true;
    auto take = [&](const char* id) {
        if (auto* control = getComponentFromElementByID<Anim::Base>(id)) hidden.push_back(control);
        else isComplete = false;
    };
    for (const char* id : lesson_.hiddenIDs) take(id);
    if (!internalDataManager_->getIsTutorialDictionaryPassed()) {
        for (const char* id : lesson_.hiddenUnlessDictionaryIDs) take(id);
    }
    uiTaughtElement_ = getElementByID(lesson_.taughtID);
    // Checked before hiding and before the flag, so a failed init leaves the controls visible and
    // the lesson unmarked.
    if (!isComplete || !uiTaughtElement_) return false;
    hideControls(hidden);
    if (checkAndSetFlag()) {
        endTutorial();
        return true;
    }
    return true;
}

void ControlLevel::onSceneShown() { Engine::forget(showLesson()); }

Engine::Async<void> ControlLevel::showLesson() {
    // The coroutine is detached, so this shared pointer keeps the lesson alive across the wait.
    auto self = shared_from_this();
    if (!co_await waitWhileRunning(startDelay)) co_return;
    // Lifted once the scene stands: a control inside the sliding ring would stay behind where
    // the ring came in from.
    uiTaughtElement_->toElementsContainer();
    takeScreen();
    showWindow(lesson_.textID, lesson_.isRaised);
    uiTaughtElement_->highlight();
}

void ControlLevel::onElementInteracted(Element& element) {
    if (element.getID() != lesson_.taughtID) return;
    hideWindow();
    endTutorial();
}

void ControlLevel::putBack() {
    // Only a screen this lesson darkened: another tutorial may hold it now.
    releaseScreen();
    uiTaughtElement_->toOriginalContainer();
    uiTaughtElement_->lowlight();
}

void ControlLevel::onTutorialWindowClosed() { putBack(); }
void ControlLevel::onTutorialEnded() { putBack(); }

} // namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels
