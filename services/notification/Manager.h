#pragma once

#include "data/MonoSingleton.h"
#include "services/notification/Provider.h"

#include <functional>
#include <memory>

namespace Korvalin::Lumetria::Game::Managers::InternalData {
class Manager;
}

namespace Korvalin::Lumetria::Game::Managers::Notification {

// Schedules the game's local notifications through the platform's provider. The game ships no
// provider yet: without one `init` reports failure at once and nothing is ever scheduled.
class Manager : public MonoSingleton<Manager> {
public:
    using InitEvent = std::function<void(bool isSuccessed)>;
    using RemoveAllNotificationsEvent = std::function<void(bool isSuccessed)>;

    // Registers the instance, keeps the object across scenes and takes the player model,
    // which must already exist.
    void onCreate() override;

    void setInitEvent(InitEvent initEvent) { initEvent_ = std::move(initEvent); }
    // The provider init starts; none means the platform has no notifications.
    void setProvider(std::shared_ptr<Provider> provider) { provider_ = std::move(provider); }
    // Calls the stored init event exactly once: without a provider, with false, before it
    // returns; with one, with its outcome when it reports (a provider that failed is dropped).
    void init();
    // With a provider that has finished initialising, asks it to remove every scheduled
    // notification and passes its outcome on; otherwise calls the callback with false at once.
    void removeAllNotifications(const RemoveAllNotificationsEvent& callback);

private:
    InternalData::Manager* internalDataManager_ = nullptr;
    InitEvent initEvent_;
    std::shared_ptr<Provider> provider_;
    bool isProviderInitializing_ = false;
};

} // namespace Korvalin::Lumetria::Game::Managers::Notification
