#include "puzzle/ui/tutorial/Window.h"

#include "engine/core/WeakCallback.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "puzzle/interfaces/tutorial/IWindowToController.h"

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
    Lesson::Window::showAnim(isSkipAnimationEvent);
}

void Window::onClosed() {
    if (controllerInterface_) controllerInterface_->onCloseEvent(tutorialLevel_);
}

} // namespace Korvalin::Lumetria::Game::UI::Tutorial
