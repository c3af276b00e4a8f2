#pragma once

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "ui/anim/Window.h"

#include <string>

namespace Engine::UI {
class Text;
}

namespace Korvalin::Lumetria::Game::UI::Tutorial {

// A plain text window of the game scene, shown for the hammer while it waits for a cell. Its
// close button plays its hide.
class HintWindow final : public Anim::Window {
public:
    static constexpr float fontSizeShare = 0.3f;

    // A panel of the given size with the text over its upper part and a close button ("X")
    // at its top right corner; hidden until shown.
    static Engine::Template stockTemplate(Engine::Vector2 size);

    explicit HintWindow(Engine::UI::Text* uiTextDescription = nullptr, Settings settings = {});

    void onCreate() override;

    using Base::showAnim;
    void showAnim(const std::string& descriptionText, bool isSkipAnimationEvent);
    // The close button: the hide plays when it can.
    void onCloseClicked();

    Engine::UI::Text* getUITextDescription() const { return uiTextDescription_; }

private:
    Engine::UI::Text* uiTextDescription_;
};

} // namespace Korvalin::Lumetria::Game::UI::Tutorial
