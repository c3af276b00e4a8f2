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
        // Above and below the text or the button, whichever is higher: with one, the window
        // takes the height its text needs at each showing, up to fitMaxHeight when that is set
        // (a text sized automatically then shrinks to stay within it).
        float fitMargin = 0.0f;
        float fitMaxHeight = 0.0f;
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
    // Whether a lesson has raised it from where the scene put it.
    bool getIsRaised() const { return isRaised_; }
    void setIsRaised(bool isRaised) { isRaised_ = isRaised; }
    Levels::LevelBase* getTutorialLevel() const { return tutorialLevel_; }
    const Parts& getParts() const { return parts_; }

protected:
    void onClosed() override;

private:
    void fitToText();

    Parts parts_;
    Interfaces::Tutorial::IWindowToController* controllerInterface_ = nullptr;
    Levels::LevelBase* tutorialLevel_ = nullptr;
    bool isRaised_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::Tutorial
