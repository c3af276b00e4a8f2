/*
 * Drives the platform's local notifications and mirrors their platform ids in the save. Work that
 * awaits a save runs in a coroutine holding a shared pointer to the provider, and its outcome
 * returns through the base class's queue. Check, send, cancel and remove-all call the platform
 * first: an exception is logged and reported as failure with the ids left alone; otherwise changed
 * ids go to the save entity and the base's map, the entity is saved, and the report comes last.
 * Initialization must have succeeded before these calls, which use the platform pointer without a
 * null check.
 */
#include "services/notification/providers/Android.h"

#include "data/localization/Manager.h"
#include "data/save/Manager.h"
#include "engine/core/Log.h"
#include "services/notification/providers/AndroidProviderID.h"

#include <exception>
#include <string>

namespace Korvalin::Lumetria::Game::Managers::Notification::Providers {

namespace {

constexpr const char* owner = "Managers::Notification::Providers::Android: ";

// The save key is built from the enum's number, so 3 gives "id3ProviderID"; renumbering the enum
// would detach ids already saved.
std::string keyOf(NotificationID id) { return "id" + std::to_string(static_cast<int>(id)) + "ProviderID"; }

void logPlatformError(const char* what, const std::exception& e) {
    Engine::Log::error(std::string(owner) + what + " failed on the platform: " + e.what());
}

} // namespace

// The base step comes before the flow, which reads the manager pointers held in the base.
// shared_from_this needs a shared_ptr owner, so the provider cannot live on the stack.
void Android::init() {
    Provider::init();
    initFlow(shared_from_this());
}

Engine::Flow Android::initFlow(std::shared_ptr<Android> self) {
    std::shared_ptr<Save::Entity> entity;
    bool isEmptied = false;
    try {
        if (!self->platform_) {
            Engine::Log::info("Local notifications are not available on this platform");
            self->endInitialization(false);
            co_return;
        }
        if (!self->platform_->initialize()) {
            Engine::Log::info("Local notifications are not available: the platform's service did not start");
            self->endInitialization(false);
            co_return;
        }
        Localization::Manager* texts = self->getLocalizationManager();
        IPlatformService::Channel channel{std::string(channelID),
                                          texts ? texts->getText("notifications.channelName") : std::string(),
                                          texts ? texts->getText("notifications.channelDesc") : std::string(),
                                          channelImportance};
        self->platform_->registerChannel(channel);

        Save::Manager* save = self->getSaveManager();
        entity = save ? save->getNotificationsEntity() : nullptr;
        if (entity) {
            for (NotificationID id : allNotificationIDs) {
                int platformID = 0;
                if (!entity->tryGetInt(keyOf(id), platformID)) continue;
                // A saved id counts only while the platform still has it scheduled: a saved 17
                // reported as delivered has its key emptied, and its notification starts without a
                // platform id.
                if (self->platform_->getStatus(platformID) == IPlatformService::Status::scheduled) {
                    self->setProviderID(id, std::make_shared<NotificationProviderIDs::Android>(id, platformID));
                } else {
                    entity->addOrUpdate(keyOf(id), "");
                    isEmptied = true;
                }
            }
        }
    } catch (const std::exception& e) {
        // A start that cannot finish is a failed one: the loading screen waits for this answer.
        logPlatformError("starting", e);
        self->endInitialization(false);
        co_return;
    }
    if (isEmptied) co_await self->saveAsync();
    self->endInitialization(true);
}

void Android::checkNotification(std::shared_ptr<const NotificationProviderID> baseProviderID) {
    checkFlow(shared_from_this(), std::move(baseProviderID));
}

// A check also tidies up: any status but scheduled, unknown included, empties the key and drops
// the map entry. The check itself then succeeded, so it reports success with isExists false;
// failure means the platform threw.
Engine::Flow Android::checkFlow(std::shared_ptr<Android> self, std::shared_ptr<const NotificationProviderID> providerID) {
    IPlatformService::Status status = IPlatformService::Status::unknown;
    try {
        status = self->platform_->getStatus(platformIDOf(*providerID));
    } catch (const std::exception& e) {
        logPlatformError("checking a notification", e);
        self->endCheckNotification(std::move(providerID), false, false);
        co_return;
    }
    const bool isScheduled = status == IPlatformService::Status::scheduled;
    if (!isScheduled) {
        self->storeKey(providerID->getID(), "");
        self->unsetProviderID(providerID->getID());
        co_await self->saveAsync();
    }
    self->endCheckNotification(std::move(providerID), true, isScheduled);
}

void Android::sendNotification(NotificationID id, const std::string& caption, const std::string& message, int firstTime,
                               std::optional<int> repeatTime) {
    // The caption and message are copied into the notification before the coroutine starts, so it
    // holds no references to the caller's strings across its await.
    sendFlow(shared_from_this(), id, makeNotification(caption, message, firstTime, repeatTime));
}

Engine::Flow Android::sendFlow(std::shared_ptr<Android> self, NotificationID id, IPlatformService::Notification notification) {
    int platformID = 0;
    try {
        platformID = self->platform_->schedule(notification, std::string(channelID));
    } catch (const std::exception& e) {
        logPlatformError("scheduling a notification", e);
        self->endSendNotification(id, false, nullptr);
        co_return;
    }
    // The id enters the entity and the map before the save and the report, so whoever handles the
    // success already finds it.
    auto providerID = std::make_shared<NotificationProviderIDs::Android>(id, platformID);
    self->storeKey(id, providerID->getProviderStringID());
    self->setProviderID(id, providerID);
    co_await self->saveAsync();
    self->endSendNotification(id, true, std::move(providerID));
}

// replace is given the existing platform id and returns no new one, so neither the save nor the
// map changes and no coroutine is needed.
void Android::updateNotification(std::shared_ptr<const NotificationProviderID> baseProviderID, const std::string& caption,
                                 const std::string& message, int firstTime, std::optional<int> repeatTime) {
    try {
        platform_->replace(platformIDOf(*baseProviderID), makeNotification(caption, message, firstTime, repeatTime),
                           std::string(channelID));
    } catch (const std::exception& e) {
        logPlatformError("updating a notification", e);
        endUpdateNotification(std::move(baseProviderID), false);
        return;
    }
    endUpdateNotification(std::move(baseProviderID), true);
}

void Android::cancelNotification(std::shared_ptr<const NotificationProviderID> baseProviderID) {
    cancelFlow(shared_from_this(), std::move(baseProviderID));
}

Engine::Flow Android::cancelFlow(std::shared_ptr<Android> self, std::shared_ptr<const NotificationProviderID> providerID) {
    try {
        self->platform_->cancel(platformIDOf(*providerID));
    } catch (const std::exception& e) {
        logPlatformError("cancelling a notification", e);
        self->endCancelNotification(std::move(providerID), false);
        co_return;
    }
    // The id is forgotten only after the platform took the cancel; after a failure it stays, so a
    // later cancel can still name it.
    self->storeKey(providerID->getID(), "");
    self->unsetProviderID(providerID->getID());
    co_await self->saveAsync();
    self->endCancelNotification(std::move(providerID), true);
}

void Android::removeAllNotifications() { removeAllFlow(shared_from_this()); }

Engine::Flow Android::removeAllFlow(std::shared_ptr<Android> self) {
    try {
        self->platform_->cancelAll();
    } catch (const std::exception& e) {
        logPlatformError("cancelling every notification", e);
        self->endRemoveAllNotifications(false);
        co_return;
    }
    for (NotificationID id : allNotificationIDs) {
        self->storeKey(id, "");
        self->unsetProviderID(id);
    }
    co_await self->saveAsync();
    self->endRemoveAllNotifications(true);
}

IPlatformService::Notification Android::makeNotification(const std::string& caption, const std::string& message,
                                                         int firstTime, std::optional<int> repeatTime) {
    IPlatformService::Notification notification;
    notification.title = caption;
    notification.text = message;
    notification.smallIcon = std::string(smallIconID);
    notification.largeIcon = std::string(largeIconID);
    // firstTime is a delay in seconds from now, not a time of day: 3600 at 14:00 local time fires
    // at 15:00.
    notification.fireTime = Engine::Clock::get().localNow() + std::chrono::seconds(firstTime);
    if (repeatTime) notification.repeatInterval = std::chrono::seconds(*repeatTime);
    return notification;
}

// static_cast makes no run-time check, so passing an id of another class would be undefined
// behaviour.
int Android::platformIDOf(const NotificationProviderID& providerID) {
    // Only this provider makes the ids it is handed.
    return static_cast<const NotificationProviderIDs::Android&>(providerID).getProviderID();
}

// Changes the entity and does nothing without one; saving is a separate step, which the flows take
// afterwards through saveAsync.
void Android::storeKey(NotificationID id, const std::string& value) {
    Save::Manager* save = getSaveManager();
    if (save && save->getNotificationsEntity()) save->getNotificationsEntity()->addOrUpdate(keyOf(id), value);
}

// A missing store ends in a log line rather than an exception, so the calling flow still reports
// what the platform did.
Engine::Async<void> Android::saveAsync() {
    Save::Manager* save = getSaveManager();
    if (!save || !save->getNotificationsEntity()) {
        Engine::Log::error(std::string(owner) + "no save store to keep the notification ids in");
        co_return;
    }
    co_await Save::Manager::saveOrLogAsync(save->saveNotificationsAsync(), "saving the notification ids");
}

} // namespace Korvalin::Lumetria::Game::Managers::Notification::Providers
