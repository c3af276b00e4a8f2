#pragma once

#include "engine/core/Object.h"
#include "services/audio/Manager.h"

namespace Korvalin::Lumetria::Game::SceneInit {

// The template objects a scene's initialiser makes the template-based managers from, one per
// manager, plus the developer console's canvas and the touch log, which the boot never makes.
// A template is a factory function that fills the new object; its manager's constructor
// settings are bound in when the template is made.
struct ManagerTemplates {
    Engine::Template logManagerTemplate;
    Engine::Template audioManagerTemplate;
    Engine::Template timeManagerTemplate;
    Engine::Template connectionManagerTemplate;
    Engine::Template advertisementManagerTemplate;
    Engine::Template notificationManagerTemplate;
    Engine::Template sceneManagerTemplate;
    Engine::Template firebaseAnalyticsManagerTemplate;
    Engine::Template amplitudeAnalyticsManagerTemplate;
    Engine::Template tournamentsManagerTemplate;
    // The console comes with its own screens; until then its reference stays empty.
    Engine::Template consoleCanvasTemplate;
    Engine::Template touchLogManagerTemplate;

    // Every template as the game ships it; audioSettings go to the audio manager.
    static ManagerTemplates makeDefault(Managers::Audio::Manager::Settings audioSettings = {});

    static Engine::Template makeLogManager();
    static Engine::Template makeAudioManager(Managers::Audio::Manager::Settings settings = {});
    static Engine::Template makeTimeManager();
    // Also connects the manager to the connection check and the full upload.
    static Engine::Template makeConnectionManager();
    static Engine::Template makeAdvertisementManager();
    static Engine::Template makeNotificationManager();
    static Engine::Template makeSceneManager();
    static Engine::Template makeFirebaseAnalyticsManager();
    static Engine::Template makeAmplitudeAnalyticsManager();
    static Engine::Template makeTournamentsManager();
    static Engine::Template makeTouchLogManager();
};

} // namespace Korvalin::Lumetria::Game::SceneInit
