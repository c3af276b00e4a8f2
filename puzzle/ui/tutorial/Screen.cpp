/*
 * Takes the scene's input for a tutorial, darkens the scene on request, puts frames around
 * elements and passes clicks on to the controller. The image's raycast flag is the only record of
 * whether the input is taken: enable sets it, disable clears it and getIsInputCaptured reads it
 * back. The other methods use the required parts unchecked, so onCreate throws when one is
 * missing.
 */
#include "puzzle/ui/tutorial/Screen.h"

#include "data/extensions/RectTransformExtensions.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/interfaces/tutorial/IScreenToController.h"
#include "puzzle/ui/tutorial/DarkPanel.h"
#include "puzzle/ui/tutorial/Element.h"
#include "puzzle/ui/tutorial/Frame.h"

#include <stdexcept>

namespace Korvalin::Lumetria::Game::UI::Tutorial {

using Ext = Extensions::RectTransformExtensions;

Screen::Screen(Parts parts) : parts_(std::move(parts)) {}

void Screen::onCreate() {
    if (!parts_.uiImage || !parts_.uiDarkPanel || !parts_.uiFramesContainer || !parts_.uiElementsContainer) {
        throw std::logic_error("UI::Tutorial::Screen: needs its image, dark panel, frames layer and elements layer");
    }
    // The scene plays freely until a tutorial takes the input.
    parts_.uiImage->setRaycastTarget(false);
}

void Screen::enable(bool isDarkPanel) {
    parts_.uiImage->setRaycastTarget(true);
    // Input and darkness are separate: without the dark panel the input is still taken, and a
    // panel left from an earlier step is hidden.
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
    // Unlike the parts checked in onCreate, the template may be missing; the caller then gets null
    // and must be ready for it.
    if (!parts_.frameTemplate) {
        Engine::Log::error("UI::Tutorial::Screen: no frame template to frame \"" + uiElement.getID() + "\" with");
        return nullptr;
    }
    auto object = Engine::instantiate(parts_.frameTemplate, parts_.frameName, parts_.uiFramesContainer->getObject());
    auto frame = object->getComponent<Frame>();
    auto* rect = Engine::UI::RectTransform::of(object);
    if (!frame || !rect) {
        Engine::Log::error("UI::Tutorial::Screen: the frame template has no Frame with a rectangle");
        // The copy already hangs in the frames layer, so it is removed before giving up.
        Engine::Object::destroy(object);
        return nullptr;
    }
    Engine::Vector2 position{0.0f, 0.0f};
    if (auto* target = uiElement.getRectTransform()) position = Ext::getGlobalPos(*target);
    rect->setSize({uiElement.getWidth(), uiElement.getHeight()});
    // The offsets shift the frame, not the element: an element at (3, 2) with offsets (0, 0.5) is
    // framed at (3, 2.5).
    Ext::setGlobalPos(*rect, {position.x + uiElement.getOffsetX(), position.y + uiElement.getOffsetY()});
    return frame.get();
}

void Screen::removeFrame(Frame& uiFrame) {
    // The whole object goes, so the pointer that addFrame returned must not be used afterwards.
    if (auto object = uiFrame.getObject()) Engine::Object::destroy(object);
}

void Screen::onPointerClick(const Engine::UI::PointerEvent& event) {
    (void)event;
    if (controllerInterface_) controllerInterface_->onClickEvent();
}

} // namespace Korvalin::Lumetria::Game::UI::Tutorial
