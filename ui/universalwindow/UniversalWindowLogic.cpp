/*
 * Opens and closes a window's frame and keeps the scene's window stack in step with it. showAnim
 * pushes this logic, binds the show handlers and starts the frame; hideAnim pops, binds the hide
 * handlers and hides. The frame's animation events then come back to the handlers, which set the
 * lock, run the onLogic step and raise the matching callback, in that order. A child window
 * remembers its parent's frame in uiParentWindow_ and deals with it when its own hide ends.
 */
#include "ui/universalwindow/UniversalWindowLogic.h"

#include "data/internaldata/Manager.h"
#include "data/localization/Manager.h"
#include "data/save/Manager.h"
#include "data/time/Manager.h"
#include "data/updatedata/Manager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "frame/base/window/Manager.h"
#include "meta/dailyword/Manager.h"
#include "meta/tournaments/Manager.h"
#include "server/connection/Manager.h"
#include "services/advertisement/Manager.h"
#include "services/amplitudeanalytics/Manager.h"
#include "ui/universalwindow/UniversalWindow.h"

#include <stdexcept>

namespace Korvalin::Lumetria::Game::UI::UniversalWindow {

namespace {

// The show handlers accept "Show" or "Shown" and the hide handlers "Hide" or "Hidden"; other names
// are ignored.
const std::string shownName = "Shown";
const std::string hiddenName = "Hidden";
const std::string showName = "Show";
const std::string hideName = "Hide";

// Calls a copy: a callback may replace itself.
void raise(const std::function<void()>& callback) {
    if (!callback) return;
    std::function<void()> running = callback;
    running();
}

} // namespace

UniversalWindowLogic::UniversalWindowLogic(Settings settings) : windowID_(std::move(settings.windowID)), uiWindow_(settings.uiWindow) {}

void UniversalWindowLogic::onCreate() {
    // A frame given in the settings goes first, and the one on this object is the fallback.
    if (!uiWindow_ && object()) uiWindow_ = object()->getComponent<UniversalWindow>().get();
    if (!uiWindow_) throw std::logic_error("UI::UniversalWindow::UniversalWindowLogic: window \"" + windowID_ + "\" has no frame");
    // A logic already set on the frame stays in place.
    if (!uiWindow_->getLogic()) uiWindow_->setLogic(this);
}

// Called by the frame in the middle of its own init. onLogicInit comes last, so it can use the
// managers fetched above.
void UniversalWindowLogic::init() {
    advertisementManager_ = Managers::Advertisement::Manager::getInstance();
    internalDataManager_ = Managers::InternalData::Manager::getInstance();
    localizationManager_ = Managers::Localization::Manager::getInstance();
    timeManager_ = Managers::Time::Manager::getInstance();
    updateDataManager_ = Managers::UpdateData::Manager::getInstance();
    dailyWordManager_ = Managers::DailyWord::Manager::getInstance();
    tournamentsManager_ = Managers::Tournaments::Manager::getInstance();
    connectionManager_ = Managers::Connection::Manager::getInstance();
    saveManager_ = Managers::Save::Manager::getInstance();
    amplitudeAnalyticsManager_ = Managers::AmplitudeAnalytics::Manager::getInstance();
    windowManager_ = Managers::Window::Manager::getInstance();
    onLogicInit();
}

// Before the frame has started this just records the request, and onStart carries it out.
void UniversalWindowLogic::initWindow() { uiWindow_->init(); }

// May return null after logging. The callers then skip the stack but still show or hide the frame.
Managers::Window::Manager* UniversalWindowLogic::requireWindowManager(const char* operation) {
    // The stack is the scene's: a window that opened in an earlier scene looks again.
    if (!windowManager_ || !Managers::Window::Manager::getIsCreated()) windowManager_ = Managers::Window::Manager::getInstance();
    if (!windowManager_) {
        Engine::Log::error(std::string("UI::UniversalWindow::UniversalWindowLogic: ") + operation + " of window \"" + windowID_ +
                           "\": the scene has no window stack");
    }
    return windowManager_;
}

void UniversalWindowLogic::showAnim() {
    // Pushed only when the frame can show: a second open must not leave a stale entry.
    if (!uiWindow_->checkShowAnimPossibility()) return;
    // Opened without a parent, so a parent left from an earlier opening must not be shown when
    // this window hides.
    uiParentWindow_ = nullptr;
    if (auto* stack = requireWindowManager("showAnim")) stack->pushUILogic(*this);
    // Bound before the frame starts, so that the started event already finds its handler.
    bindShowHandlers();
    isShowPostStartedCalled_ = false;
    uiWindow_->showAnim(false);
}

// The parent's own entry stays on the stack beneath this one, because hideAsParent does not pop. A
// parent that cannot hide at the moment is left as it is but still remembered.
void UniversalWindowLogic::showAnim(UniversalWindowLogic& uiParentWindowLogic) {
    if (!uiWindow_->checkShowAnimPossibility()) return;
    uiParentWindow_ = &uiParentWindowLogic.getWindow();
    if (uiParentWindow_->checkHideAnimPossibility()) uiParentWindowLogic.hideAsParent();
    if (auto* stack = requireWindowManager("showAnim")) stack->pushUILogic(*this);
    bindShowHandlers();
    isShowPostStartedCalled_ = false;
    uiWindow_->showAnim(false);
}

// Leaves uiParentWindow_ set, since onHideEnded needs it to bring the parent back.
void UniversalWindowLogic::hideAnim() {
    // Popped only when the frame can hide: a second close must not pop the parent's entry.
    if (!uiWindow_->checkHideAnimPossibility()) return;
    if (auto* stack = requireWindowManager("hideAnim")) stack->popUILogic();
    bindHideHandlers();
    uiWindow_->hideAnim(false);
}

// Hides the frame but keeps its stack entry, as the window is expected back when its child closes.
void UniversalWindowLogic::hideAsParent() {
    bindHideHandlers();
    uiWindow_->hide(false);
}

void UniversalWindowLogic::hideAnimAsParent() {
    bindHideHandlers();
    uiWindow_->hideAnim(false);
}

void UniversalWindowLogic::setTitleIcon(std::shared_ptr<const Engine::Sprite> sprite) { uiWindow_->setTitleIcon(std::move(sprite)); }

bool UniversalWindowLogic::getIsLock() const { return uiWindow_->getIsLock(); }

// Covers both having no object and having one already marked destroyed.
bool UniversalWindowLogic::getIsGone() const {
    const auto held = getObject();
    return !held || held->isDestroyed();
}

void UniversalWindowLogic::bindShowHandlers() {
    // The frame lives on this object: plain captures go with it.
    uiWindow_->setShowAnimStartedEvent([this](Anim::Base&, const std::string& name, float) { onShowStarted(name); });
    // The name is not passed on here; onShowUpdate goes by the elapsed time and its flag alone.
    uiWindow_->setShowAnimUpdateEvent([this](Anim::Base&, const std::string&, float elapsed, float) { onShowUpdate(elapsed); });
    uiWindow_->setShowAnimEndedEvent([this](Anim::Base&, const std::string& name, float) { onShowEnded(name); });
}

void UniversalWindowLogic::bindHideHandlers() {
    uiWindow_->setHideAnimStartedEvent([this](Anim::Base&, const std::string& name, float) { onHideStarted(name); });
    uiWindow_->setHideAnimEndedEvent([this](Anim::Base&, const std::string& name, float) { onHideEnded(name); });
}

void UniversalWindowLogic::onShowStarted(const std::string& animName) {
    if (animName != showName && animName != shownName) return;
    uiWindow_->setIsLock(true);
    onLogicShowStarted();
    raise(showStartedEvent_);
}

void UniversalWindowLogic::onShowUpdate(float elapsedTime) {
    // Shares the frame's limit of 0.2. The flag is set before the callbacks, so the step runs once
    // for each showAnim of this logic.
    if (elapsedTime > UniversalWindow::postShowTime || isShowPostStartedCalled_) return;
    isShowPostStartedCalled_ = true;
    onLogicPostShowStarted();
    raise(showPostStartedEvent_);
}

void UniversalWindowLogic::onShowEnded(const std::string& animName) {
    if (animName != showName && animName != shownName) return;
    // Unlocked first, so the steps below meet a window that is ready for input. The tutorial hears
    // of it after the callback.
    uiWindow_->setIsLock(false);
    onLogicShowEnded();
    raise(showEndedEvent_);
    if (tutorialController_) tutorialController_->onWindowShown(*this);
}

void UniversalWindowLogic::onHideStarted(const std::string& animName) {
    if (animName != hideName && animName != hiddenName) return;
    // Locked from the start of the hide, before the callback can act on the window.
    uiWindow_->setIsLock(true);
    onLogicHideStarted();
    raise(hideStartedEvent_);
}

// With a parent A and a child B the stack holds A and B, and hideAnim has already popped B.
// Normally A's frame is shown again; with isDontShowParentWindow_ a second pop removes A as well.
void UniversalWindowLogic::onHideEnded(const std::string& animName) {
    if (animName != hideName && animName != hiddenName) return;
    onLogicHideEnded();
    if (uiParentWindow_) {
        UniversalWindow* parent = uiParentWindow_;
        // Cleared before the parent is touched, so a repeated end event cannot bring it back
        // twice.
        uiParentWindow_ = nullptr;
        if (isDontShowParentWindow_) {
            // The parent's entry goes too; the parent stays hidden.
            if (auto* stack = requireWindowManager("hide of a child")) stack->popUILogic();
        } else {
            // Shown through the frame and not through its logic, whose showAnim would push a
            // second entry for a window still on the stack.
            parent->showAnim(false);
        }
    }
    // Raised after the parent has been dealt with, so the callback finds the stack already
    // settled.
    raise(hideEndedEvent_);
    if (tutorialController_) tutorialController_->onWindowHidden(*this);
}

} // namespace Korvalin::Lumetria::Game::UI::UniversalWindow
