/*
 * Takes a snapshot of the process-wide managers as raw pointers and counts the slots that are set.
 * Each slot is filled by asking the manager's type whether an instance exists, so a missing
 * manager simply leaves null and taking the snapshot creates nothing. The snapshot does not follow
 * later changes: code that needs the present state calls findAll again.
 */
#include "frame/base/ManagerReferences.h"

#include "data/backgrounds/Manager.h"
#include "data/internaldata/Manager.h"
#include "data/localization/Manager.h"
#include "data/log/Manager.h"
#include "data/notificationlocalization/Manager.h"
#include "data/save/Manager.h"
#include "data/time/Manager.h"
#include "data/updatedata/Manager.h"
#include "frame/base/scene/Manager.h"
#include "meta/dailyword/Manager.h"
#include "meta/tournaments/Manager.h"
#include "server/connection/Manager.h"
#include "services/advertisement/Manager.h"
#include "services/amplitudeanalytics/Manager.h"
#include "services/audio/Manager.h"
#include "services/firebaseanalytics/Manager.h"
#include "services/notification/Manager.h"
#include "services/purchase/Manager.h"

namespace Korvalin::Lumetria::Game {
namespace {

// A destroyed template manager is not there any more, whatever its slot still says.
template <typename T>
T* existing() {
    // Null is an ordinary answer here, so users of a snapshot test a slot before they call through
    // it.
    return T::getIsCreated() ? T::getInstance() : nullptr;
}

} // namespace

// A new manager needs matching edits in four places: the field, a line here, an entry in
// getFilledCount's array and the count constant. The defaulted comparison picks the field up by
// itself.
ManagerReferences ManagerReferences::findAll() {
    ManagerReferences found;
    found.logManager = existing<Managers::Log::Manager>();
    found.audioManager = existing<Managers::Audio::Manager>();
    found.internalDataManager = existing<Managers::InternalData::Manager>();
    found.localizationManager = existing<Managers::Localization::Manager>();
    found.timeManager = existing<Managers::Time::Manager>();
    found.updateDataManager = existing<Managers::UpdateData::Manager>();
    found.connectionManager = existing<Managers::Connection::Manager>();
    found.saveManager = existing<Managers::Save::Manager>();
    found.advertisementManager = existing<Managers::Advertisement::Manager>();
    found.purchaseManager = existing<Managers::Purchase::Manager>();
    found.notificationLocalizationManager = existing<Managers::NotificationLocalization::Manager>();
    found.notificationManager = existing<Managers::Notification::Manager>();
    found.backgroundsManager = existing<Managers::Backgrounds::Manager>();
    found.sceneManager = existing<Managers::Scene::Manager>();
    found.dailyWordManager = existing<Managers::DailyWord::Manager>();
    found.firebaseAnalyticsManager = existing<Managers::FirebaseAnalytics::Manager>();
    found.amplitudeAnalyticsManager = existing<Managers::AmplitudeAnalytics::Manager>();
    found.tournamentsManager = existing<Managers::Tournaments::Manager>();
    return found;
}

int ManagerReferences::getFilledCount() const {
    // The manager types are unrelated, so the pointers are viewed as const void* to go through one
    // loop. The array takes its size from this list, so the compiler does not notice a forgotten
    // slot: with 17 entries a full set would give 17 and never match count.
    const void* all[] = {logManager,         audioManager,
                         internalDataManager, localizationManager,
                         timeManager,         updateDataManager,
                         connectionManager,   saveManager,
                         advertisementManager, purchaseManager,
                         notificationLocalizationManager, notificationManager,
                         backgroundsManager,  sceneManager,
                         dailyWordManager,    firebaseAnalyticsManager,
                         amplitudeAnalyticsManager, tournamentsManager};
    int filled = 0;
    for (const void* manager : all) filled += manager != nullptr ? 1 : 0;
    return filled;
}

} // namespace Korvalin::Lumetria::Game
