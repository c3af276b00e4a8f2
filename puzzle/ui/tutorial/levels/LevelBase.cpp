#include "puzzle/ui/tutorial/levels/LevelBase.h"

#include "data/awaiters/TimeTaskAwaiter.h"
#include "data/internaldata/Manager.h"
#include "data/localization/Manager.h"
#include "data/time/Manager.h"
#include "data/utils/ScreenUtils.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "puzzle/interfaces/tutorial/ILevelToController.h"
#include "ui/anim/Base.h"
#include "puzzle/ui/tutorial/Screen.h"
#include "puzzle/ui/tutorial/Window.h"

#include <exception>

namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels {

namespace {

// A window raised over the ring: this share of the screen height and a part of the rest.
constexpr float raiseShare = 0.05f;
constexpr float raiseExtraShare = 0.3f * 0.3f;

} // namespace

void LevelBase::setData(Interfaces::Tutorial::ILevelToController* controllerInterface,
                        const Common::LumetriaBase::Level* gameLevel, const SceneProgress* sceneProgress) {
    controllerInterface_ = controllerInterface;
    gameLevel_ = gameLevel;
    sceneProgress_ = sceneProgress;
}

bool LevelBase::init() {
    const std::string where = std::string("UI::Tutorial::Levels::") + getName() + ": ";
    internalDataManager_ = Managers::InternalData::Manager::getInstance();
    localizationManager_ = Managers::Localization::Manager::getInstance();
    if (!internalDataManager_ || !localizationManager_) {
        Engine::Log::error(where + "no player model or interface texts to run on");
        return false;
    }
    Engine::World* world = Engine::World::current();
    if (!world) {
        Engine::Log::error(where + "no scene to run on");
        return false;
    }
    auto screens = world->findObjectsOfType<Screen>();
    auto windows = world->findObjectsOfType<Window>();
    if (screens.empty() || windows.empty()) {
        Engine::Log::error(where + "the scene has no tutorial screen or no tutorial window");
        return false;
    }
    uiScreen_ = screens.front().get();
    uiWindow_ = windows.front().get();
    screenObject_ = uiScreen_->getObject();
    Engine::UI::RectTransform* layer = uiScreen_->getElementsContainer();
    elements_.clear();
    for (const auto& element : world->findObjectsOfType<Element>()) {
        // An element on its way out is no longer one to teach.
        if (element->getObject()->isDestroyPending() || element->getObject()->isDestroyed()) continue;
        element->setData(*uiScreen_, *layer);
        elements_[element->getID()].push_back(element.get());
    }
    return true;
}

Element* LevelBase::getElementByID(const std::string& id) const {
    const auto& found = getElementsByID(id);
    return found.empty() ? nullptr : found.front();
}

const std::vector<Element*>& LevelBase::getElementsByID(const std::string& id) const {
    static const std::vector<Element*> none;
    auto found = elements_.find(id);
    if (found != elements_.end()) return found->second;
    Engine::Log::error(std::string("UI::Tutorial::Levels::") + getName() + ": the scene has no tutorial element \"" + id +
                       "\"");
    return none;
}

void LevelBase::logMissingComponent(const std::string& id) const {
    Engine::Log::error(std::string("UI::Tutorial::Levels::") + getName() + ": the tutorial element \"" + id +
                       "\" is not on the control it needs");
}

bool LevelBase::takeControls(std::initializer_list<const char*> ids, std::vector<Anim::Base*>& controls) const {
    controls.clear();
    bool isComplete = true;
    for (const char* id : ids) {
        if (auto* control = getComponentFromElementByID<Anim::Base>(id)) controls.push_back(control);
        else isComplete = false;
    }
    return isComplete;
}

void LevelBase::hideControls(const std::vector<Anim::Base*>& controls) {
    for (Anim::Base* control : controls) control->hideImmediatelyAndForever();
}

void LevelBase::endTutorial() {
    if (controllerInterface_) controllerInterface_->end(*this);
}

Engine::Async<bool> LevelBase::waitWhileRunning(float seconds) {
    // The tutorial and its scene stay alive through the wait; either may be over after it.
    auto self = shared_from_this();
    auto screenObject = screenObject_;
    auto* timer = Managers::Time::Manager::getInstance();
    if (!timer) {
        Engine::Log::error(std::string("UI::Tutorial::Levels::") + getName() + ": no frame timer to wait on");
        co_return false;
    }
    co_await timer->addTask(seconds);
    co_return !self->isEnded_ && screenObject && !screenObject->isDestroyed();
}

std::string LevelBase::getText(const std::string& id) const {
    try {
        return localizationManager_->getText(id);
    } catch (const std::exception& error) {
        Engine::Log::error(std::string("UI::Tutorial::Levels::") + getName() + ": " + error.what());
        return id;
    }
}

float LevelBase::raiseOf(float screenHeight) { return raiseShare * screenHeight + raiseExtraShare * screenHeight; }

void LevelBase::showWindow(const std::string& textID, bool isRaised) {
    if (isRaised) {
        const float height = static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().y);
        uiWindow_->setY(uiWindow_->getY() + raiseOf(height));
    }
    uiWindow_->showAnim(this, getText(textID), getText(okTextID), false);
}

void LevelBase::takeScreen() {
    uiScreen_->enable(true);
    isScreenTaken_ = true;
}

void LevelBase::releaseScreen() {
    if (isScreenTaken_) uiScreen_->disable();
    isScreenTaken_ = false;
}

void LevelBase::hideWindow() {
    // The window is shared: another tutorial's text stays.
    if (uiWindow_->getTutorialLevel() == this && uiWindow_->checkHideAnimPossibility()) uiWindow_->hideAnim(false);
}

} // namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels
