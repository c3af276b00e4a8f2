#include "puzzle/ui/tutorial/Element.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/WeakCallback.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/ui/tutorial/Frame.h"
#include "puzzle/ui/tutorial/Screen.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial {

Element::Element(Settings settings) : settings_(std::move(settings)) {}

void Element::onCreate() {
    if (settings_.id.empty() && object()) settings_.id = object()->getName();
    uiRectTransform_ = Engine::UI::RectTransform::of(object());
}

Element* Element::of(const Engine::Object& object) { return object.getComponent<Element>().get(); }

float Element::getWidth() const {
    if (settings_.width) return *settings_.width;
    return uiRectTransform_ ? uiRectTransform_->getSize().x * (1.0f + paddingPercent) : 0.0f;
}

float Element::getHeight() const {
    if (settings_.height) return *settings_.height;
    return uiRectTransform_ ? uiRectTransform_->getSize().y * (1.0f + paddingPercent) : 0.0f;
}

bool Element::getIsInElementsContainer() const {
    return uiRectTransform_ && uiElementsContainer_ && uiRectTransform_->getParentRect() == uiElementsContainer_;
}

void Element::setData(Screen& uiScreen, Engine::UI::RectTransform& uiElementsContainer) {
    uiRectTransform_ = Engine::UI::RectTransform::of(object());
    // Only the first time: a later tutorial of the scene may find the object still lifted.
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
    auto container = originalContainerObject_.lock();
    if (!container || container->isDestroyed()) return;
    uiRectTransform_->setParent(uiOriginalContainer_, true);
    // Back among its siblings where it was, so the drawing order is the scene's again.
    object()->setSiblingIndex(originalSiblingIndex_);
}

void Element::highlight() {
    if (!uiScreen_) {
        Engine::Log::error("UI::Tutorial::Element: \"" + settings_.id + "\" is framed before the tutorial screen is set");
        return;
    }
    if (uiFrame_) return;
    uiFrame_ = uiScreen_->addFrame(*this);
    if (!uiFrame_) return;
    uiFrame_->init();
    Screen* screen = uiScreen_;
    uiFrame_->setHideAnimEndedEvent(Engine::weakCallback(*this, [this, screen](Anim::Base& frame, const std::string&, float) {
        if (uiFrame_ == &frame) uiFrame_ = nullptr;
        screen->removeFrame(static_cast<Frame&>(frame));
    }));
    uiFrame_->showAnim(false);
}

void Element::lowlight() {
    if (uiFrame_) uiFrame_->hideAnim(false);
}

} // namespace Korvalin::Lumetria::Game::UI::Tutorial
