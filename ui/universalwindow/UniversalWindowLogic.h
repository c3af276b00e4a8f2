#pragma once

#include "engine/core/Component.h"
#include "frame/base/window/IStackedWindow.h"
#include "ui/interfaces/universalwindow/IWindowWatcher.h"

#include <functional>
#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace Korvalin::Lumetria::Game::Managers {
namespace Advertisement { class Manager; }
namespace InternalData { class Manager; }
namespace Localization { class Manager; }
namespace Time { class Manager; }
namespace UpdateData { class Manager; }
namespace DailyWord { class Manager; }
namespace Tournaments { class Manager; }
namespace Connection { class Manager; }
namespace Save { class Manager; }
namespace AmplitudeAnalytics { class Manager; }
namespace Window { class Manager; }
} // namespace Korvalin::Lumetria::Game::Managers

namespace Korvalin::Lumetria::Game::UI::UniversalWindow {

class UniversalWindow;

// The behaviour of one modal window, on the object of its frame: opens and closes it through
// the scene's window stack, hides a parent window while it is open and shows it again after,
// locks the frame while it animates, and calls its hooks, then its one callback of each kind,
// in a fixed order that the tutorials rely on. Each window derives from it.
class UniversalWindowLogic : public Engine::Component, public Managers::Window::IStackedWindow {
public:
    using ShowStartedEvent = std::function<void()>;
    using ShowPostStartedEvent = std::function<void()>;
    using ShowEndedEvent = std::function<void()>;
    using HideStartedEvent = std::function<void()>;
    using HideEndedEvent = std::function<void()>;

    struct Settings {
        std::string windowID;
        // None: the frame on the logic's own object.
        UniversalWindow* uiWindow = nullptr;
    };

    void onCreate() override;

    // Fetches the managers, then runs onLogicInit.
    void init();
    void initWindow();
    void showAnim();
    void showAnim(UniversalWindowLogic& uiParentWindowLogic);
    void hideAnim() override;
    // Hides the frame at once ("Hidden") or with its animation; the window stays on the stack.
    void hideAsParent();
    void hideAnimAsParent();

    void setTitleIcon(std::shared_ptr<const Engine::Sprite> sprite);
    const std::string& getWindowID() const { return windowID_; }
    UniversalWindow& getWindow() const { return *uiWindow_; }
    bool getIsLock() const override;
    void setIsCantCloseWindow(bool isCant) { isCantCloseWindow_ = isCant; }
    bool getIsCantCloseWindow() const override { return isCantCloseWindow_; }
    std::shared_ptr<Engine::Object> getWindowObject() const override { return getObject(); }
    void setIsDontShowParentWindow(bool isDont) { isDontShowParentWindow_ = isDont; }
    bool getIsDontShowParentWindow() const { return isDontShowParentWindow_; }
    void setTutorialController(Interfaces::UniversalWindow::IWindowWatcher* controller) { tutorialController_ = controller; }
    UniversalWindow* getParentWindow() const { return uiParentWindow_; }

    void setShowStartedEvent(ShowStartedEvent callback) { showStartedEvent_ = std::move(callback); }
    void setShowPostStartedEvent(ShowPostStartedEvent callback) { showPostStartedEvent_ = std::move(callback); }
    void setShowEndedEvent(ShowEndedEvent callback) { showEndedEvent_ = std::move(callback); }
    void setHideStartedEvent(HideStartedEvent callback) { hideStartedEvent_ = std::move(callback); }
    void setHideEndedEvent(HideEndedEvent callback) { hideEndedEvent_ = std::move(callback); }

protected:
    explicit UniversalWindowLogic(Settings settings);

    // The window went with its scene: a flow of it that waited stops there.
    bool getIsGone() const;

    virtual void onLogicInit() {}
    virtual void onLogicShowStarted() {}
    virtual void onLogicPostShowStarted() {}
    virtual void onLogicShowEnded() {}
    virtual void onLogicHideStarted() {}
    virtual void onLogicHideEnded() {}

    Managers::Advertisement::Manager* advertisementManager_ = nullptr;
    Managers::InternalData::Manager* internalDataManager_ = nullptr;
    Managers::Localization::Manager* localizationManager_ = nullptr;
    Managers::Time::Manager* timeManager_ = nullptr;
    Managers::UpdateData::Manager* updateDataManager_ = nullptr;
    Managers::DailyWord::Manager* dailyWordManager_ = nullptr;
    Managers::Tournaments::Manager* tournamentsManager_ = nullptr;
    Managers::Connection::Manager* connectionManager_ = nullptr;
    Managers::Save::Manager* saveManager_ = nullptr;
    Managers::AmplitudeAnalytics::Manager* amplitudeAnalyticsManager_ = nullptr;
    Managers::Window::Manager* windowManager_ = nullptr;

private:
    void bindShowHandlers();
    void bindHideHandlers();
    void onShowStarted(const std::string& animName);
    void onShowUpdate(float elapsedTime);
    void onShowEnded(const std::string& animName);
    void onHideStarted(const std::string& animName);
    void onHideEnded(const std::string& animName);
    // The window stack of the scene; none, with a logged error, when the scene has none.
    Managers::Window::Manager* requireWindowManager(const char* operation);

    std::string windowID_;
    UniversalWindow* uiWindow_;
    bool isDontShowParentWindow_ = false;
    UniversalWindow* uiParentWindow_ = nullptr;
    ShowStartedEvent showStartedEvent_;
    ShowPostStartedEvent showPostStartedEvent_;
    ShowEndedEvent showEndedEvent_;
    HideStartedEvent hideStartedEvent_;
    HideEndedEvent hideEndedEvent_;
    bool isCantCloseWindow_ = false;
    bool isShowPostStartedCalled_ = false;
    Interfaces::UniversalWindow::IWindowWatcher* tutorialController_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::UI::UniversalWindow
