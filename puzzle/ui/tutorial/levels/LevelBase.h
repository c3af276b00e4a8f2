#pragma once

#include "common/LetterString.h"
#include "puzzle/ui/tutorial/Element.h"
#include "puzzle/ui/tutorial/Screen.h"
#include "puzzle/ui/tutorial/Window.h"
#include "ui/lesson/SceneBase.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Korvalin::Common::LumetriaBase {
class Level;
}
namespace Korvalin::Lumetria::Game::Interfaces::Tutorial {
class ILevelToController;
}
namespace Korvalin::Lumetria::Game::UI::Anim {
class Base;
}
namespace Korvalin::Lumetria::Game::UI::UniversalWindow {
class UniversalWindowLogic;
}

namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels {

// What the game scene has opened so far when its tutorials are chosen.
struct SceneProgress {
    std::vector<Common::LetterString> openedWords;
    std::vector<Common::LetterString> openedAdditionalWords;
};

// One run of a scripted tutorial of the game scene. The base init finds the scene's tutorial
// screen, window and elements; every other hook is empty here, and a tutorial overrides those
// it listens to.
class LevelBase : public Lesson::SceneBase<Screen, Window, Element> {
public:
    static constexpr const char* okTextID = "tutorial.ok";
    // How far the lessons of the ring raise their window, on a screen this high.
    static float raiseOf(float screenHeight);

    // Given by the controller before init.
    void setData(Interfaces::Tutorial::ILevelToController* controllerInterface,
                 const Common::LumetriaBase::Level* gameLevel, const SceneProgress* sceneProgress);

    // False, with a logged error, when the scene lacks what the tutorial needs.
    virtual bool init();
    virtual void onSceneShown() {}
    virtual void onElementInteracted(Element& element) { (void)element; }
    virtual void onWindowShown(UniversalWindow::UniversalWindowLogic& window) { (void)window; }
    virtual void onWindowHidden(UniversalWindow::UniversalWindowLogic& window) { (void)window; }
    virtual void onTutorialWindowClosed() {}
    virtual void onSceneEnd() {}
    virtual void onTutorialEnded() {}

    // The tutorial has darkened the scene and not given it back yet.
    bool getIsHoldingScreen() const { return isScreenTaken_; }
    const char* getName() const override { return "LevelBase"; }
    std::shared_ptr<LevelBase> getShared() { return std::static_pointer_cast<LevelBase>(shared_from_this()); }

protected:
    LevelBase() : SceneBase("UI::Tutorial::Levels::") {}
    LevelBase(const LevelBase&) = default;
    LevelBase& operator=(const LevelBase&) = default;

    // The screen control of each id, in order; false (logged) when one is missing.
    bool takeControls(std::initializer_list<const char*> ids, std::vector<Anim::Base*>& controls) const;
    static void hideControls(const std::vector<Anim::Base*>& controls);
    void endTutorial();
    // Shows the tutorial window with the text and the ok caption, raised over the ring or not.
    void showWindow(const std::string& textID, bool isRaised);
    void hideWindow();
    // Darkens the scene and takes the input for this tutorial; the release gives back only
    // what this tutorial took.
    void takeScreen();
    void releaseScreen();

    Interfaces::Tutorial::ILevelToController* controllerInterface_ = nullptr;
    const Common::LumetriaBase::Level* gameLevel_ = nullptr;
    const SceneProgress* sceneProgress_ = nullptr;

private:
    bool isScreenTaken_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels
