/*
 * Declares the provider that schedules through an injected platform service. Its protected
 * overrides are entered through the base class's internal calls; those that also save ids pass to
 * a static coroutine, while an update answers directly.
 */
#pragma once

#include "engine/core/Async.h"
#include "services/notification/Provider.h"
#include "services/notification/providers/IPlatformService.h"

#include <memory>
#include <string_view>

namespace Korvalin::Lumetria::Game::Managers::Notification::Providers {

// Schedules through the platform's service in one channel and keeps each platform id in the
// notifications save, so that a restart recognises what is still scheduled. Without a service,
// or when it fails to start, init reports failure.
class Android final : public Provider, public std::enable_shared_from_this<Android> {
public:
    // Registered during init and passed with each schedule and replace, so all three have to use
    // this one value.
    static constexpr std::string_view channelID = "notifications";
    static constexpr std::string_view smallIconID = "default_icon";
    static constexpr std::string_view largeIconID = "default_icon";
    static constexpr int channelImportance = 4;

    explicit Android(std::shared_ptr<IPlatformService> platform) : platform_(std::move(platform)) {}

    void init() override;

protected:
    void checkNotification(std::shared_ptr<const NotificationProviderID> baseProviderID) override;
    void sendNotification(NotificationID id, const std::string& caption, const std::string& message, int firstTime,
                          std::optional<int> repeatTime) override;
    void updateNotification(std::shared_ptr<const NotificationProviderID> baseProviderID, const std::string& caption,
                            const std::string& message, int firstTime, std::optional<int> repeatTime) override;
    void cancelNotification(std::shared_ptr<const NotificationProviderID> baseProviderID) override;
    void removeAllNotifications() override;

private:
    // The flows are static and take the provider as a shared_ptr because a coroutine keeps its
    // parameters in its frame: the object then lives until the flow ends, where a member coroutine
    // would hold only a raw this.
    static Engine::Flow initFlow(std::shared_ptr<Android> self);
    static Engine::Flow checkFlow(std::shared_ptr<Android> self, std::shared_ptr<const NotificationProviderID> providerID);
    static Engine::Flow sendFlow(std::shared_ptr<Android> self, NotificationID id, IPlatformService::Notification notification);
    static Engine::Flow cancelFlow(std::shared_ptr<Android> self, std::shared_ptr<const NotificationProviderID> providerID);
    static Engine::Flow removeAllFlow(std::shared_ptr<Android> self);

    static IPlatformService::Notification makeNotification(const std::string& caption, const std::string& message,
                                                           int firstTime, std::optional<int> repeatTime);
    static int platformIDOf(const NotificationProviderID& providerID);
    void storeKey(NotificationID id, const std::string& value);
    // A member coroutine, so its frame has just a raw this; the awaiting flow's self keeps the
    // provider alive meanwhile.
    Engine::Async<void> saveAsync();

    // May be null. Only initFlow tests for that; the other calls rely on init having succeeded.
    std::shared_ptr<IPlatformService> platform_;
};

} // namespace Korvalin::Lumetria::Game::Managers::Notification::Providers
