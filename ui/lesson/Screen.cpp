/*
 * Runs the input capture, the darkness and the frames of a lesson screen. The raycast flag of the
 * full-screen image is the sole record of whether input is captured: enable sets it, disable
 * clears it, and getIsInputCaptured reads it back. Clicks that reach the screen are passed on to
 * the controller, if one is set.
 */
#include "ui/lesson/Screen.h"

#include "data/extensions/RectTransformExtensions.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/interfaces/lesson/IScreenToController.h"
#include "ui/lesson/DarkPanel.h"
#include "ui/lesson/Element.h"
#include "ui/lesson/Frame.h"

#include <stdexcept>

namespace Korvalin::Lumetria::Game::UI::Lesson {

using Ext = Extensions::RectTransformExtensions;

void Screen::onCreate() {
    // The other methods use these four parts without a null check, so a missing one must stop the
    // screen here. The frame template may be absent; addFrame checks for it.
    if (!parts_.uiImage || !parts_.uiDarkPanel || !parts_.uiFramesContainer || !parts_.uiElementsContainer) {
        throw std::logic_error("UI::Lesson::Screen: needs its image, dark panel, frames layer and elements layer");
    }
    // The scene plays freely until a lesson takes the input.
    parts_.uiImage->setRaycastTarget(false);
}

void Screen::enable(bool isDarkPanel) {
    parts_.uiImage->setRaycastTarget(true);
    // Passing false hides a panel left dark by an earlier step, so enable can be called again to
    // switch between the two looks.
    if (isDarkPanel) {
        if (parts_.uiDarkPanel->checkShowAnimPossibility()) parts_.uiDarkPanel->showAnim(false);
    } else if (parts_.uiDarkPanel->checkHideAnimPossibility()) {
        parts_.uiDarkPanel->hideAnim(false);
    }
}

void Screen::disable() {
    parts_.uiImage->setRaycastTarget(false);
    if (parts_.uiDarkPanel->checkHideAnimPossibility()) parts_.uiDarkPanel->hideAnim(false);
}

bool Screen::getIsInputCaptured() const { return parts_.uiImage->getRaycastTarget(); }

Frame* Screen::addFrame(const Element& uiElement) {
    if (!parts_.frameTemplate) {
        Engine::Log::error("UI::Lesson::Screen: no frame template to frame \"" + uiElement.getID() + "\" with");
        return nullptr;
    }
    auto object = Engine::instantiate(parts_.frameTemplate, parts_.frameName, parts_.uiFramesContainer->getObject());
    auto frame = object->getComponent<Frame>();
    auto* rect = Engine::UI::RectTransform::of(object);
    if (!frame || !rect) {
        Engine::Log::error("UI::Lesson::Screen: the frame template has no Frame with a rectangle");
        // The copy already hangs under the frames layer, so it is destroyed rather than left there
        // without a usable frame.
        Engine::Object::destroy(object);
        return nullptr;
    }
    const Element::FramePlace place = uiElement.getFramePlace();
    rect->setSize(place.size);
    Ext::setGlobalPos(*rect, place.globalPos);
    return frame.get();
}

void Screen::removeFrame(Frame& uiFrame) {
    if (auto object = uiFrame.getObject()) Engine::Object::destroy(object);
}

void Screen::onPointerClick(const Engine::UI::PointerEvent& event) {
    (void)event;
    // With no controller set the click is dropped.
    if (controllerInterface_) controllerInterface_->onClickEvent();
}

} // namespace Korvalin::Lumetria::Game::UI::Lesson
