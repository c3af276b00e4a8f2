/*
 * Lifts a scene element into the lesson screen's container, puts it back, and frames it. setData()
 * must come first: it remembers the original parent and sibling place and supplies the screen and
 * the container. Both moves check where the element is now, so repeating one changes nothing.
 */
#include "ui/lesson/Element.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/WeakCallback.h"
#include "engine/ui/RectTransform.h"
#include "ui/lesson/Frame.h"
#include "ui/lesson/Screen.h"

namespace Korvalin::Lumetria::Game::UI::Lesson {

void Element::onCreate() {
    // An id given beforehand is kept; otherwise the object's name serves.
    if (id_.empty() && object()) id_ = object()->getName();
    uiRectTransform_ = Engine::UI::RectTransform::of(object());
}

bool Element::getIsInElementsContainer() const {
    return uiRectTransform_ && uiElementsContainer_ && uiRectTransform_->getParentRect() == uiElementsContainer_;
}

void Element::setData(Screen& uiScreen, Engine::UI::RectTransform& uiElementsContainer) {
    uiRectTransform_ = Engine::UI::RectTransform::of(object());
    // Only the first time: a later lesson of the scene may find the object still lifted.
    if (!uiOriginalContainer_ && uiRectTransform_) {
        uiOriginalContainer_ = uiRectTransform_->getParentRect();
        if (uiOriginalContainer_) originalContainerObject_ = uiOriginalContainer_->getObject();
        originalSiblingIndex_ = object()->getSiblingIndex();
    }
    uiScreen_ = &uiScreen;
    uiElementsContainer_ = &uiElementsContainer;
}

void Element::toElementsContainer() {
    if (!uiRectTransform_ || !uiElementsContainer_ || getIsInElementsContainer()) return;
    uiRectTransform_->setParent(uiElementsContainer_, true);
}

void Element::toOriginalContainer() {
    if (!uiRectTransform_ || !uiOriginalContainer_ || !getIsInElementsContainer()) return;
    // The weak pointer tells whether the original parent still exists, as the plain
    // uiOriginalContainer_ cannot. If it has gone, the element stays where it is.
    auto container = originalContainerObject_.lock();
    if (!container || container->isDestroyed()) return;
    uiRectTransform_->setParent(uiOriginalContainer_, true);
    // Back among its siblings where it was, so the drawing order is the scene's again.
    object()->setSiblingIndex(originalSiblingIndex_);
}

void Element::highlight() {
    if (!uiScreen_) {
        Engine::Log::error("UI::Lesson::Element: \"" + id_ + "\" is framed before the lesson screen is set");
        return;
    }
    // One frame at a time: a repeated call keeps the present one.
    if (uiFrame_) return;
    uiFrame_ = uiScreen_->addFrame(*this);
    if (!uiFrame_) return;
    uiFrame_->init();
    Screen* screen = uiScreen_;
    uiFrame_->setHideAnimEndedEvent(Engine::weakCallback(*this, [this, screen](Anim::Base& frame, const std::string&, float) {
        // Cleared only if it is still this frame, so a newer one would not be forgotten.
        if (uiFrame_ == &frame) uiFrame_ = nullptr;
        screen->removeFrame(static_cast<Frame&>(frame));
    }));
    uiFrame_->showAnim(false);
}

// Only starts the hide. uiFrame_ stays set until the ended event, which clears it and removes the
// frame from the screen.
void Element::lowlight() {
    if (uiFrame_) uiFrame_->hideAnim(false);
}

} // namespace Korvalin::Lumetria::Game::UI::Lesson
