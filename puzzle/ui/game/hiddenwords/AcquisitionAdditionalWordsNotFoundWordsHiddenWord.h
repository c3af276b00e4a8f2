#pragma once

#include "common/LetterString.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <memory>
#include <vector>

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class RectTransform;
}

namespace Korvalin::Lumetria::Game::UI::Game {

// One unfound word of the end-of-level offer before it is bought: a row of empty circles, one
// per letter, so the player sees how long the word is but not what it says.
class AcquisitionAdditionalWordsNotFoundWordsHiddenWord final : public Engine::Component {
public:
    static constexpr Engine::Color circleColor{0.898f, 0.5843f, 0.1725f, 1.0f};

    // A row with its circle made from the given picture.
    static Engine::Template stockTemplate(std::shared_ptr<const Engine::Sprite> circleSprite);

    explicit AcquisitionAdditionalWordsNotFoundWordsHiddenWord(Engine::Template uiLetterTemplate)
        : uiLetterTemplate_(std::move(uiLetterTemplate)) {}

    // The row is width x height; the k-th circle a square of the height at x = k x height.
    void setWord(const Common::LetterString& word, float width, float height);

    const Common::LetterString& getWord() const { return word_; }
    Engine::UI::RectTransform& getRectTransform() const;
    const std::vector<Engine::UI::RectTransform*>& getUILetters() const { return uiLetters_; }

private:
    Engine::Template uiLetterTemplate_;
    Common::LetterString word_;
    std::vector<Engine::UI::RectTransform*> uiLetters_;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
