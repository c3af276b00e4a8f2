#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerDownHandler.h"

namespace Korvalin::Lumetria::Game::UI::UniversalCheckBox {

class UniversalCheckBox;

// The lever of a check box's switch: a press on it flips the check box too.
class UniversalCheckBoxLever final : public Engine::Component, public Engine::UI::PointerDownHandler {
public:
    void setCheckBox(UniversalCheckBox* uiCheckBox) { uiCheckBox_ = uiCheckBox; }
    void onPointerDown(const Engine::UI::PointerEvent& event) override;

private:
    UniversalCheckBox* uiCheckBox_ = nullptr;
};

} // namespace Korvalin::Lumetria::Game::UI::UniversalCheckBox
