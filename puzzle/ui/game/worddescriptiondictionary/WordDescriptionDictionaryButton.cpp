/*
 * Connects an engine button to a single replaceable callback on top of the appear and disappear
 * animation. The click subscription is made in onStart, so no click is forwarded before that;
 * locking changes only the engine button.
 */
#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryButton.h"

#include "engine/ui/Button.h"

namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary {

WordDescriptionDictionaryButton::WordDescriptionDictionaryButton(Engine::UI::Button* uiButton, Effect effect,
                                                                 Settings settings)
    : EmergenceAndDisappearance(std::move(effect), std::move(settings)), uiButton_(uiButton) {}

void WordDescriptionDictionaryButton::onStart() {
    // The base start runs first; without an engine button nothing is subscribed.
    EmergenceAndDisappearance::onStart();
    if (uiButton_) uiButton_->getClickEvent().subscribe(*this, [this] { onClicked(); });
}

void WordDescriptionDictionaryButton::lockInput() {
    if (uiButton_) uiButton_->setInteractable(false);
}

void WordDescriptionDictionaryButton::unlockInput() {
    if (uiButton_) uiButton_->setInteractable(true);
}

// Does not look at the lock: a direct call still reaches the callback, and an unset callback is
// skipped.
void WordDescriptionDictionaryButton::onClicked() {
    if (clickedEvent_) clickedEvent_();
}

} // namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary
