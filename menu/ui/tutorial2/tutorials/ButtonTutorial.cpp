/*
 * Teaches one menu button, described by plan_. init finds the button and lifts it, onSceneShown
 * starts the delayed lesson, and the lesson then shows the window and the frame. Using the button
 * or closing the window ends the tutorial, and onTutorialEnded puts the button back and stores the
 * passed flag.
 */
#include "menu/ui/tutorial2/tutorials/ButtonTutorial.h"

#include "data/internaldata/Manager.h"
#include "data/utils/ScreenUtils.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "ui/lesson/Placement.h"
#include "server/connection/setdata/Function.h"

#include <exception>
#include <vector>

namespace Korvalin::Lumetria::Game::UI::Tutorial2::Tutorials {

bool ButtonTutorial::init() {
    if (!TutorialBase::init()) return false;
    uiElement_ = getElementByID(plan_.elementID);
    // A false result makes the controller drop the tutorial, so the later steps use uiElement_
    // without checking it.
    if (!uiElement_) return false;
    // Above where the dark panel will be, before the menu comes in.
    uiElement_->toElementsContainer();
    return true;
}

void ButtonTutorial::onSceneShown() { Engine::forget(showLesson()); }

Engine::Async<void> ButtonTutorial::showLesson() {
    // Keeps the tutorial alive over the wait, during which the controller may let go of it.
    auto self = shared_from_this();
    // A lesson ended in the pause (its button used, the menu left) shows nothing.
    if (!co_await waitWhileRunning(startDelay)) co_return;
    uiScreen_->enable(true);
    const float height = static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().y);
    const std::string text = getText(plan_.textID);
    // Must come before placeWindow, which reads the window's height to find a clear spot.
    uiWindow_->fitTo(text);
    uiWindow_->setY(placeWindow(getWindowY(plan_.windowHeightShare, height)));
    uiWindow_->showAnim(text, false);
    uiElement_->highlight();
}

float ButtonTutorial::placeWindow(float preferredY) const {
    const Engine::Object* window = uiWindow_->object();
    const auto* parent = window && window->getParent() ? Engine::UI::RectTransform::of(window->getParent().get()) : nullptr;
    if (!parent) return preferredY;
    // The frame that will go round the button, besides the button and every other control.
    std::vector<Engine::UI::Rect> obstacles = Lesson::Placement::findControls(*window);
    const Element::FramePlace frame = uiElement_->getFramePlace();
    Engine::Vector3 centre{};
    // The frame's place is in world units, while the search runs in the parent's local space.
    if (parent->worldToLocal({frame.globalPos.x, frame.globalPos.y, 0.0f}, centre)) {
        // From centre to corner: a centre of (100, 50) and a size of 300 by 150 give a rectangle
        // starting at (-50, -25).
        obstacles.push_back({centre.x - frame.size.x * 0.5f, centre.y - frame.size.y * 0.5f, frame.size.x, frame.size.y});
    }
    const Engine::Vector2 size{uiWindow_->getWidth(), uiWindow_->getHeight()};
    return Lesson::Placement::findClearY(preferredY, size, uiWindow_->getX(), obstacles, parent->getRect());
}

void ButtonTutorial::onElementInteracted(Element& element) {
    // Other marked buttons do not end this lesson.
    if (element.getID() != plan_.elementID) return;
    hideWindow();
    endTutorial();
}

void ButtonTutorial::onWindowClosed() {
    uiScreen_->disable();
    endTutorial();
}

void ButtonTutorial::hideWindow() {
    if (uiWindow_->checkHideAnimPossibility()) uiWindow_->hideAnim(false);
}

void ButtonTutorial::onTutorialEnded() {
    // Repeated here because a lesson ended by its button or by leaving the menu has not passed
    // through onWindowClosed.
    uiScreen_->disable();
    uiElement_->toOriginalContainer();
    uiElement_->lowlight();
    (internalDataManager_->*plan_.setPassed)(true);
    Engine::forget(savePassed());
}

Engine::Async<void> ButtonTutorial::savePassed() {
    // The controller may drop its own pointer before the reply arrives, and plan_ is still read
    // after the wait.
    auto self = shared_from_this();
    // Offline or refused, the flag is stored on the device already.
    try {
        (void)co_await Managers::Connection::SetData::Function::callAsync(plan_.flagName, "true", 0.0f);
    } catch (const std::exception& error) {
        // Nobody awaits this task, so a failure is logged here and goes no further.
        logError(std::string("\"") + plan_.flagName + "\" could not be stored: " + error.what());
    }
}

} // namespace Korvalin::Lumetria::Game::UI::Tutorial2::Tutorials
