#pragma once

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Async.h"
#include "engine/core/SceneLoadOperation.h"
#include "frame/base/scenecontrollers/Base.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Korvalin::Lumetria::Game::UI::Anim {
class Screen;
}
namespace Korvalin::Lumetria::Game::UI::Notification {
class NotificationController;
}
namespace Korvalin::Lumetria::Game::UI::Start {
class ProgressBar;
}

namespace Korvalin::Lumetria::Game::SceneControllers {

// The loading screen: it runs the whole start-up of the game while the logo plays and the
// bar moves over a fixed table of stages: save files, login, language, texts, daily word, an
// owed upload, the player's data, the store, the login count, advertising, backgrounds,
// tournaments, notifications and analytics. Then it preloads "Game" (a player on level 1) or
// "MainMenu", plays the logo's closing animation and activates that scene. A stage that fails
// with an exception ends the start-up there, logged, and the host hears of the failed flow; a
// save of the login that fails is logged and the start-up goes on.
class Start : public Base {
public:
    enum class LoadingStage : std::uint8_t {
        login = 0,
        setAndSaveLoginDataInSaveManager = 1,
        getLanguage = 2,
        localization = 3,
        notificationLocalization = 4,
        dailyWord = 5,
        sync = 6,
        getData = 7,
        getShopProducts = 8,
        saveLogin = 9,
        backgrounds = 10,
        tournaments = 11,
        notification = 12,
        nextScene = 13,
    };

    struct LoadingStageDesc {
        LoadingStageDesc(float stageProgress, bool isScalable, float stageSpeed)
            : progress(stageProgress), isScalableProgress(isScalable), speed(stageSpeed) {}

        // The stage's share of the bar.
        float progress;
        float startingProgress = 0.0f;
        float endingProgress = 0.0f;
        // A scalable share is stretched to fill what the fixed shares leave.
        bool isScalableProgress;
        // Seconds the bar takes to reach the stage's end once the stage begins.
        float speed;
    };

    using LoadingStageDescs = std::map<LoadingStage, LoadingStageDesc>;

    static constexpr float fsP = 0.001f;
    static constexpr float nwP = 0.01f;
    static constexpr float fsT = 15.0f;
    static constexpr float nwT = 15.0f;
    static constexpr float loginTimeout = 1.5f;

    struct Settings {
        // When true, every scheduled notification is removed once during the start-up.
        bool isNeedResetNotifications = false;
    };

    Start() : Start(Settings{}) {}
    explicit Start(Settings settings) : isNeedResetNotifications_(settings.isNeedResetNotifications) {}

    // The class-wide table, as built: the shares before any scaling.
    static LoadingStageDescs makeLoadingStageDescs();
    // The table the loading screens use, scaled in place each time one starts.
    static LoadingStageDescs& getLoadingStageDescs();
    // Stretches the scalable shares over what the fixed ones leave and lays the stages end to
    // end from 0; the last ends at exactly 1. Throws std::logic_error when the fixed shares
    // sum to 1 or more.
    static void scaleLoadingStageDescs(LoadingStageDescs& descs);

    // Builds the screen's elements: the logo, the bar inside its screen, the banner.
    void onCreate() override;

    Engine::Anim::SkeletonAnimation* getLogo() const { return uiSkeletonLogo_.get(); }
    UI::Start::ProgressBar* getProgressBar() const { return uiProgressBar_.get(); }
    UI::Anim::Screen* getProgressBarScreen() const { return uiProgressBarScreen_.get(); }
    UI::Notification::NotificationController* getNotificationController() const {
        return uiNotificationController_.get();
    }
    bool getIsNeedResetNotifications() const { return isNeedResetNotifications_; }
    bool getIsNeedSync() const { return isNeedSync_; }
    // The stage last entered; none before the login.
    const std::optional<LoadingStage>& getLoadingStage() const { return loadingStage_; }

protected:
    Engine::Async<void> startController() override;

private:
    Engine::Async<void> loadAsync();
    Engine::Async<void> continueLoadAsync();
    Engine::Flow continueLoad();
    void setProgressBar(LoadingStage stage);
    void onLoadSceneProgress(float progress);
    void initLogo();
    void startLogo();
    void onLogoStartComplete();
    void endLogo();
    void onLogoEndComplete(const Engine::Anim::TrackEntry& entry);
    Engine::Flow activateNextScene();
    Engine::Flow loadScene();
    void onNotificationInitEnded(bool isSuccessed);
    void onRemoveAllNotifications(bool isSuccessed);
    void onFirebaseAnalyticsInitializedEnded(bool isSuccessed);
    void countLogin();
    // The logo's animation names start with the current language, read each time.
    std::string getLogoAnimationName(const char* suffix) const;

    std::shared_ptr<Engine::Anim::SkeletonAnimation> uiSkeletonLogo_;
    std::shared_ptr<UI::Start::ProgressBar> uiProgressBar_;
    std::shared_ptr<UI::Notification::NotificationController> uiNotificationController_;
    std::shared_ptr<UI::Anim::Screen> uiProgressBarScreen_;
    bool isNeedSync_ = false;
    bool isNeedResetNotifications_;
    std::shared_ptr<Engine::SceneLoadOperation> loadSceneAsyncOperation_;
    std::optional<LoadingStage> loadingStage_;
    Engine::Anim::SkeletonAnimation::HandlerId logoStartHandler_ = 0;
    Engine::Anim::SkeletonAnimation::HandlerId logoEndHandler_ = 0;
};

} // namespace Korvalin::Lumetria::Game::SceneControllers
