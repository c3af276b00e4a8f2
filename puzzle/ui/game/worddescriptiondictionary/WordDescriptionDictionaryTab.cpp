#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryTab.h"

#include "engine/ui/Button.h"

namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary {

void WordDescriptionDictionaryTab::setIsActive(bool isActive) {
    showLook(isActive);
    if (parts_.uiButton) parts_.uiButton->setInteractable(!isActive);
}

void WordDescriptionDictionaryTab::onClicked() {
    // The active tab has no click handler: a tap on it (locked or not) changes nothing.
    if (getIsActive()) return;
    TabButton::onClicked();
}

} // namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary
