#pragma once

#include "ui/lesson/Window.h"

#include <string>

namespace Engine::UI {
class Button;
class Text;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::Interfaces::Tutorial {
class IWindowToController;
}

namespace Korvalin::Lumetria::Game::UI::Tutorial {

namespace Levels {
class LevelBase;
}

// The tutorial's text window with one button that closes it. It is shared by the scene's
// tutorials and reports the end of its hide for the tutorial that last showed it.
class Window final : public Lesson::Window {
public:
    static constexpr const char* defaultButtonCaption = "Закрыть";

    struct Parts {
        Engine::UI::Text* uiTextDescription = nullptr;
        Engine::UI::Button* uiButton = nullptr;
        Engine::UI::Text* uiButtonText = nullptr;
    };

    Window(Parts parts, Settings settings);

    void onCreate() override;
    void onStart() override;

    void setControllerInterface(Interfaces::Tutorial::IWindowToController* controllerInterface) {
        controllerInterface_ = controllerInterface;
    }
    using Lesson::Window::showAnim;
    void showAnim(Levels::LevelBase* tutorialLevel, const std::string& descriptionText, const std::string& buttonText,
                  bool isSkipAnimationEvent);
    void unsetTutorialLevel() { tutorialLevel_ = nullptr; }
    Levels::LevelBase* getTutorialLevel() const { return tutorialLevel_; }
    const Parts& getParts() const { return parts_; }

protected:
    void onClosed() override;

private:
    Parts parts_;
    Interfaces::Tutorial::IWindowToController* controllerInterface_ = nullptr;
    Levels::LevelBase* tutorialLevel_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::UI::Tutorial
