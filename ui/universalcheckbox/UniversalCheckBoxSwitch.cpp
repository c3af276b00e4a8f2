/*
 * Places the lever by measurement: setIsChecked swaps the two faces, rebuilds the layout and then
 * works out the lever's offset from the fresh widths. onCreate must have run first, since
 * setIsChecked uses the rectangles without checking them.
 */
#include "ui/universalcheckbox/UniversalCheckBoxSwitch.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "ui/universalcheckbox/UniversalCheckBox.h"

#include <stdexcept>

namespace Korvalin::Lumetria::Game::UI::UniversalCheckBox {

void UniversalCheckBoxSwitch::onCreate() {
    uiRectTransform_ = Engine::UI::RectTransform::of(object());
    if (!uiRectTransform_ || !parts_.uiRectTransformOff || !parts_.uiRectTransformOn || !parts_.uiRectTransformAreaLever) {
        throw std::logic_error("UI::UniversalCheckBox::UniversalCheckBoxSwitch: the switch lacks its rectangle, faces or lever");
    }
}

void UniversalCheckBoxSwitch::setIsChecked(bool isChecked) {
    isChecked_ = isChecked;
    parts_.uiRectTransformOff->object()->setActive(!isChecked);
    parts_.uiRectTransformOn->object()->setActive(isChecked);
    uiRectTransform_->forceRebuildLayoutImmediate();
    parts_.uiRectTransformAreaLever->forceRebuildLayoutImmediate();
    float switchWidth = uiRectTransform_->getSize().x;
    float leverWidth = parts_.uiRectTransformAreaLever->getSize().x;
    // The offset runs from the switch's centre, given a lever anchored and pivoted there: a switch
    // 100 wide with a lever 40 wide gives 50 - 20 = 30 when on and -30 when off.
    float x = isChecked ? switchWidth * 0.5f - leverWidth * 0.5f : leverWidth * 0.5f - switchWidth * 0.5f;
    parts_.uiRectTransformAreaLever->setAnchoredPosition({x, parts_.uiRectTransformAreaLever->getAnchoredPosition().y});
}

void UniversalCheckBoxSwitch::onPointerDown(const Engine::UI::PointerEvent& event) {
    (void)event;
    // The press is handed on and isChecked_ stays as it is here; without a check box it does
    // nothing.
    if (uiCheckBox_) uiCheckBox_->onSwitchPressed();
}

} // namespace Korvalin::Lumetria::Game::UI::UniversalCheckBox
