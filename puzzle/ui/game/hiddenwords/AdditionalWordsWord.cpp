/*
 * Builds a list entry whose word is drawn by a child text, and keeps both the word as given and a
 * pointer to that text. The text comes through the constructor or is looked up in onCreate. Sizing
 * runs from the laid-out height of the text's box through updateFontSize into setMaxFontSize.
 */
#include "puzzle/ui/game/hiddenwords/AdditionalWordsWord.h"

#include "data/Constants.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/Style.h"

namespace Korvalin::Lumetria::Game::UI::Game {

Engine::Template AdditionalWordsWord::stockTemplate() {
    return [](const std::shared_ptr<Engine::Object>& root) {
        root->addComponent<Engine::UI::RectTransform>();
        auto textObject = Engine::UI::RectTransform::createObject("Text", root);
        auto& textRect = *Engine::UI::RectTransform::of(textObject);
        textRect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        textRect.setSizeDelta({0.0f, 0.0f});
        auto text = textObject->addComponent<Engine::UI::Text>();
        text->setRaycastTarget(false);
        text->setColor({0.12f, 0.12f, 0.16f, 1.0f});
        // Centred in its column: a single word stands in the window's middle.
        text->setHorizontalAlignment(Engine::TextLayout::HorizontalAlignment::center);
        text->setVerticalAlignment(Engine::TextLayout::VerticalAlignment::middle);
        text->setIsWordWrapping(false);
        text->setIsAutoSizing(true);
        // Shrinks to fit, never below what reads.
        text->setFontSizeMin(Style::minBodyTextSize);
        root->addComponent<AdditionalWordsWord>(text.get());
    };
}

void AdditionalWordsWord::onCreate() {
    if (!uiText_ && object()) {
        // The name has to match the child made in stockTemplate.
        if (auto child = object()->findChild("Text")) uiText_ = child->getComponent<Engine::UI::Text>().get();
    }
}

// The stored word keeps the casing it came with; just the shown text is capitalised. Without a
// text the word is still stored.
void AdditionalWordsWord::setWord(const Common::LetterString& word) {
    word_ = word;
    if (uiText_) uiText_->setText(word.toOnlyFirstLetterIsUpper().toString());
}

void AdditionalWordsWord::updateFontSize() {
    if (!uiText_) return;
    auto* rect = Engine::UI::RectTransform::of(uiText_->getObject());
    if (!rect) return;
    // The height is read after a rebuild, as it could otherwise belong to an earlier layout. The
    // result depends on the box, not on the word's length.
    Engine::UI::LayoutRebuilder::forceRebuildLayoutImmediate(*rect);
    setMaxFontSize(rect->getRect().height / Constants::fontSizeFactor);
}

float AdditionalWordsWord::getFontSize() const { return uiText_ ? uiText_->getFontSize() : 0.0f; }

void AdditionalWordsWord::setMaxFontSize(float size) {
    if (!uiText_) return;
    uiText_->setFontSizeMax(size);
    uiText_->setFontSize(size);
}

} // namespace Korvalin::Lumetria::Game::UI::Game
