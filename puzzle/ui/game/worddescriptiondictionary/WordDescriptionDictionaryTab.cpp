#include "puzzle/ui/game/worddescriptiondictionary/WordDescriptionDictionaryTab.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary {

void WordDescriptionDictionaryTab::onStart() {
    if (parts_.uiButton) parts_.uiButton->getClickEvent().subscribe(*this, [this] { onClicked(); });
}

void WordDescriptionDictionaryTab::setText(const std::string& text) {
    if (parts_.uiText) parts_.uiText->setText(text);
}

void WordDescriptionDictionaryTab::setMaxFontSize(float size) {
    if (parts_.uiText) parts_.uiText->setFontSizeMax(size);
}

void WordDescriptionDictionaryTab::setIsActive(bool isActive) {
    isActive_ = isActive;
    if (parts_.uiButton) parts_.uiButton->setInteractable(!isActive);
    if (parts_.uiImageActive) parts_.uiImageActive->object()->setActive(isActive);
    if (parts_.uiImageInactive) parts_.uiImageInactive->object()->setActive(!isActive);
}

void WordDescriptionDictionaryTab::onClicked() {
    // The active tab has no click handler: a tap on it (locked or not) changes nothing.
    if (isActive_ || !clickEvent_) return;
    clickEvent_();
}

} // namespace Korvalin::Lumetria::Game::UI::Game::WordDescriptionDictionary
