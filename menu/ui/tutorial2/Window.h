#pragma once

#include "ui/lesson/Window.h"

#include <string>

namespace Engine::UI {
class Text;
}
namespace Korvalin::Lumetria::Game::Interfaces::Tutorial2 {
class IWindowToController;
}
namespace Korvalin::Lumetria::Game::UI {
class UniversalButton;
}

namespace Korvalin::Lumetria::Game::UI::Tutorial2 {

// The menu tutorial's text window: the lesson's sentence and an OK button that closes it. The
// end of its hide is reported to the tutorial controller.
class Window final : public Lesson::Window {
public:
    struct Parts {
        Engine::UI::Text* uiTextDescription = nullptr;
        UniversalButton* uiButtonOk = nullptr;
    };

    Window(Parts parts, Settings settings);

    void onCreate() override;

    // Before the first show: the animations, the text's largest size, OK hiding the window.
    void init();
    using Lesson::Window::showAnim;
    void showAnim(const std::string& description, bool isSkipAnimationEvent);
    // Takes the lesson's sentence and grows to hold it (never below the height it was built
    // with), before it is placed.
    void fitTo(const std::string& description);

    void setControllerInterface(Interfaces::Tutorial2::IWindowToController* controllerInterface) {
        controllerInterface_ = controllerInterface;
    }
    Interfaces::Tutorial2::IWindowToController* getControllerInterface() const { return controllerInterface_; }
    const Parts& getParts() const { return parts_; }

protected:
    void onAnimStartedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) override;
    void onClosed() override;

private:
    Parts parts_;
    float builtHeight_ = 0.0f;
    Interfaces::Tutorial2::IWindowToController* controllerInterface_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::UI::Tutorial2
