#pragma once

#include "common/LetterString.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Engine::UI {
class Text;
}

namespace Korvalin::Lumetria::Game::UI::Game {

// One found hidden word in the window's list, written with its first letter upper-cased.
class AdditionalWordsWord final : public Engine::Component {
public:
    explicit AdditionalWordsWord(Engine::UI::Text* uiText = nullptr) : uiText_(uiText) {}

    // An entry object: a rectangle with its text shrinking to fit.
    static Engine::Template stockTemplate();

    void onCreate() override;
    void setWord(const Common::LetterString& word);
    const Common::LetterString& getWord() const { return word_; }
    // The largest font that fits the text's height.
    void updateFontSize();
    float getFontSize() const;
    void setMaxFontSize(float size);
    Engine::UI::Text* getText() const { return uiText_; }

private:
    Engine::UI::Text* uiText_;
    Common::LetterString word_;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
