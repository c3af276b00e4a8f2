#pragma once

#include "engine/core/Component.h"
#include "menu/interfaces/tutorial2/IScreenToController.h"
#include "menu/interfaces/tutorial2/ITutorialToController.h"
#include "menu/interfaces/tutorial2/IWindowToController.h"

#include <memory>
#include <string>

namespace Korvalin::Lumetria::Game::Managers::InternalData {
class Manager;
}

namespace Korvalin::Lumetria::Game::UI::Tutorial2 {

class Element;
class Screen;
class Window;
namespace Tutorials {
class TutorialBase;
}

// The main menu's tutorial controller: it makes the one tutorial the menu chose by name and
// passes the menu's events on to it, until the tutorial ends.
class Controller final : public Engine::Component,
                         public Interfaces::Tutorial2::IScreenToController,
                         public Interfaces::Tutorial2::IWindowToController,
                         public Interfaces::Tutorial2::ITutorialToController {
public:
    using TutorialPtr = std::shared_ptr<Tutorials::TutorialBase>;

    Controller() = default;
    Controller(Screen* uiScreen, Window* uiWindow) : uiScreen_(uiScreen), uiWindow_(uiWindow) {}

    void setScreen(Screen* uiScreen) { uiScreen_ = uiScreen; }
    void setWindow(Window* uiWindow) { uiWindow_ = uiWindow; }
    Screen* getScreen() const { return uiScreen_; }
    Window* getWindow() const { return uiWindow_; }

    // Makes and starts the tutorial "Tutorial" + tutorialName. False, and no tutorial, for a
    // blank name (which touches nothing), a name of no tutorial, or a tutorial that cannot run
    // on this menu (logged).
    bool init(const std::string& tutorialName);
    void onSceneShown();
    void onElementInteracted(Element& element);
    // The menu leaves: the tutorial ends as if passed.
    void onSceneEnd();

    // Interfaces::Tutorial2::IScreenToController: a tap on the screen closes the window.
    void onClickEvent() override;
    // Interfaces::Tutorial2::IWindowToController.
    void onCloseEvent() override;
    // Interfaces::Tutorial2::ITutorialToController.
    void end() override;

    Tutorials::TutorialBase* getTutorial() const { return tutorial_.get(); }
    bool getIsEnded() const { return isEnded_; }

    // The tutorial of that class name ("TutorialPlay"), not started; none for another name.
    static TutorialPtr createTutorial(const std::string& className);

private:
    Screen* uiScreen_ = nullptr;
    Window* uiWindow_ = nullptr;
    Managers::InternalData::Manager* internalDataManager_ = nullptr;
    TutorialPtr tutorial_;
    bool isEnded_ = false;
    bool isSceneEnded_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::Tutorial2
