/*
 * Asks the platform first and cancels only after a successful answer that the notification exists;
 * a failed check changes nothing here.
 */
#include "services/notification/helper/HelperCancel.h"

#include "services/notification/Manager.h"

namespace Korvalin::Lumetria::Game::Managers::Notification::Helper {

void HelperCancel::doLogic() {
    manager_->checkNotification(id_, [self = shared_from_this()](NotificationID, bool isSuccessed, bool isExists) {
        if (isSuccessed && isExists) self->manager_->cancelNotification(self->id_, nullptr);
    });
}

} // namespace Korvalin::Lumetria::Game::Managers::Notification::Helper
