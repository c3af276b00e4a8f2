#pragma once

#include "data/MonoSingleton.h"

#include <functional>

namespace Korvalin::Lumetria::Game::Managers::InternalData {
class Manager;
}

namespace Korvalin::Lumetria::Game::Managers::Notification {

// Schedules the game's local notifications through the platform. This first form has no
// notification provider yet: `init` reports failure at once and nothing is ever scheduled.
class Manager : public MonoSingleton<Manager> {
public:
    using InitEvent = std::function<void(bool isSuccessed)>;
    using RemoveAllNotificationsEvent = std::function<void(bool isSuccessed)>;

    // Registers the instance, keeps the object across scenes and takes the player model,
    // which must already exist.
    void onCreate() override;

    void setInitEvent(InitEvent initEvent) { initEvent_ = std::move(initEvent); }
    // Calls the stored init event exactly once: without a provider, with false, before it returns.
    void init();
    // Without a provider, calls the callback with false at once.
    void removeAllNotifications(const RemoveAllNotificationsEvent& callback);

private:
    InternalData::Manager* internalDataManager_ = nullptr;
    InitEvent initEvent_;
};

} // namespace Korvalin::Lumetria::Game::Managers::Notification
