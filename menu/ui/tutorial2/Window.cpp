/*
 * Shows a lesson's sentence in a window that grows with it, and passes its close on to the
 * controller. onCreate notes the built height, init wires the OK button, and fitTo then sizes the
 * window for each text.
 */
#include "menu/ui/tutorial2/Window.h"

#include "data/utils/ScreenUtils.h"
#include "engine/core/WeakCallback.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/interfaces/tutorial2/IWindowToController.h"
#include "ui/UniversalButton.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Korvalin::Lumetria::Game::UI::Tutorial2 {

Window::Window(Parts parts, Settings settings) : Lesson::Window(parts.uiTextDescription, std::move(settings)), parts_(parts) {}

void Window::onCreate() {
    Lesson::Window::onCreate();
    if (!parts_.uiButtonOk) throw std::logic_error("UI::Tutorial2::Window: needs its OK button");
    // Taken before any text has stretched the window; read later, it could be a grown height and
    // the window would not shrink back.
    if (const auto* rect = Engine::UI::RectTransform::of(object())) builtHeight_ = rect->getSize().y;
}

void Window::init() {
    initializationAnimationSystem(true);
    parts_.uiTextDescription->setFontSizeMax(static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().y));
    // Set anew, not added: a second init leaves one listener.
    parts_.uiButtonOk->unsetClickedEvent();
    parts_.uiButtonOk->setClickedEvent(Engine::weakCallback(*this, [this](UniversalButton&) { onButtonClicked(); }));
}

void Window::showAnim(const std::string& description, bool isSkipAnimationEvent) {
    // Fitting comes first, so the window appears at its final height. A caller that has already
    // fitted the same text to place the window gets the same height again.
    fitTo(description);
    Lesson::Window::showAnim(isSkipAnimationEvent);
}

void Window::fitTo(const std::string& description) {
    setDescription(description);
    auto* rect = Engine::UI::RectTransform::of(object());
    auto* textRect = Engine::UI::RectTransform::of(parts_.uiTextDescription->object());
    if (!rect || !textRect) return;
    // The text stretches with the window: what lies around it stays.
    const float around = rect->getSize().y - textRect->getSize().y;
    // The width is fixed and the height unlimited, so the answer is the full height of the wrapped
    // text.
    const float textHeight =
        parts_.uiTextDescription->getPreferredValues(textRect->getSize().x, std::numeric_limits<float>::infinity()).y;
    // A window of 400 with a text of 300 has 100 around it: a text needing 500 makes it 600, and
    // one needing 200 would give 300 but stays at a built height of 400.
    rect->setSize({rect->getSize().x, std::max(builtHeight_, around + textHeight)});
}

void Window::onAnimStartedEvent(const std::string& animName, float requiredTime, bool isStartingEvent) {
    Lesson::Window::onAnimStartedEvent(animName, requiredTime, isStartingEvent);
    if (!isStartingEvent && (animName == "Show" || animName == "Shown")) parts_.uiButtonOk->init();
}

void Window::onClosed() {
    if (controllerInterface_) controllerInterface_->onCloseEvent();
}

} // namespace Korvalin::Lumetria::Game::UI::Tutorial2
