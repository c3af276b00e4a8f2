/*
 * Boots the process-wide managers and then runs the scene's own initialisation. boot reuses each
 * existing manager and creates a missing one, either as a plain object owned by a static list or
 * from an engine template. startInit then runs as a held flow and reports back through
 * finishInitialization, which releases audio, wait objects and controller in that order. Creation
 * order matters throughout, since later managers may look up earlier ones.
 */
#include "frame/base/sceneinit/Base.h"

#include "data/backgrounds/Manager.h"
#include "data/internaldata/Manager.h"
#include "data/localization/Manager.h"
#include "data/log/Manager.h"
#include "data/notificationlocalization/Manager.h"
#include "data/save/Manager.h"
#include "data/time/Manager.h"
#include "data/updatedata/Manager.h"
#include "frame/base/utils/SceneUtils.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "frame/base/HeldFlow.h"
#include "frame/base/scene/Manager.h"
#include "frame/base/scenecontrollers/Base.h"
#include "frame/base/sceneinit/WaitObject.h"
#include "meta/dailyword/Manager.h"
#include "meta/tournaments/Manager.h"
#include "server/connection/Manager.h"
#include "services/advertisement/Manager.h"
#include "services/amplitudeanalytics/Manager.h"
#include "services/audio/Manager.h"
#include "services/firebaseanalytics/Manager.h"
#include "services/notification/Manager.h"
#include "services/purchase/Manager.h"

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Korvalin::Lumetria::Game::SceneInit {
namespace {

// The plain managers live until the process ends; held here so that nothing leaks.
std::vector<std::shared_ptr<void>>& ownedPlainManagers() {
    // A function-local static is built on first use, so it is ready whenever the first scene asks
    // for it.
    static std::vector<std::shared_ptr<void>> owned;
    return owned;
}

// The list keeps the only lasting owner; callers get a raw pointer that stays valid until
// releasePlainManagers or the end of the process.
template <typename T>
T* findOrCreatePlain() {
    if (T::getIsCreated()) return T::getInstance();
    auto manager = std::make_shared<T>();
    ownedPlainManagers().push_back(manager);
    return manager.get();
}

// Unlike a plain manager, the result belongs to the engine object that the template fills. Both an
// empty template and one that adds no T throw, so a wrong setup stops the boot at the manager
// concerned instead of leaving a null slot.
template <typename T>
T* findOrCreateFromTemplate(const Engine::Template& objectTemplate, const char* objectName) {
    if (T::getIsCreated()) return T::getInstance();
    if (!objectTemplate) {
        throw std::logic_error(std::string("SceneInit.Base: no template for the manager \"") + objectName + "\"");
    }
    Engine::instantiate(objectTemplate, objectName);
    if (!T::getIsCreated()) {
        throw std::logic_error(std::string("SceneInit.Base: the template \"") + objectName + "\" made no manager");
    }
    return T::getInstance();
}

} // namespace

Base::Base(Settings settings) : settings_(std::move(settings)) {}

// Removed one by one from the back because vector's clear promises no order of destruction.
// Pointers taken from earlier boots dangle afterwards.
void Base::releasePlainManagers() {
    auto& owned = ownedPlainManagers();
    while (!owned.empty()) owned.pop_back();
}

void Base::onCreate() {
    isFirstInit_ = Utils::SceneUtils::getIsFirstScene();
    boot();
    // Started after boot, so startInit can rely on every slot of managers_ being set; if boot
    // throws, it does not run at all.
    runHeldFlow(*this, startInit());
}

void Base::boot() {
    // Both flags below have to be read before anything is created, because afterwards every
    // manager exists. In the first scene they are true and the pairs get linked; in the next scene
    // both partners exist, the flags are false and no pair is linked twice. If only one partner
    // was made anew, the pair is linked again.
    const ManagerTemplates& t = settings_.templates;
    // The model and the catalogue stand below audio and analytics and only report: whichever
    // of a pair this boot makes, the upper one follows the lower from here.
    const bool isAudioPairNew =
        !Managers::Audio::Manager::getIsCreated() || !Managers::InternalData::Manager::getIsCreated();
    const bool isBackgroundsPairNew =
        !Managers::FirebaseAnalytics::Manager::getIsCreated() || !Managers::Backgrounds::Manager::getIsCreated();
    // Table order: a manager that takes another while it is created finds it made already.
    managers_.logManager = findOrCreateFromTemplate<Managers::Log::Manager>(t.logManagerTemplate, "Log");
    managers_.audioManager = findOrCreateFromTemplate<Managers::Audio::Manager>(t.audioManagerTemplate, "Audio");
    managers_.internalDataManager = findOrCreatePlain<Managers::InternalData::Manager>();
    managers_.localizationManager = findOrCreatePlain<Managers::Localization::Manager>();
    managers_.timeManager = findOrCreateFromTemplate<Managers::Time::Manager>(t.timeManagerTemplate, "Time");
    managers_.updateDataManager = findOrCreatePlain<Managers::UpdateData::Manager>();
    managers_.connectionManager =
        findOrCreateFromTemplate<Managers::Connection::Manager>(t.connectionManagerTemplate, "Connection");
    managers_.saveManager = findOrCreatePlain<Managers::Save::Manager>();
    managers_.advertisementManager =
        findOrCreateFromTemplate<Managers::Advertisement::Manager>(t.advertisementManagerTemplate, "Advertisement");
    managers_.purchaseManager = findOrCreatePlain<Managers::Purchase::Manager>();
    managers_.notificationLocalizationManager = findOrCreatePlain<Managers::NotificationLocalization::Manager>();
    managers_.notificationManager =
        findOrCreateFromTemplate<Managers::Notification::Manager>(t.notificationManagerTemplate, "Notification");
    managers_.backgroundsManager = findOrCreatePlain<Managers::Backgrounds::Manager>();
    managers_.sceneManager = findOrCreateFromTemplate<Managers::Scene::Manager>(t.sceneManagerTemplate, "Scene");
    managers_.dailyWordManager = findOrCreatePlain<Managers::DailyWord::Manager>();
    managers_.firebaseAnalyticsManager = findOrCreateFromTemplate<Managers::FirebaseAnalytics::Manager>(
        t.firebaseAnalyticsManagerTemplate, "FirebaseAnalytics");
    managers_.amplitudeAnalyticsManager = findOrCreateFromTemplate<Managers::AmplitudeAnalytics::Manager>(
        t.amplitudeAnalyticsManagerTemplate, "AmplitudeAnalytics");
    managers_.tournamentsManager =
        findOrCreateFromTemplate<Managers::Tournaments::Manager>(t.tournamentsManagerTemplate, "Tournaments");
    // Linked only now, when both partners of each pair are certain to exist.
    if (isAudioPairNew) managers_.audioManager->followPlayerModel(*managers_.internalDataManager);
    if (isBackgroundsPairNew) managers_.firebaseAnalyticsManager->followBackgrounds(*managers_.backgroundsManager);
}

void Base::finishInitialization() {
    if (isInitializationFinished_) {
        Engine::Log::error("SceneInit.Base.finishInitialization(): the scene's initialisation already finished");
        return;
    }
    // Set even if the scene turns out to have been left, so that a second call is still reported
    // as an error.
    isInitializationFinished_ = true;
    // The scene was left while its start-up waited: its elements are gone, nothing is started.
    if (object() && (object()->isDestroyed() || object()->isDestroyPending())) {
        Engine::Log::warning("SceneInit.Base.finishInitialization(): the scene was left before its start-up ended");
        return;
    }
    // The stored audio flags are applied before the controller can start and play something.
    if (managers_.internalDataManager) managers_.internalDataManager->setupAudio();
    // An initialiser without an object falls back to the current world; with neither, the wait
    // objects are skipped and the controller is still told.
    if (auto* world = object() ? object()->world() : Engine::World::current()) {
        for (const auto& waitObject : world->findObjectsOfType<WaitObject>()) waitObject->finishInitialization();
    }
    // Last, because the controller may start inside this call if the engine has already started
    // it; by then the wait objects have been released.
    if (settings_.controller) settings_.controller->finishInitialization();
}

} // namespace Korvalin::Lumetria::Game::SceneInit
