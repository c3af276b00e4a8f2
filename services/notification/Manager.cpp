#include "services/notification/Manager.h"

#include "data/internaldata/Manager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace Korvalin::Lumetria::Game::Managers::Notification {

void Manager::onCreate() {
    MonoSingleton::onCreate();
    object()->setKeepAcrossScenes();
    internalDataManager_ = InternalData::Manager::getInstance();
    if (!internalDataManager_) Engine::Log::error("Managers::Notification::Manager: created before the player model");
}

void Manager::init() {
    // No platform notification provider exists yet for any deployment.
    if (initEvent_) initEvent_(false);
}

void Manager::removeAllNotifications(const RemoveAllNotificationsEvent& callback) {
    if (callback) callback(false);
}

} // namespace Korvalin::Lumetria::Game::Managers::Notification
