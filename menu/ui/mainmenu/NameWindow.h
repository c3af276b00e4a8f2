#pragma once

#include "ui/anim/Window.h"

#include <string>

namespace Engine::UI {
class InputField;
class RectTransform;
class Text;
} // namespace Engine::UI
namespace Korvalin::Lumetria::Game::UI {
class UniversalButton;
}
namespace Korvalin::Lumetria::Game::UI::Notification {
class NotificationController;
}

namespace Korvalin::Lumetria::Game::UI::MainMenu {

// Asks the player for the name the other players of a tournament see, over a dimming of its
// own; without an answer the name is a drawn "Player12345".
class NameWindow final : public Anim::Window {
public:
    static constexpr int defaultNumberMin = 10000;
    static constexpr int defaultNumberMax = 99999;

    struct Parts {
        Engine::UI::RectTransform* uiRectTransformScreenDarkness = nullptr;
        Engine::UI::Text* uiTextDescription = nullptr;
        Engine::UI::InputField* uiInputName = nullptr;
        Engine::UI::Text* uiTextComment = nullptr;
        UniversalButton* uiButtonOk = nullptr;
        Notification::NotificationController* uiNotificationController = nullptr;
    };

    NameWindow(Parts parts, Settings settings) : Window(std::move(settings)), parts_(parts) {}

    void init();
    using Window::showAnim;
    // Draws the default name and fills the texts before it comes.
    void showAnim(bool isSkipAnimationEvent) override;
    // The entry without control characters, line or paragraph separators and the blanks
    // around it; the default name when nothing is left.
    std::string getName() const;
    const std::string& getDefaultName() const { return defaultName_; }
    const Parts& getParts() const { return parts_; }

    // A name the model, the save file and the server can all hold as one text.
    static std::string cleanName(const std::string& entry);

protected:
    void onAnimStartedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) override;
    void onAnimEndedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) override;

private:
    void onButtonOkClicked();
    std::string getText(const char* id) const;

    Parts parts_;
    std::string defaultName_;
};

} // namespace Korvalin::Lumetria::Game::UI::MainMenu
