/*
 * Declares the view half of the share toggle. It stores no checked state of its own: a click goes
 * to the share controller, which works out the new value and hands it back to be shown.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerClickHandler.h"

namespace Engine {
class Object;
}
namespace Engine::UI {
class RectTransform;
}

namespace Korvalin::Lumetria::Game::UI::ShareBlock {

class ShareController;

// The clickable box with its mark in the share block; a click toggles the share choice.
class CheckBoxBlock final : public Engine::Component, public Engine::UI::PointerClickHandler {
public:
    struct Parts {
        Engine::UI::RectTransform* uiRectTransform = nullptr;
        Engine::UI::RectTransform* uiRectTransformCheckBox = nullptr;
        Engine::Object* checkMark = nullptr;
        ShareController* uiShareController = nullptr;
    };

    explicit CheckBoxBlock(Parts parts) : parts_(parts) {}

    Engine::UI::RectTransform* getUIRectTransform() const { return parts_.uiRectTransform; }
    Engine::UI::RectTransform* getUIRectTransformCheckBox() const { return parts_.uiRectTransformCheckBox; }
    // Set after construction, since block and controller point at each other and one must exist
    // first.
    void setShareController(ShareController* shareController) { parts_.uiShareController = shareController; }
    // Shows or hides the mark only and never calls the controller back, so the controller can use
    // it without a loop.
    void setIsChecked(bool isChecked);

    void onPointerClick(const Engine::UI::PointerEvent& event) override;

private:
    Parts parts_;
};

} // namespace Korvalin::Lumetria::Game::UI::ShareBlock
