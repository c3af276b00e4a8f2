/*
 * Carries the platform's answers over to the main thread and remembers which notifications are
 * scheduled. The internal methods look an id up in notificationIDs_ and either answer the callback
 * directly or pass the request to the platform's own method. Results come in through the end
 * methods, which queue them under syncObj_; update drains the queue, and handle adjusts the map
 * and calls the callback. A null entry in the map means known but not scheduled. init has to run
 * before requests, since it creates those entries.
 */
#include "services/notification/Provider.h"

#include "data/internaldata/Manager.h"
#include "data/localization/Manager.h"
#include "data/save/Manager.h"

#include <utility>

namespace Korvalin::Lumetria::Game::Managers::Notification {

using ProviderIDPtr = std::shared_ptr<const NotificationProviderID>;

// The factories fix which fields each kind carries: init and remove-all have no provider id, and
// isExists can be true only for a check. handle relies on this when it reads an item.
Provider::QueueItem Provider::QueueItem::createInit(bool isSuccessed) {
    return {Type::init, nullptr, isSuccessed, false};
}

Provider::QueueItem Provider::QueueItem::createCheckNotification(ProviderIDPtr providerID, bool isSuccessed,
                                                                 bool isExists) {
    return {Type::checkNotification, std::move(providerID), isSuccessed, isExists};
}

Provider::QueueItem Provider::QueueItem::createSendNotification(ProviderIDPtr providerID, bool isSuccessed) {
    return {Type::sendNotification, std::move(providerID), isSuccessed, false};
}

Provider::QueueItem Provider::QueueItem::createUpdateNotification(ProviderIDPtr providerID, bool isSuccessed) {
    return {Type::updateNotification, std::move(providerID), isSuccessed, false};
}

Provider::QueueItem Provider::QueueItem::createCancelNotification(ProviderIDPtr providerID, bool isSuccessed) {
    return {Type::cancelNotification, std::move(providerID), isSuccessed, false};
}

Provider::QueueItem Provider::QueueItem::createRemoveAllNotifications(bool isSuccessed) {
    return {Type::removeAllNotifications, nullptr, isSuccessed, false};
}

void Provider::init() {
    internalDataManager_ = InternalData::Manager::getInstance();
    localizationManager_ = Localization::Manager::getInstance();
    saveManager_ = Save::Manager::getInstance();
    {
        std::lock_guard lock(syncObj_);
        // Answers left in the queue from an earlier start are discarded, under the same lock that
        // enqueue takes.
        queueItems_.clear();
    }
    notificationIDs_.clear();
    // Each id starts as not scheduled, so a check answers that nothing exists until a send
    // succeeds or setProviderID fills the entry.
    for (NotificationID id : allNotificationIDs) notificationIDs_[id] = nullptr;
}

void Provider::update(float deltaTime) {
    (void)deltaTime;
    std::lock_guard lock(syncObj_);
    // Items are handled in the order they were queued, all within one call: a successful send
    // followed by a successful cancel of the same id leaves its entry null.
    while (!queueItems_.empty()) {
        QueueItem item = std::move(queueItems_.front());
        queueItems_.pop_front();
        handle(item);
    }
}

void Provider::handle(const QueueItem& item) {
    using Type = QueueItem::Type;
    // An answer about no notification cannot be routed; only init and remove-all carry none.
    if (item.type != Type::init && item.type != Type::removeAllNotifications && !item.providerID) return;
    switch (item.type) {
    case Type::init:
        if (callback_) callback_->onInitializationEnded(item.isSuccessed);
        break;
    case Type::checkNotification:
        if (callback_) callback_->onCheckNotificationEnded(item.providerID->getID(), item.isSuccessed, item.isExists);
        break;
    case Type::sendNotification:
        // The map changes before the callback runs, so a callback that asks about this id sees the
        // new state. A failed send leaves an earlier entry untouched.
        if (item.isSuccessed) notificationIDs_[item.providerID->getID()] = item.providerID;
        if (callback_) callback_->onSendNotificationEnded(item.providerID->getID(), item.isSuccessed);
        break;
    case Type::updateNotification:
        // An update keeps the provider id it was made with, so the map needs no change whatever
        // the outcome.
        if (callback_) callback_->onUpdateNotificationEnded(item.providerID->getID(), item.isSuccessed);
        break;
    case Type::cancelNotification:
        // After a failed cancel the entry stays, so the notification still counts as scheduled and
        // the cancel can be requested again.
        if (item.isSuccessed) notificationIDs_[item.providerID->getID()] = nullptr;
        if (callback_) callback_->onCancelNotificationEnded(item.providerID->getID(), item.isSuccessed);
        break;
    case Type::removeAllNotifications:
        if (item.isSuccessed) {
            // The values are emptied but the keys stay: with its key gone, an id would make
            // internalCheckNotification report a failure instead of a successful "does not exist".
            for (auto& [id, providerID] : notificationIDs_) providerID = nullptr;
        }
        if (callback_) callback_->onRemoveAllNotificationsEnded(item.isSuccessed);
        break;
    }
}

// There are three outcomes: an id without an entry is a failed check, a null entry is a successful
// check that found nothing, and only a stored provider id is worth asking the platform about.
void Provider::internalCheckNotification(NotificationID id) {
    auto found = notificationIDs_.find(id);
    if (found == notificationIDs_.end()) {
        if (callback_) callback_->onCheckNotificationEnded(id, false, false);
    } else if (!found->second) {
        if (callback_) callback_->onCheckNotificationEnded(id, true, false);
    } else {
        checkNotification(found->second);
    }
}

void Provider::internalSendNotification(NotificationID id, const std::string& caption, const std::string& message,
                                        int firstTime, std::optional<int> repeatTime) {
    // No lookup is needed, since sending does not depend on an earlier notification; if one is
    // stored under the id, a successful answer replaces its entry.
    sendNotification(id, caption, message, firstTime, repeatTime);
}

void Provider::internalUpdateNotification(NotificationID id, const std::string& caption, const std::string& message,
                                          int firstTime, std::optional<int> repeatTime) {
    // Only a notification with a stored provider id can be updated. Otherwise the failure is
    // reported at once, inside this call and without passing through the queue.
    if (ProviderIDPtr providerID = getProviderID(id)) {
        updateNotification(std::move(providerID), caption, message, firstTime, repeatTime);
    } else if (callback_) {
        callback_->onUpdateNotificationEnded(id, false);
    }
}

void Provider::internalCancelNotification(NotificationID id) {
    if (ProviderIDPtr providerID = getProviderID(id)) {
        cancelNotification(std::move(providerID));
    } else if (callback_) {
        callback_->onCancelNotificationEnded(id, false);
    }
}

void Provider::internalRemoveAllNotifications() { removeAllNotifications(); }

bool Provider::checkProviderID(NotificationID id) const { return getProviderID(id) != nullptr; }

// A missing entry and a null one give the same result here; internalCheckNotification does its own
// lookup because it has to tell them apart.
ProviderIDPtr Provider::getProviderID(NotificationID id) const {
    auto found = notificationIDs_.find(id);
    return found == notificationIDs_.end() ? nullptr : found->second;
}

// Changes the map directly, without queueing an answer or calling the callback.
void Provider::setProviderID(NotificationID id, ProviderIDPtr providerID) { notificationIDs_[id] = std::move(providerID); }

void Provider::unsetProviderID(NotificationID id) { notificationIDs_[id] = nullptr; }

// The end methods all pass through here. The lock covers just the append; the callback runs later,
// on the thread that calls update.
void Provider::enqueue(QueueItem item) {
    std::lock_guard lock(syncObj_);
    queueItems_.push_back(std::move(item));
}

void Provider::endInitialization(bool isSuccessed) { enqueue(QueueItem::createInit(isSuccessed)); }

// A null providerID is still queued, but handle then drops the item and the request gets no
// answer, so pass on the id that checkNotification received. The same holds for the update and
// cancel answers below.
void Provider::endCheckNotification(ProviderIDPtr providerID, bool isSuccessed, bool isExists) {
    enqueue(QueueItem::createCheckNotification(std::move(providerID), isSuccessed, isExists));
}

void Provider::endSendNotification(NotificationID id, bool isSuccessed, ProviderIDPtr providerID) {
    // The platform's id names the notification; a failed send may have none.
    if (providerID && providerID->getID() != id) providerID = nullptr;
    if (!providerID) {
        struct Unscheduled final : NotificationProviderID {
            using NotificationProviderID::NotificationProviderID;
            std::string getProviderStringID() const override { return {}; }
        };
        // This object carries just the game's id, so that handle can still route the failure; with
        // a null one the send callback would never run.
        providerID = std::make_shared<Unscheduled>(id);
        // Forced even if success was reported, because handle would otherwise store an id with no
        // platform name behind it and treat the notification as scheduled.
        isSuccessed = false;
    }
    enqueue(QueueItem::createSendNotification(std::move(providerID), isSuccessed));
}

void Provider::endUpdateNotification(ProviderIDPtr providerID, bool isSuccessed) {
    enqueue(QueueItem::createUpdateNotification(std::move(providerID), isSuccessed));
}

void Provider::endCancelNotification(ProviderIDPtr providerID, bool isSuccessed) {
    enqueue(QueueItem::createCancelNotification(std::move(providerID), isSuccessed));
}

void Provider::endRemoveAllNotifications(bool isSuccessed) {
    enqueue(QueueItem::createRemoveAllNotifications(isSuccessed));
}

} // namespace Korvalin::Lumetria::Game::Managers::Notification
