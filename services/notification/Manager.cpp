#include "services/notification/Manager.h"

#include "data/internaldata/Manager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/WeakCallback.h"

namespace Korvalin::Lumetria::Game::Managers::Notification {

void Manager::onCreate() {
    MonoSingleton::onCreate();
    object()->setKeepAcrossScenes();
    internalDataManager_ = InternalData::Manager::getInstance();
    if (!internalDataManager_) Engine::Log::error("Managers::Notification::Manager: created before the player model");
}

void Manager::init() {
    if (!provider_) {
        if (initEvent_) initEvent_(false);
        return;
    }
    isProviderInitializing_ = true;
    provider_->initialize(Engine::weakCallback(*this, [this](bool isSuccessed) {
        isProviderInitializing_ = false;
        if (!isSuccessed) provider_.reset();
        if (initEvent_) initEvent_(isSuccessed);
    }));
}

void Manager::removeAllNotifications(const RemoveAllNotificationsEvent& callback) {
    if (!provider_ || isProviderInitializing_) {
        if (callback) callback(false);
        return;
    }
    provider_->removeAllNotifications([callback](bool isSuccessed) {
        if (callback) callback(isSuccessed);
    });
}

} // namespace Korvalin::Lumetria::Game::Managers::Notification
