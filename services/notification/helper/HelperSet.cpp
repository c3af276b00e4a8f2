/*
 * Checks for the notification first and lets the answer choose between replacing it and sending a
 * new one.
 */
#include "services/notification/helper/HelperSet.h"

#include "services/notification/Manager.h"

namespace Korvalin::Lumetria::Game::Managers::Notification::Helper {

void HelperSet::doLogic() {
    manager_->checkNotification(id_, [self = shared_from_this()](NotificationID, bool isSuccessed, bool isExists) {
        // A failed check leaves open whether one is scheduled; sending regardless could put a
        // second beside it, so nothing is done.
        if (!isSuccessed) return;
        if (isExists) {
            self->manager_->updateNotification(self->id_, self->caption_, self->message_, self->firstTime_,
                                               self->repeatTime_, nullptr);
        } else {
            self->manager_->sendNotification(self->id_, self->caption_, self->message_, self->firstTime_,
                                             self->repeatTime_, nullptr);
        }
    });
}

} // namespace Korvalin::Lumetria::Game::Managers::Notification::Helper
