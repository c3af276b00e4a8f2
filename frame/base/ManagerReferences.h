#pragma once

namespace Korvalin::Lumetria::Game {

namespace Managers::Log { class Manager; }
namespace Managers::Audio { class Manager; }
namespace Managers::InternalData { class Manager; }
namespace Managers::Localization { class Manager; }
namespace Managers::Time { class Manager; }
namespace Managers::UpdateData { class Manager; }
namespace Managers::Connection { class Manager; }
namespace Managers::Save { class Manager; }
namespace Managers::Advertisement { class Manager; }
namespace Managers::Purchase { class Manager; }
namespace Managers::NotificationLocalization { class Manager; }
namespace Managers::Notification { class Manager; }
namespace Managers::Backgrounds { class Manager; }
namespace Managers::Scene { class Manager; }
namespace Managers::DailyWord { class Manager; }
namespace Managers::FirebaseAnalytics { class Manager; }
namespace Managers::AmplitudeAnalytics { class Manager; }
namespace Managers::Tournaments { class Manager; }

// The eighteen process-wide managers as a scene's initialiser and controller hold them, in
// boot order. The managers outlive every scene, so plain pointers are enough.
struct ManagerReferences {
    Managers::Log::Manager* logManager = nullptr;
    Managers::Audio::Manager* audioManager = nullptr;
    Managers::InternalData::Manager* internalDataManager = nullptr;
    Managers::Localization::Manager* localizationManager = nullptr;
    Managers::Time::Manager* timeManager = nullptr;
    Managers::UpdateData::Manager* updateDataManager = nullptr;
    Managers::Connection::Manager* connectionManager = nullptr;
    Managers::Save::Manager* saveManager = nullptr;
    Managers::Advertisement::Manager* advertisementManager = nullptr;
    Managers::Purchase::Manager* purchaseManager = nullptr;
    Managers::NotificationLocalization::Manager* notificationLocalizationManager = nullptr;
    Managers::Notification::Manager* notificationManager = nullptr;
    Managers::Backgrounds::Manager* backgroundsManager = nullptr;
    Managers::Scene::Manager* sceneManager = nullptr;
    Managers::DailyWord::Manager* dailyWordManager = nullptr;
    Managers::FirebaseAnalytics::Manager* firebaseAnalyticsManager = nullptr;
    Managers::AmplitudeAnalytics::Manager* amplitudeAnalyticsManager = nullptr;
    Managers::Tournaments::Manager* tournamentsManager = nullptr;

    static constexpr int count = 18;

    // Each singleton's current instance, in boot order; none where it does not exist.
    static ManagerReferences findAll();
    // How many of the eighteen are set.
    int getFilledCount() const;

    bool operator==(const ManagerReferences&) const = default;
};

} // namespace Korvalin::Lumetria::Game
