/*
 * Declares an animated button that holds one click callback and can be locked against taps.
 */
#pragma once

#include "ui/anim/EmergenceAndDisappearance.h"

#include <functional>

namespace Engine::UI {
class Button;
}

namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary {

// The game screen's button that opens the word-meaning dictionary.
class WordDescriptionDictionaryButton final : public Anim::EmergenceAndDisappearance {
public:
    using ClickedEvent = std::function<void()>;

    WordDescriptionDictionaryButton(Engine::UI::Button* uiButton, Effect effect, Settings settings);

    void onStart() override;

    // Replaces the earlier callback; an empty one silences clicks.
    void setClickedEvent(ClickedEvent callback) { clickedEvent_ = std::move(callback); }
    void lockInput();
    void unlockInput();
    // Public, so a click can also be triggered from code, without the engine button.
    void onClicked();

private:
    // May be null; start and both lock calls check for it.
    Engine::UI::Button* uiButton_;
    ClickedEvent clickedEvent_;
};

} // namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary
