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
// close button plays its hide. The panel takes the height its text needs.
class HintWindow final : public Anim::Window {
public:
    // Around the text and the close button, in parts of the font size.
    static constexpr float marginShare = 0.6f;
    static constexpr float closeSideShare = 1.6f;

    // A panel of the given width with the text on its left and a close button ("X") at its
    // right; hidden until shown.
    static Engine::Template stockTemplate(float width, float fontSize);

    explicit HintWindow(Engine::UI::Text* uiTextDescription = nullptr, Settings settings = {});

    void onCreate() override;

    using Base::showAnim;
    void showAnim(const std::string& descriptionText, bool isSkipAnimationEvent);
    // The close button: the hide plays when it can.
    void onCloseClicked();

    Engine::UI::Text* getUITextDescription() const { return uiTextDescription_; }

private:
    void fitToText();

    Engine::UI::Text* uiTextDescription_;
};

} // namespace Korvalin::Lumetria::Game::UI::Tutorial
