#pragma once

#include "menu/ui/tutorial2/Element.h"
#include "menu/ui/tutorial2/Screen.h"
#include "menu/ui/tutorial2/Window.h"
#include "ui/lesson/SceneBase.h"

namespace Korvalin::Lumetria::Game::Interfaces::Tutorial2 {
class ITutorialToController;
}

namespace Korvalin::Lumetria::Game::UI::Tutorial2::Tutorials {

// One run of a menu tutorial. The base init finds the menu's tutorial screen, window and
// elements and readies the window; the other hooks are empty here.
class TutorialBase : public Lesson::SceneBase<Screen, Window, Element> {
public:
    void setControllerInterface(Interfaces::Tutorial2::ITutorialToController* controllerInterface) {
        controllerInterface_ = controllerInterface;
    }

    // False, with a logged error, when the menu lacks what the tutorial needs.
    virtual bool init();
    virtual void onSceneShown() {}
    virtual void onElementInteracted(Element& element) { (void)element; }
    virtual void onWindowClosed() {}
    virtual void onSceneEnd() {}
    virtual void onTutorialEnded() {}

protected:
    TutorialBase() : SceneBase("UI::Tutorial2::Tutorials::") {}
    TutorialBase(const TutorialBase&) = default;
    TutorialBase& operator=(const TutorialBase&) = default;

    void endTutorial();

    Interfaces::Tutorial2::ITutorialToController* controllerInterface_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::UI::Tutorial2::Tutorials
