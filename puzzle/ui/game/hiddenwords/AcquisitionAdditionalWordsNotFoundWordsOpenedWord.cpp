/*
 * Shows a revealed word as a single line of self-sizing text. setWord() sets the room and the size
 * limit, and the table later reads back the font size to bring its words to a common one.
 */
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsNotFoundWordsOpenedWord.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ToolkitBuilder.h"

namespace Korvalin::Lumetria::Game::UI::Game {

using Engine::UI::RectTransform;

Engine::Template AcquisitionAdditionalWordsNotFoundWordsOpenedWord::stockTemplate() {
    return [](const std::shared_ptr<Engine::Object>& root) {
        root->addComponent<RectTransform>();
        auto& textRect = ToolkitBuilder::stretched("Text", root);
        auto& text = ToolkitBuilder::text(textRect, ToolkitBuilder::textColor);
        text.setHorizontalAlignment(Engine::TextLayout::HorizontalAlignment::left);
        // Without wrapping, a word too long for its row gets a smaller font instead of a second
        // line.
        text.setIsWordWrapping(false);
        text.setIsAutoSizing(true);
        text.setRaycastTarget(false);
        root->addComponent<AcquisitionAdditionalWordsNotFoundWordsOpenedWord>(&text);
    };
}

RectTransform& AcquisitionAdditionalWordsNotFoundWordsOpenedWord::getRectTransform() const { return *RectTransform::of(object()); }

// Only the displayed text is recased; getWord() returns the word as it was given.
void AcquisitionAdditionalWordsNotFoundWordsOpenedWord::setWord(const Common::LetterString& word, float width, float height) {
    word_ = word;
    getRectTransform().setSizeDelta({width, height});
    uiText_->setFontSizeMax(height);
    uiText_->setText(word.toOnlyFirstLetterIsUpper().toString());
}

// Depends on the layout being up to date, so the table forces a rebuild of the row before asking.
float AcquisitionAdditionalWordsNotFoundWordsOpenedWord::getFontSize() const { return uiText_->getFontSize(); }

} // namespace Korvalin::Lumetria::Game::UI::Game
