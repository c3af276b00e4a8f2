/*
 * Shows a lesson's text with a button caption and reports to the controller when the window has
 * closed. showAnim remembers the lesson, sets both texts, fits the height and only then plays the
 * show; onClosed hands the remembered lesson back. One window serves several lessons, so a later
 * showAnim replaces the one to be reported.
 */
#include "puzzle/ui/tutorial/Window.h"

#include "engine/core/WeakCallback.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "puzzle/interfaces/tutorial/IWindowToController.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Korvalin::Lumetria::Game::UI::Tutorial {

Window::Window(Parts parts, Settings settings) : Lesson::Window(parts.uiTextDescription, std::move(settings)), parts_(parts) {}

void Window::onCreate() {
    Lesson::Window::onCreate();
    if (!parts_.uiButton || !parts_.uiButtonText) {
        throw std::logic_error("UI::Tutorial::Window: needs its text, its button and the button's caption");
    }
    initializationAnimationSystem(true);
    parts_.uiButtonText->setText(defaultButtonCaption);
}

void Window::onStart() {
    Lesson::Window::onStart();
    parts_.uiButton->addClickListener(Engine::weakCallback(*this, [this] { onButtonClicked(); }));
}

void Window::showAnim(Levels::LevelBase* tutorialLevel, const std::string& descriptionText, const std::string& buttonText,
                      bool isSkipAnimationEvent) {
    tutorialLevel_ = tutorialLevel;
    setDescription(descriptionText);
    parts_.uiButtonText->setText(buttonText);
    fitToText();
    Lesson::Window::showAnim(isSkipAnimationEvent);
}

void Window::fitToText() {
    auto* rect = Engine::UI::RectTransform::of(object());
    auto* textRect = Engine::UI::RectTransform::of(parts_.uiTextDescription->object());
    auto* buttonRect = Engine::UI::RectTransform::of(parts_.uiButton->object());
    // Without a margin the window keeps the size the scene gave it.
    if (parts_.fitMargin <= 0.0f || !rect || !textRect) return;
    // The limit is for the text alone, so both margins come off: a maximum of 300 with a margin of
    // 20 leaves 260.
    const float heightLimit = parts_.fitMaxHeight > 0.0f ? parts_.fitMaxHeight - 2.0f * parts_.fitMargin
                                                         : std::numeric_limits<float>::infinity();
    const float textHeight = parts_.uiTextDescription->getPreferredValues(textRect->getSize().x, heightLimit).y;
    textRect->setSize({textRect->getSize().x, textHeight});
    // With a margin of 20, a text 180 high beside a button of 60 gives 180 + 40 = 220; a text of
    // 30 gives 60 + 40 = 100.
    const float height = std::max(textHeight, buttonRect ? buttonRect->getSize().y : 0.0f);
    rect->setSize({rect->getSize().x, height + 2.0f * parts_.fitMargin});
}

void Window::onClosed() {
    // After unsetTutorialLevel the close is still reported, with null for the lesson.
    if (controllerInterface_) controllerInterface_->onCloseEvent(tutorialLevel_);
}

} // namespace Korvalin::Lumetria::Game::UI::Tutorial
