#include "engine/ui/Button.h"

#include "engine/core/Guard.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace Engine::UI {

Button::Token Button::addClickListener(Listener listener) {
    Token token = nextToken_++;
    listeners_.push_back({token, std::move(listener)});
    return token;
}

void Button::removeClickListener(Token token) {
    std::erase_if(listeners_, [token](const Entry& e) { return e.token == token; });
}

void Button::removeAllClickListeners() { listeners_.clear(); }

bool Button::isInteractable() const {
    return isInteractable_ && isActiveAndEnabled() && CanvasGroup::isInteractableAt(object());
}

void Button::click() {
    // A listener may add or remove listeners: the ones present at the click are called.
    auto snapshot = listeners_;
    for (auto& entry : snapshot) {
        guarded("a button click listener", [&] { entry.listener(); });
    }
}

void Button::onPointerClick(const PointerEvent&) {
    if (isInteractable()) click();
}

} // namespace Engine::UI
