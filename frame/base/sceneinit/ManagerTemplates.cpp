/*
 * Builds the recipes from which the boot creates the managers that live on engine objects. A
 * recipe is a function that receives a fresh root object and adds the manager component to it, so
 * making the set creates no manager. The boot runs a recipe only when its manager does not exist
 * yet. Managers created as plain objects have no recipe here.
 */
#include "frame/base/sceneinit/ManagerTemplates.h"

#include "data/log/Manager.h"
#include "data/time/Manager.h"
#include "data/touchlog/Manager.h"
#include "frame/base/scene/Manager.h"
#include "meta/tournaments/Manager.h"
#include "server/connection/Hooks.h"
#include "server/connection/Manager.h"
#include "services/advertisement/Manager.h"
#include "services/amplitudeanalytics/Manager.h"
#include "services/firebaseanalytics/Manager.h"
#include "services/notification/Manager.h"

#include <utility>

namespace Korvalin::Lumetria::Game::SceneInit {
namespace {

// For managers whose component takes no constructor arguments. The lambda captures nothing, so the
// recipe can be kept and copied freely.
template <typename T>
Engine::Template plain() {
    return [](const std::shared_ptr<Engine::Object>& root) { root->addComponent<T>(); };
}

} // namespace

// The audio settings are the only input, and they are moved on into the audio recipe. A slot left
// empty here would make the boot throw when it needs that manager, so a new template-based manager
// needs its line in this function as well.
ManagerTemplates ManagerTemplates::makeDefault(Managers::Audio::Manager::Settings audioSettings) {
    ManagerTemplates templates;
    templates.logManagerTemplate = makeLogManager();
    templates.audioManagerTemplate = makeAudioManager(std::move(audioSettings));
    templates.timeManagerTemplate = makeTimeManager();
    templates.connectionManagerTemplate = makeConnectionManager();
    templates.advertisementManagerTemplate = makeAdvertisementManager();
    templates.notificationManagerTemplate = makeNotificationManager();
    templates.sceneManagerTemplate = makeSceneManager();
    templates.firebaseAnalyticsManagerTemplate = makeFirebaseAnalyticsManager();
    templates.amplitudeAnalyticsManagerTemplate = makeAmplitudeAnalyticsManager();
    templates.tournamentsManagerTemplate = makeTournamentsManager();
    templates.touchLogManagerTemplate = makeTouchLogManager();
    return templates;
}

Engine::Template ManagerTemplates::makeLogManager() { return plain<Managers::Log::Manager>(); }

Engine::Template ManagerTemplates::makeAudioManager(Managers::Audio::Manager::Settings settings) {
    // The settings live inside the recipe, since it runs long after this function has returned.
    // The lambda is not mutable, so running it leaves them unchanged and a second run would start
    // from the same values.
    return [settings = std::move(settings)](const std::shared_ptr<Engine::Object>& root) {
        root->addComponent<Managers::Audio::Manager>(settings);
    };
}

Engine::Template ManagerTemplates::makeTimeManager() { return plain<Managers::Time::Manager>(); }

Engine::Template ManagerTemplates::makeConnectionManager() {
    return [](const std::shared_ptr<Engine::Object>& root) {
        auto manager = root->addComponent<Managers::Connection::Manager>();
        // The hooks need an existing manager, so they are installed right after the component is
        // added. Doing it inside the recipe means that every connection manager made from it has
        // them.
        Managers::Connection::Hooks::install(*manager);
    };
}

Engine::Template ManagerTemplates::makeAdvertisementManager() { return plain<Managers::Advertisement::Manager>(); }

Engine::Template ManagerTemplates::makeNotificationManager() { return plain<Managers::Notification::Manager>(); }

Engine::Template ManagerTemplates::makeSceneManager() { return plain<Managers::Scene::Manager>(); }

Engine::Template ManagerTemplates::makeFirebaseAnalyticsManager() {
    return plain<Managers::FirebaseAnalytics::Manager>();
}

Engine::Template ManagerTemplates::makeAmplitudeAnalyticsManager() {
    return plain<Managers::AmplitudeAnalytics::Manager>();
}

Engine::Template ManagerTemplates::makeTournamentsManager() { return plain<Managers::Tournaments::Manager>(); }

Engine::Template ManagerTemplates::makeTouchLogManager() { return plain<Managers::Touchlog::Manager>(); }

} // namespace Korvalin::Lumetria::Game::SceneInit
