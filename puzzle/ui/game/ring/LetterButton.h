#pragma once

#include "engine/core/Component.h"

namespace Engine::UI {
class Button;
}

namespace Korvalin::Lumetria::Game::UI::Game {

// OK or Cancel of a tap selection: shown only while one is open.
class LetterButton : public Engine::Component {
public:
    explicit LetterButton(Engine::UI::Button* uiButton = nullptr) : uiButton_(uiButton) {}

    void show();
    void hide();
    bool getIsShown() const;
    void lockInput();
    void unlockInput();
    Engine::UI::Button* getUIButton() const { return uiButton_; }

private:
    Engine::UI::Button* uiButton_;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
