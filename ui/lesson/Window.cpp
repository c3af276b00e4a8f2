/*
 * Closes a lesson window in two steps: the button starts the hide animation, and the animation's
 * end event calls onClosed, where the derived window reacts.
 */
#include "ui/lesson/Window.h"

#include "engine/ui/Text.h"

#include <stdexcept>

namespace Korvalin::Lumetria::Game::UI::Lesson {

Window::Window(Engine::UI::Text* uiTextDescription, Settings settings)
    : Anim::Window(std::move(settings)), uiTextDescription_(uiTextDescription) {}

void Window::onCreate() {
    Anim::Window::onCreate();
    if (!uiTextDescription_) throw std::logic_error("UI::Lesson::Window: needs its text");
}

void Window::onButtonClicked() {
    if (checkHideAnimPossibility()) hideAnim(false);
}

void Window::setDescription(const std::string& text) { uiTextDescription_->setText(text); }

void Window::onAnimEndedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) {
    Anim::Window::onAnimEndedEvent(animName, requiredTime, isStartingEvent);
    // Either name marks the end of a hide. Starting events are skipped, so a window created hidden
    // does not report a close.
    if (isStartingEvent || (animName != "Hide" && animName != "Hidden")) return;
    onClosed();
}

} // namespace Korvalin::Lumetria::Game::UI::Lesson
