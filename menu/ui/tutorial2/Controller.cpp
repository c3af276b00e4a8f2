/*
 * Finds a tutorial by name, starts it and hands it the menu's events. Until init succeeds there is
 * no tutorial to receive them. It ends by one of two routes: end() lets go of the tutorial, while
 * onSceneEnd marks it ended but keeps it, so that a later window close still reaches it. Handlers
 * work on a local shared pointer, because the tutorial may call end() in the middle of its own
 * method.
 */
#include "menu/ui/tutorial2/Controller.h"

#include "data/internaldata/Manager.h"
#include "engine/core/Log.h"
#include "menu/ui/tutorial2/Screen.h"
#include "menu/ui/tutorial2/Window.h"
#include "menu/ui/tutorial2/tutorials/TutorialBackgrounds.h"
#include "menu/ui/tutorial2/tutorials/TutorialDailyWord.h"
#include "menu/ui/tutorial2/tutorials/TutorialPlay.h"
#include "menu/ui/tutorial2/tutorials/TutorialTournament.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>
#include <utility>

namespace Korvalin::Lumetria::Game::UI::Tutorial2 {
namespace {

template <typename T>
Controller::TutorialPtr make() {
    return std::make_shared<T>();
}

using Factory = Controller::TutorialPtr (*)();

// Keys are the full names that init builds: "Play" is looked up as "TutorialPlay". A tutorial
// without an entry here cannot be started by name.
constexpr std::array<std::pair<std::string_view, Factory>, 4> factories{{
    {"TutorialPlay", &make<Tutorials::TutorialPlay>},
    {"TutorialDailyWord", &make<Tutorials::TutorialDailyWord>},
    {"TutorialBackgrounds", &make<Tutorials::TutorialBackgrounds>},
    {"TutorialTournament", &make<Tutorials::TutorialTournament>},
}};

bool isBlank(const std::string& text) {
    // Empty text counts as blank, since all_of is true for an empty range. The cast is needed
    // because isspace is undefined for negative char values.
    return std::all_of(text.begin(), text.end(), [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; });
}

} // namespace

Controller::TutorialPtr Controller::createTutorial(const std::string& className) {
    for (const auto& [name, factory] : factories) {
        if (name == className) return factory();
    }
    return nullptr;
}

bool Controller::init(const std::string& tutorialName) {
    if (isBlank(tutorialName)) return false;
    internalDataManager_ = Managers::InternalData::Manager::getInstance();
    if (!internalDataManager_ || !uiScreen_ || !uiWindow_) {
        Engine::Log::error("UI::Tutorial2::Controller: no player model, tutorial screen or tutorial window; no tutorial runs");
        return false;
    }
    uiScreen_->setControllerInterface(this);
    uiWindow_->setControllerInterface(this);
    const std::string className = "Tutorial" + tutorialName;
    TutorialPtr tutorial = createTutorial(className);
    if (!tutorial) {
        Engine::Log::error("UI::Tutorial2::Controller: there is no tutorial \"" + className + "\"");
        return false;
    }
    tutorial->setControllerInterface(this);
    // Stored before its init runs, so that a call back into the controller finds it; a failed init
    // takes it out again.
    tutorial_ = tutorial;
    if (tutorial->init()) return true;
    tutorial_.reset();
    Engine::Log::error("UI::Tutorial2::Controller: the tutorial " + className + " cannot run on this menu and is dropped");
    return false;
}

void Controller::onSceneShown() {
    if (!tutorial_ || isSceneEnded_) return;
    // Taps wait for the lesson; the menu stays light until it begins.
    uiScreen_->enable(false);
    TutorialPtr held = tutorial_;
    held->onSceneShown();
}

void Controller::onElementInteracted(Element& element) {
    // Held while told: the tutorial may end itself in its handler.
    if (TutorialPtr held = tutorial_) held->onElementInteracted(element);
}

void Controller::onSceneEnd() {
    // Once: the menu leaves only once.
    if (isEnded_ || !tutorial_ || isSceneEnded_) return;
    // Set before the tutorial is told, so a nested call to onSceneEnd returns at once.
    isSceneEnded_ = true;
    TutorialPtr held = tutorial_;
    held->onSceneEnd();
    // Its waits stop here; the controller still holds it, so a window that hides after this
    // still reports its close.
    held->setIsEnded();
    held->onTutorialEnded();
}

void Controller::onClickEvent() {
    // The tutorial is not told here: it hears of the close through onCloseEvent, when the window
    // reports it.
    if (uiWindow_ && uiWindow_->checkHideAnimPossibility()) uiWindow_->hideAnim(false);
}

void Controller::onCloseEvent() {
    if (TutorialPtr held = tutorial_) held->onWindowClosed();
}

void Controller::end() {
    if (isEnded_) return;
    isEnded_ = true;
    // Emptied before the tutorial cleans up, so events raised by that clean-up find no tutorial to
    // go to.
    TutorialPtr held = std::move(tutorial_);
    if (!held) return;
    held->setIsEnded();
    held->onTutorialEnded();
}

} // namespace Korvalin::Lumetria::Game::UI::Tutorial2
