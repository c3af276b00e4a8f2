/*
 * Declares the answers a notification provider gives, so that it can report outcomes without
 * knowing the class that receives them. Initialization and remove-all carry no id because they
 * concern no single notification.
 */
#pragma once

#include "data/notification/NotificationID.h"

namespace Korvalin::Lumetria::Game::Managers::Notification {

// The provider's answers, called on the main thread from inside its drain.
class IProviderEvent {
public:
    virtual ~IProviderEvent() = default;
    virtual void onInitializationEnded(bool isSuccessed) = 0;
    // Can also arrive inside the request call itself, when the provider has nothing scheduled
    // under the id.
    virtual void onCheckNotificationEnded(NotificationID id, bool isSuccessed, bool isExists) = 0;
    virtual void onSendNotificationEnded(NotificationID id, bool isSuccessed) = 0;
    virtual void onUpdateNotificationEnded(NotificationID id, bool isSuccessed) = 0;
    virtual void onCancelNotificationEnded(NotificationID id, bool isSuccessed) = 0;
    virtual void onRemoveAllNotificationsEnded(bool isSuccessed) = 0;
};

} // namespace Korvalin::Lumetria::Game::Managers::Notification
