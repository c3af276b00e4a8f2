#pragma once

#include "services/notification/IProviderEvent.h"
#include "data/notification/NotificationID.h"
#include "services/notification/NotificationProviderID.h"

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Korvalin::Lumetria::Game::Managers::InternalData {
class Manager;
}
namespace Korvalin::Lumetria::Game::Managers::Localization {
class Manager;
}
namespace Korvalin::Lumetria::Game::Managers::Save {
class Manager;
}

namespace Korvalin::Lumetria::Game::Managers::Notification {

// The layer between the manager and one platform's local notifications. It keeps the
// platform id of each scheduled notification, and a locked queue through which the platform,
// on whatever thread it finishes, reports back; `update` drains it on the main thread.
class Provider {
public:
    struct QueueItem {
        enum class Type : std::uint8_t {
            init = 0,
            checkNotification = 1,
            sendNotification = 2,
            updateNotification = 3,
            cancelNotification = 4,
            removeAllNotifications = 5,
        };

        Type type = Type::init;
        // None for init and removeAllNotifications.
        std::shared_ptr<const NotificationProviderID> providerID;
        bool isSuccessed = false;
        bool isExists = false;

        static QueueItem createInit(bool isSuccessed);
        static QueueItem createCheckNotification(std::shared_ptr<const NotificationProviderID> providerID,
                                                 bool isSuccessed, bool isExists);
        static QueueItem createSendNotification(std::shared_ptr<const NotificationProviderID> providerID, bool isSuccessed);
        static QueueItem createUpdateNotification(std::shared_ptr<const NotificationProviderID> providerID, bool isSuccessed);
        static QueueItem createCancelNotification(std::shared_ptr<const NotificationProviderID> providerID, bool isSuccessed);
        static QueueItem createRemoveAllNotifications(bool isSuccessed);
    };

    virtual ~Provider() = default;

    void setCallback(IProviderEvent* callback) { callback_ = callback; }

    virtual void init();
    // Drains the queue until it is empty, the answers included that the manager's callbacks
    // report on this thread meanwhile.
    virtual void update(float deltaTime);

    // Called by the manager once the provider has started. An id without a platform id never
    // reaches the platform.
    void internalCheckNotification(NotificationID id);
    void internalSendNotification(NotificationID id, const std::string& caption, const std::string& message,
                                  int firstTime, std::optional<int> repeatTime);
    void internalUpdateNotification(NotificationID id, const std::string& caption, const std::string& message,
                                    int firstTime, std::optional<int> repeatTime);
    void internalCancelNotification(NotificationID id);
    void internalRemoveAllNotifications();

    // Main thread only.
    bool checkProviderID(NotificationID id) const;
    std::shared_ptr<const NotificationProviderID> getProviderID(NotificationID id) const;

    // Any thread: each only appends to the queue.
    void endInitialization(bool isSuccessed);
    void endCheckNotification(std::shared_ptr<const NotificationProviderID> providerID, bool isSuccessed, bool isExists);
    void endSendNotification(NotificationID id, bool isSuccessed, std::shared_ptr<const NotificationProviderID> providerID);
    void endUpdateNotification(std::shared_ptr<const NotificationProviderID> providerID, bool isSuccessed);
    void endCancelNotification(std::shared_ptr<const NotificationProviderID> providerID, bool isSuccessed);
    void endRemoveAllNotifications(bool isSuccessed);

protected:
    virtual void checkNotification(std::shared_ptr<const NotificationProviderID> baseProviderID) = 0;
    virtual void sendNotification(NotificationID id, const std::string& caption, const std::string& message,
                                  int firstTime, std::optional<int> repeatTime) = 0;
    virtual void updateNotification(std::shared_ptr<const NotificationProviderID> baseProviderID,
                                    const std::string& caption, const std::string& message, int firstTime,
                                    std::optional<int> repeatTime) = 0;
    virtual void cancelNotification(std::shared_ptr<const NotificationProviderID> baseProviderID) = 0;
    virtual void removeAllNotifications() = 0;

    void setProviderID(NotificationID id, std::shared_ptr<const NotificationProviderID> providerID);
    void unsetProviderID(NotificationID id);

    InternalData::Manager* getInternalDataManager() const { return internalDataManager_; }
    Localization::Manager* getLocalizationManager() const { return localizationManager_; }
    Save::Manager* getSaveManager() const { return saveManager_; }

private:
    void enqueue(QueueItem item);
    void handle(const QueueItem& item);

    IProviderEvent* callback_ = nullptr;
    // Re-entrant: the manager's callbacks run inside the drain and may report again.
    std::recursive_mutex syncObj_;
    std::deque<QueueItem> queueItems_;
    InternalData::Manager* internalDataManager_ = nullptr;
    Localization::Manager* localizationManager_ = nullptr;
    Save::Manager* saveManager_ = nullptr;
    std::map<NotificationID, std::shared_ptr<const NotificationProviderID>> notificationIDs_;
};

} // namespace Korvalin::Lumetria::Game::Managers::Notification
