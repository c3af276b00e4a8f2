/*
 * Builds the row of circles that stands in for an unfound word. The template nests a circle
 * template inside the row component, and setWord() later creates one circle from it for each
 * letter.
 */
#include "puzzle/ui/game/hiddenwords/AcquisitionAdditionalWordsNotFoundWordsHiddenWord.h"

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Korvalin::Lumetria::Game::UI::Game {

using Engine::UI::RectTransform;

Engine::Template AcquisitionAdditionalWordsNotFoundWordsHiddenWord::stockTemplate(std::shared_ptr<const Engine::Sprite> circleSprite) {
    Engine::Template letter = [circleSprite](const std::shared_ptr<Engine::Object>& root) {
        root->addComponent<RectTransform>();
        auto image = root->addComponent<Engine::UI::Image>();
        image->setSprite(circleSprite);
        image->setColor(circleColor);
        image->setRaycastTarget(false);
    };
    return [letter](const std::shared_ptr<Engine::Object>& root) {
        root->addComponent<RectTransform>();
        root->addComponent<AcquisitionAdditionalWordsNotFoundWordsHiddenWord>(letter);
    };
}

RectTransform& AcquisitionAdditionalWordsNotFoundWordsHiddenWord::getRectTransform() const { return *RectTransform::of(object()); }

// Circles are laid from the left edge without a check against the width: five letters at height 20
// sit at x = 0, 20, 40, 60 and 80 and fill 100. The table therefore lowers the row height
// beforehand until its longest word fits the column.
void AcquisitionAdditionalWordsNotFoundWordsHiddenWord::setWord(const Common::LetterString& word, float width, float height) {
    word_ = word;
    auto& rect = getRectTransform();
    rect.setSizeDelta({width, height});
    uiLetters_.clear();
    for (int k = 0; k < word.getLettersCount(); ++k) {
        auto circle = Engine::instantiate(uiLetterTemplate_, "Letter" + std::to_string(k), getObject());
        auto& circleRect = *RectTransform::of(circle);
        // Anchor and pivot in the bottom left corner make the position below an offset from the
        // row's own corner.
        circleRect.setAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        circleRect.setPivot({0.0f, 0.0f});
        circleRect.setSizeDelta({height, height});
        circleRect.setAnchoredPosition({static_cast<float>(k) * height, 0.0f});
        uiLetters_.push_back(&circleRect);
    }
}

} // namespace Korvalin::Lumetria::Game::UI::Game
