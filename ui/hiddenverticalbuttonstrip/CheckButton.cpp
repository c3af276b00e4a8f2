/*
 * Wires a toggle button to its engine button and keeps its sprite in step with isChecked_. A click
 * flips the state, swaps the sprite and then raises the event, while setIsChecked() changes the
 * state and sprite without the event.
 */
#include "ui/hiddenverticalbuttonstrip/CheckButton.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Korvalin::Lumetria::Game::UI::HiddenVerticalButtonStrip {

// The base takes isNeedToCloseStrip before parts is moved into parts_, because bases are
// initialised first.
CheckButton::CheckButton(Parts parts, Settings settings)
    : Button(parts.isNeedToCloseStrip, std::move(settings)), parts_(std::move(parts)) {}

void CheckButton::onStart() {
    initializationAnimationSystem(isSkipVisibilityEvent_);
    applySprite();
    if (!parts_.uiButton && object()) parts_.uiButton = object()->getComponent<Engine::UI::Button>().get();
    if (parts_.uiButton) {
        parts_.uiButton->addClickListener([this] {
            isChecked_ = !isChecked_;
            applySprite();
            if (!checkedEvent_) return;
            // Runs a copy, so the callback may replace checkedEvent_ while it runs.
            CheckedEvent running = checkedEvent_;
            running(*this, isChecked_);
        });
    }
}

void CheckButton::setIsChecked(bool isChecked) {
    isChecked_ = isChecked;
    applySprite();
}

void CheckButton::applySprite() {
    if (parts_.uiImage) parts_.uiImage->setSprite(isChecked_ ? parts_.uiCheckedSprite : parts_.uiUncheckedSprite);
}

} // namespace Korvalin::Lumetria::Game::UI::HiddenVerticalButtonStrip
