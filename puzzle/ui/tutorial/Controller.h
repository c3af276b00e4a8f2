#pragma once

#include "engine/core/Component.h"
#include "puzzle/interfaces/tutorial/ILevelToController.h"
#include "puzzle/interfaces/tutorial/IScreenToController.h"
#include "puzzle/interfaces/tutorial/IWindowToController.h"
#include "puzzle/ui/tutorial/levels/LevelBase.h"
#include "ui/interfaces/universalwindow/IWindowWatcher.h"

#include <memory>
#include <vector>

namespace Korvalin::Common::LumetriaBase {
class Level;
}
namespace Korvalin::Lumetria::Game::Managers::InternalData {
class Manager;
}
namespace Korvalin::Lumetria::Game::UI::UniversalWindow {
class UniversalWindowLogic;
}

namespace Korvalin::Lumetria::Game::UI::Tutorial {

class Element;
class Screen;
class Window;

// The game scene's tutorial controller: it chooses the level's main tutorial and the
// tutorials that run beside it, and passes scene events on to them, the main one first. A
// universal window that holds it tells it when its show and its hide have ended.
class Controller final : public Engine::Component,
                         public Interfaces::Tutorial::IScreenToController,
                         public Interfaces::Tutorial::IWindowToController,
                         public Interfaces::Tutorial::ILevelToController,
                         public Interfaces::UniversalWindow::IWindowWatcher {
public:
    using LevelPtr = std::shared_ptr<Levels::LevelBase>;

    Controller() = default;
    Controller(Screen* uiScreen, Window* uiWindow) : uiScreen_(uiScreen), uiWindow_(uiWindow) {}

    void setScreen(Screen* uiScreen) { uiScreen_ = uiScreen; }
    void setWindow(Window* uiWindow) { uiWindow_ = uiWindow; }
    Screen* getScreen() const { return uiScreen_; }
    Window* getWindow() const { return uiWindow_; }

    // At the game scene's start, before its elements show: chooses and starts the tutorials
    // of the model's level number. Whether any tutorial is present.
    bool init(const Common::LumetriaBase::Level& gameLevel, Levels::SceneProgress sceneProgress = {});
    // 0.25 s after the scene's elements began to show, only when init returned true.
    void onSceneShown();
    void onElementInteracted(Element& element);
    void onWindowShown(UniversalWindow::UniversalWindowLogic& window) override;
    void onWindowHidden(UniversalWindow::UniversalWindowLogic& window) override;
    // The scene leaves (a scene change or the victory): every tutorial ends, none is dropped.
    void onSceneEnd();

    void setMainTutorialLevel(LevelPtr level) { mainTutorialLevel_ = std::move(level); }
    void addAdditionalTutorialLevel(LevelPtr level);
    Levels::LevelBase* getMainTutorialLevel() const { return mainTutorialLevel_.get(); }
    const std::vector<LevelPtr>& getAdditionalTutorialLevels() const { return additionalTutorialLevels_; }
    bool getIsTutorialAvailable() const;
    // A tutorial has not ended yet.
    bool getIsAnyTutorialRunning() const;

    // Interfaces::Tutorial::IScreenToController: a tap on the dark screen closes the window.
    void onClickEvent() override;
    // Interfaces::Tutorial::IWindowToController.
    void onCloseEvent(Levels::LevelBase* tutorialLevel) override;
    // Interfaces::Tutorial::ILevelToController.
    void end(Levels::LevelBase& tutorialLevel) override;

    // The main tutorial for a level number and the model's flags, not yet started; none when
    // the level has no lesson.
    static LevelPtr createMainTutorialLevel(int levelNumber, const Managers::InternalData::Manager& model);

private:
    // Runs the tutorial's init; a failing one is dropped.
    bool startTutorial(const LevelPtr& level);
    template <typename F>
    void forEachRunning(F f);
    // Gives the input back unless a running tutorial holds the screen.
    void releaseFreeScreen();

    Screen* uiScreen_ = nullptr;
    Window* uiWindow_ = nullptr;
    Managers::InternalData::Manager* internalDataManager_ = nullptr;
    LevelPtr mainTutorialLevel_;
    // An ended tutorial leaves an empty slot: the list never shrinks.
    std::vector<LevelPtr> additionalTutorialLevels_;
    const Common::LumetriaBase::Level* gameLevel_ = nullptr;
    Levels::SceneProgress sceneProgress_;
    bool isSceneEnded_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::Tutorial
