#pragma once

#include "engine/core/Component.h"
#include "ui/interfaces/console/ICommand.h"
#include "ui/interfaces/console/IOutput.h"

#include <string>

namespace Engine::UI {
class Button;
class InputField;
class ScrollRect;
class Text;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::Console {

// The console window: a rich-text log that only grows at its end, a close button and a
// command line handed to the receiver, if any.
class Window final : public Engine::Component, public Interfaces::Console::IOutput {
public:
    struct Parts {
        Engine::UI::Text* uiTextCaption = nullptr;
        Engine::UI::Button* uiButtonClose = nullptr;
        Engine::UI::ScrollRect* uiScrollRect = nullptr;
        Engine::UI::Text* uiTextConsole = nullptr;
        Engine::UI::InputField* uiInputFieldCommand = nullptr;
    };

    explicit Window(Parts parts) : parts_(parts) {}

    void onCreate() override;

    void setCommandInterface(Interfaces::Console::ICommand* commandInterface) { commandInterface_ = commandInterface; }
    void show();
    void hide();
    bool getIsShown() const;
    // Without a receiver a command does nothing; the focus still goes back to the line.
    void onCommandEnter(const std::string& command);

    void clear() override;
    void copy() override;
    void normal(const std::string& text) override;
    void attention(const std::string& text) override;
    void network(const std::string& text) override;
    void success(const std::string& text) override;
    void warning(const std::string& text) override;
    void error(const std::string& text) override;
    void advertisement(const std::string& text) override;
    void notificationNormal(const std::string& text) override;
    void notificationAttention(const std::string& text) override;
    void notificationSuccess(const std::string& text) override;
    void notificationWarning(const std::string& text) override;
    void notificationError(const std::string& text) override;
    void clearCommand() override;

private:
    void append(const char* prefix, const std::string& text, const char* suffix);

    Parts parts_;
    Interfaces::Console::ICommand* commandInterface_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::UI::Console
