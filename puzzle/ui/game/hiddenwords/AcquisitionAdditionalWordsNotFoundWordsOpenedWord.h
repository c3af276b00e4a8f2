#pragma once

#include "common/LetterString.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine::UI {
class RectTransform;
class Text;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::Game {

// One hidden word of the end-of-level offer once it is revealed: the word itself, its first
// letter upper-cased, as large as its row allows.
class AcquisitionAdditionalWordsNotFoundWordsOpenedWord final : public Engine::Component {
public:
    static Engine::Template stockTemplate();

    explicit AcquisitionAdditionalWordsNotFoundWordsOpenedWord(Engine::UI::Text* uiText) : uiText_(uiText) {}

    // The row is width x height and the text's largest font size the height.
    void setWord(const Common::LetterString& word, float width, float height);

    const Common::LetterString& getWord() const { return word_; }
    Engine::UI::RectTransform& getRectTransform() const;
    Engine::UI::Text& getText() const { return *uiText_; }
    // The size the text settled on in its row.
    float getFontSize() const;

private:
    Engine::UI::Text* uiText_;
    Common::LetterString word_;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
