/*
 * Picks and starts the notification provider, drives it once a frame and matches its answers to
 * the callbacks of the requests. A request stores its callback under the notification's id and
 * goes to the provider; the answer comes back through the IProviderEvent methods, which take the
 * callback out and run it. onCreate, setInitEvent and setPlatformService have to come before init,
 * which reads what they set. A successful start also switches on a timer that calls doEnterGame at
 * a fixed interval.
 */
#include "services/notification/Manager.h"

#include "data/Constants.h"
#include "data/internaldata/Manager.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "services/notification/providers/Android.h"
#include "services/utils/NotificationUtils.h"

#include <utility>

namespace Korvalin::Lumetria::Game::Managers::Notification {

namespace {

// Takes the pending callback out before calling it: the call may store a new one.
template <typename Event, typename... Args>
void answer(std::map<NotificationID, Event>& events, NotificationID id, Args... args) {
    auto found = events.find(id);
    // An empty slot means that the request came without a callback or was already answered, so a
    // repeated answer is ignored.
    if (found == events.end() || !found->second) return;
    Event event = std::exchange(found->second, nullptr);
    event(id, args...);
}

} // namespace

void Manager::onCreate() {
    MonoSingleton::onCreate();
    object()->setKeepAcrossScenes();
    internalDataManager_ = InternalData::Manager::getInstance();
    if (!internalDataManager_) Engine::Log::error("Managers::Notification::Manager: created before the player model");
    for (NotificationID id : allNotificationIDs) {
        checkNotificationEvents_[id] = nullptr;
        sendNotificationEvents_[id] = nullptr;
        updateNotificationEvents_[id] = nullptr;
        cancelNotificationEvents_[id] = nullptr;
    }
}

void Manager::init() {
    using InternalData::DeploymentType;
    // Without the player model the type counts as unknown, for which no provider is created here.
    const DeploymentType type = internalDataManager_ ? internalDataManager_->getDeploymentType() : DeploymentType::unknown;
    if (type == DeploymentType::googlePlay || type == DeploymentType::temporary) {
        provider_ = std::make_shared<Providers::Android>(platformService_);
    }
    if (!provider_) {
        if (initEvent_) initEvent_(false);
        return;
    }
    // The state is set before the provider starts, so an outcome reported from then on cannot be
    // overwritten; set afterwards, the waiting flag could stay true for good.
    isWaitingInitialization_ = true;
    isProviderFailed_ = false;
    provider_->setCallback(this);
    provider_->init();
}

bool Manager::getIsInitialized() const { return getIsReady(); }

// The failure flag is needed besides the pointer: after a failed start provider_ stays set until
// onUpdate drops it, and requests made in between must be refused.
bool Manager::getIsReady() const { return provider_ && !isWaitingInitialization_ && !isProviderFailed_; }

void Manager::onUpdate(float deltaTime) {
    if (provider_) {
        // Held here: a failed start drops the provider, which must outlive its own drain.
        std::shared_ptr<Provider> provider = provider_;
        provider->update(deltaTime);
        if (isProviderFailed_) provider_.reset();
    }
    updateEnterGameTimer(deltaTime);
}

void Manager::updateEnterGameTimer(float deltaTime) {
    if (!isEnterGameTimerEnabled_) return;
    enterGamePastTime_ += deltaTime;
    if (enterGamePastTime_ < 1.0f) return;
    // Subtracting keeps the fraction: two frames of 0.6 s reach 1.2, count one second and leave
    // 0.2 for the next.
    enterGamePastTime_ -= 1.0f;
    // One second a frame at most: what a long frame leaves over is counted in the next ones.
    enterGameReminingTime_ -= 1.0f;
    if (enterGameReminingTime_ <= 0.0f) {
        // With an interval of 3 the remaining time then runs 2, 1, 0, so the next call comes three
        // counted seconds later.
        enterGameReminingTime_ = static_cast<float>(Constants::notificationEnterGameTimer);
        Utils::NotificationUtils::doEnterGame();
    }
}

void Manager::checkNotification(NotificationID id, const CheckNotificationEvent& callback) {
    // A refused request returns before touching the map, so a callback already stored for this id
    // stays in place.
    if (!getIsReady()) {
        if (callback) callback(id, false, false);
        return;
    }
    // Stored before the provider is asked, because for an id with nothing scheduled the provider
    // answers inside the call, and that answer must find the new callback.
    checkNotificationEvents_[id] = callback;
    provider_->internalCheckNotification(id);
}

void Manager::sendNotification(NotificationID id, const std::string& caption, const std::string& message, int firstTime,
                               std::optional<int> repeatTime, const SendNotificationEvent& callback) {
    if (!getIsReady()) {
        if (callback) callback(id, false);
        return;
    }
    // An empty callback is accepted: it clears the slot, and the answer is then dropped silently.
    sendNotificationEvents_[id] = callback;
    provider_->internalSendNotification(id, caption, message, firstTime, repeatTime);
}

void Manager::updateNotification(NotificationID id, const std::string& caption, const std::string& message,
                                 int firstTime, std::optional<int> repeatTime, const UpdateNotificationEvent& callback) {
    if (!getIsReady()) {
        if (callback) callback(id, false);
        return;
    }
    // The order matters here too: an update of a notification that is not scheduled is answered
    // with false before the provider call returns.
    updateNotificationEvents_[id] = callback;
    provider_->internalUpdateNotification(id, caption, message, firstTime, repeatTime);
}

void Manager::cancelNotification(NotificationID id, const CancelNotificationEvent& callback) {
    if (!getIsReady()) {
        if (callback) callback(id, false);
        return;
    }
    cancelNotificationEvents_[id] = callback;
    provider_->internalCancelNotification(id);
}

void Manager::removeAllNotifications(const RemoveAllNotificationsEvent& callback) {
    if (!getIsReady()) {
        if (callback) callback(false);
        return;
    }
    // There is one slot for this kind, as the request has no id; a second call before the answer
    // replaces the first callback.
    removeAllNotificationsEvent_ = callback;
    provider_->internalRemoveAllNotifications();
}

void Manager::onInitializationEnded(bool isSuccessed) {
    // Both flags are settled before the init event runs, so getIsInitialized already gives the
    // outcome inside it.
    isWaitingInitialization_ = false;
    if (!isSuccessed) isProviderFailed_ = true;
    if (initEvent_) initEvent_(isSuccessed);
    if (isSuccessed) {
        isEnterGameTimerEnabled_ = true;
        enterGamePastTime_ = 0.0f;
        // Starting at 0 makes the first counted second bring it to -1, so doEnterGame runs about
        // one second after the start and not a whole interval later.
        enterGameReminingTime_ = 0.0f;
    }
}

void Manager::onCheckNotificationEnded(NotificationID id, bool isSuccessed, bool isExists) {
    answer(checkNotificationEvents_, id, isSuccessed, isExists);
}

void Manager::onSendNotificationEnded(NotificationID id, bool isSuccessed) { answer(sendNotificationEvents_, id, isSuccessed); }

void Manager::onUpdateNotificationEnded(NotificationID id, bool isSuccessed) {
    answer(updateNotificationEvents_, id, isSuccessed);
}

void Manager::onCancelNotificationEnded(NotificationID id, bool isSuccessed) {
    answer(cancelNotificationEvents_, id, isSuccessed);
}

void Manager::onRemoveAllNotificationsEnded(bool isSuccessed) {
    if (!removeAllNotificationsEvent_) return;
    // Emptied before the call, as in answer, so a callback that issues a new remove-all does not
    // have its own callback wiped.
    RemoveAllNotificationsEvent event = std::exchange(removeAllNotificationsEvent_, nullptr);
    event(isSuccessed);
}

} // namespace Korvalin::Lumetria::Game::Managers::Notification
