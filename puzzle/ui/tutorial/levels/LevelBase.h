#pragma once

#include "common/LetterString.h"
#include "engine/core/Async.h"
#include "engine/core/Object.h"
#include "puzzle/ui/tutorial/Element.h"

#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Korvalin::Common::LumetriaBase {
class Level;
}
namespace Korvalin::Lumetria::Game::Managers::InternalData {
class Manager;
}
namespace Korvalin::Lumetria::Game::Managers::Localization {
class Manager;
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
namespace Korvalin::Lumetria::Game::UI::Tutorial {
class Screen;
class Window;
} // namespace Korvalin::Lumetria::Game::UI::Tutorial

namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels {

// What the game scene has opened so far when its tutorials are chosen.
struct SceneProgress {
    std::vector<Common::LetterString> openedWords;
    std::vector<Common::LetterString> openedAdditionalWords;
};

// One run of a scripted tutorial of the game scene. The base init finds the scene's tutorial
// screen, window and elements; every other hook is empty here, and a tutorial overrides those
// it listens to. A tutorial is shared by the controller and its own waits, so a wait that
// outlives its end finds it ended and does nothing.
class LevelBase : public std::enable_shared_from_this<LevelBase> {
public:
    static constexpr float startDelay = 0.5f;
    static constexpr const char* okTextID = "tutorial.ok";
    // How far the lessons of the ring raise their window, on a screen this high.
    static float raiseOf(float screenHeight);

    virtual ~LevelBase() = default;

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

    // Set by the controller when it ends the tutorial or the scene.
    bool getIsEnded() const { return isEnded_; }
    void setIsEnded() { isEnded_ = true; }
    // The tutorial has darkened the scene and not given it back yet.
    bool getIsHoldingScreen() const { return isScreenTaken_; }
    // The name in messages.
    virtual const char* getName() const { return "LevelBase"; }

protected:
    LevelBase() = default;
    LevelBase(const LevelBase&) = default;
    LevelBase& operator=(const LevelBase&) = default;

    // Null, with a logged error naming the id, when the scene has no element of that id.
    Element* getElementByID(const std::string& id) const;
    const std::vector<Element*>& getElementsByID(const std::string& id) const;
    // The component T on the first element of the id; null, logged, when either is missing.
    template <typename T>
    T* getComponentFromElementByID(const std::string& id) const {
        Element* element = getElementByID(id);
        if (!element) return nullptr;
        T* component = findComponent<T>(*element);
        if (!component) logMissingComponent(id);
        return component;
    }
    // The screen control of each id, in order; false (logged) when one is missing.
    bool takeControls(std::initializer_list<const char*> ids, std::vector<Anim::Base*>& controls) const;
    static void hideControls(const std::vector<Anim::Base*>& controls);
    void endTutorial();
    // Waits on the frame timer; false when the tutorial ended meanwhile or the scene went.
    Engine::Async<bool> waitWhileRunning(float seconds);
    // The interface text, or the id itself (logged) when the table lacks it.
    std::string getText(const std::string& id) const;
    // Shows the tutorial window with the text and the ok caption, raised over the ring or not.
    void showWindow(const std::string& textID, bool isRaised);
    void hideWindow();
    // Darkens the scene and takes the input for this tutorial; the release gives back only
    // what this tutorial took.
    void takeScreen();
    void releaseScreen();

    Interfaces::Tutorial::ILevelToController* controllerInterface_ = nullptr;
    Managers::InternalData::Manager* internalDataManager_ = nullptr;
    Managers::Localization::Manager* localizationManager_ = nullptr;
    const Common::LumetriaBase::Level* gameLevel_ = nullptr;
    const SceneProgress* sceneProgress_ = nullptr;
    Screen* uiScreen_ = nullptr;
    Window* uiWindow_ = nullptr;
    std::map<std::string, std::vector<Element*>> elements_;

private:
    template <typename T>
    static T* findComponent(const Element& element) {
        const Engine::Object* object = element.object();
        return object ? object->getComponent<T>().get() : nullptr;
    }
    void logMissingComponent(const std::string& id) const;

    // Holds the screen's object across waits: the scene may go while one runs.
    std::shared_ptr<Engine::Object> screenObject_;
    bool isEnded_ = false;
    bool isScreenTaken_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::Tutorial::Levels
