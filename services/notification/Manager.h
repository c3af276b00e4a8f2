#pragma once

#include "data/MonoSingleton.h"
#include "services/notification/IProviderEvent.h"
#include "data/notification/NotificationID.h"
#include "services/notification/Provider.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Korvalin::Lumetria::Game::Managers::InternalData {
class Manager;
}
namespace Korvalin::Lumetria::Game::Managers::Notification::Providers {
class IPlatformService;
}

namespace Korvalin::Lumetria::Game::Managers::Notification {

// Schedules the game's local notifications through the platform's provider, hands each answer
// to the callback of its request, and re-arms the daily reminder while the game runs.
class Manager : public MonoSingleton<Manager>, public IProviderEvent {
public:
    using InitEvent = std::function<void(bool isSuccessed)>;
    using CheckNotificationEvent = std::function<void(NotificationID id, bool isSuccessed, bool isExists)>;
    using SendNotificationEvent = std::function<void(NotificationID id, bool isSuccessed)>;
    using UpdateNotificationEvent = std::function<void(NotificationID id, bool isSuccessed)>;
    using CancelNotificationEvent = std::function<void(NotificationID id, bool isSuccessed)>;
    using RemoveAllNotificationsEvent = std::function<void(bool isSuccessed)>;

    // Registers the instance, keeps the object across scenes and takes the player model,
    // which must already exist.
    void onCreate() override;
    // Drains the provider's answers, then advances the reminder timer.
    void onUpdate(float deltaTime) override;

    void setInitEvent(InitEvent initEvent) { initEvent_ = std::move(initEvent); }
    // The platform's service the provider schedules through; none on a platform without one,
    // where the provider's start fails.
    void setPlatformService(std::shared_ptr<Providers::IPlatformService> platformService) {
        platformService_ = std::move(platformService);
    }
    // Calls the init event exactly once: for a deployment type without a provider with false
    // before it returns, otherwise with the provider's outcome in a later frame.
    void init();
    bool getIsInitialized() const;

    // Without a started provider each answers failure at once. A second request of one id and
    // kind replaces the pending callback: the answer goes to the newer one.
    void checkNotification(NotificationID id, const CheckNotificationEvent& callback);
    void sendNotification(NotificationID id, const std::string& caption, const std::string& message, int firstTime,
                          std::optional<int> repeatTime, const SendNotificationEvent& callback);
    void updateNotification(NotificationID id, const std::string& caption, const std::string& message, int firstTime,
                            std::optional<int> repeatTime, const UpdateNotificationEvent& callback);
    void cancelNotification(NotificationID id, const CancelNotificationEvent& callback);
    void removeAllNotifications(const RemoveAllNotificationsEvent& callback);

    bool getIsEnterGameTimerEnabled() const { return isEnterGameTimerEnabled_; }

    // IProviderEvent.
    void onInitializationEnded(bool isSuccessed) override;
    void onCheckNotificationEnded(NotificationID id, bool isSuccessed, bool isExists) override;
    void onSendNotificationEnded(NotificationID id, bool isSuccessed) override;
    void onUpdateNotificationEnded(NotificationID id, bool isSuccessed) override;
    void onCancelNotificationEnded(NotificationID id, bool isSuccessed) override;
    void onRemoveAllNotificationsEnded(bool isSuccessed) override;

private:
    bool getIsReady() const;
    void updateEnterGameTimer(float deltaTime);

    InternalData::Manager* internalDataManager_ = nullptr;
    std::shared_ptr<Providers::IPlatformService> platformService_;
    bool isWaitingInitialization_ = false;
    // Set inside the provider's drain; the provider is dropped once its update has returned.
    bool isProviderFailed_ = false;
    std::shared_ptr<Provider> provider_;
    InitEvent initEvent_;
    std::map<NotificationID, CheckNotificationEvent> checkNotificationEvents_;
    std::map<NotificationID, SendNotificationEvent> sendNotificationEvents_;
    std::map<NotificationID, UpdateNotificationEvent> updateNotificationEvents_;
    std::map<NotificationID, CancelNotificationEvent> cancelNotificationEvents_;
    RemoveAllNotificationsEvent removeAllNotificationsEvent_;
    bool isEnterGameTimerEnabled_ = false;
    float enterGamePastTime_ = 0.0f;
    float enterGameReminingTime_ = 0.0f;
};

} // namespace Korvalin::Lumetria::Game::Managers::Notification
