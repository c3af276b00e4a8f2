#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerDownHandler.h"

namespace Engine::UI {
class RectTransform;
}

namespace Korvalin::Lumetria::Game::UI::UniversalCheckBox {

class UniversalCheckBox;

// The on/off switch of a check box: two faces and a lever that sits at the right end when on
// and at the left end when off. A press on it flips its check box.
class UniversalCheckBoxSwitch final : public Engine::Component, public Engine::UI::PointerDownHandler {
public:
    struct Parts {
        Engine::UI::RectTransform* uiRectTransformOff = nullptr;
        Engine::UI::RectTransform* uiRectTransformOn = nullptr;
        Engine::UI::RectTransform* uiRectTransformAreaLever = nullptr;
    };

    explicit UniversalCheckBoxSwitch(const Parts& parts) : parts_(parts) {}

    void onCreate() override;
    void setCheckBox(UniversalCheckBox* uiCheckBox) { uiCheckBox_ = uiCheckBox; }
    void setIsChecked(bool isChecked);
    bool getIsChecked() const { return isChecked_; }

    void onPointerDown(const Engine::UI::PointerEvent& event) override;

private:
    Engine::UI::RectTransform* uiRectTransform_ = nullptr;
    Parts parts_;
    UniversalCheckBox* uiCheckBox_ = nullptr;
    bool isChecked_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::UniversalCheckBox
