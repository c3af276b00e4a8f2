/*
 * Gives lessons their managers, their waits and their texts. A lesson calls takeManagers() before
 * getText(), which uses the localization manager without a check, and stops its script when
 * waitWhileRunning() returns false.
 */
#include "ui/lesson/Base.h"

#include "data/awaiters/TimeTaskAwaiter.h"
#include "data/internaldata/Manager.h"
#include "data/localization/Manager.h"
#include "data/time/Manager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

#include <exception>

namespace Korvalin::Lumetria::Game::UI::Lesson {

bool Base::takeManagers() {
    internalDataManager_ = Managers::InternalData::Manager::getInstance();
    localizationManager_ = Managers::Localization::Manager::getInstance();
    if (internalDataManager_ && localizationManager_) return true;
    logError("no player model or interface texts to run on");
    return false;
}

Engine::Async<bool> Base::waitWhileRunning(float seconds) {
    // The lesson and its scene stay alive through the wait; either may be over after it.
    auto self = shared_from_this();
    auto screenObject = screenObject_;
    auto* timer = Managers::Time::Manager::getInstance();
    if (!timer) {
        logError("no frame timer to wait on");
        co_return false;
    }
    co_await timer->addTask(seconds);
    // A lesson that never called holdScreenObject() gets false here as well, since the pointer is
    // empty.
    co_return !self->isEnded_ && screenObject && !screenObject->isDestroyed();
}

std::string Base::getText(const std::string& id) const {
    try {
        return localizationManager_->getText(id);
    } catch (const std::exception& error) {
        logError(error.what());
        // Falls back to the id, so a missing text shows up on screen without breaking the lesson's
        // flow.
        return id;
    }
}

void Base::logError(const std::string& message) const { Engine::Log::error(logPrefix_ + std::string(getName()) + ": " + message); }

} // namespace Korvalin::Lumetria::Game::UI::Lesson
