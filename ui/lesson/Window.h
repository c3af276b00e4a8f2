#pragma once

#include "ui/anim/Window.h"

#include <string>

namespace Engine::UI {
class Text;
}

namespace Korvalin::Lumetria::Game::UI::Lesson {

// A lesson's text window: its button hides it, and the end of its hide is the window's close.
class Window : public Anim::Window {
public:
    void onCreate() override;

    Engine::UI::Text* getTextDescription() const { return uiTextDescription_; }
    // The window's button was pressed: it hides, unless it is hiding or hidden already.
    void onButtonClicked();

protected:
    Window(Engine::UI::Text* uiTextDescription, Settings settings);

    void onAnimEndedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) override;
    void setDescription(const std::string& text);
    // The hide has ended, not as the starting state.
    virtual void onClosed() = 0;

private:
    Engine::UI::Text* uiTextDescription_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::UI::Lesson
