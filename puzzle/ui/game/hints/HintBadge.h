#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

#include <memory>

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class Image;
class RectTransform;
class Text;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::Game {

// A number on a coloured plate at the edge of a hint button: the coin price tag of a button
// with no hints in stock, or the badge with the number of hints owned.
class HintBadge final : public Engine::Component {
public:
    // Where the badge sits on its button and how its number is laid out.
    struct Style {
        // The child object that carries the plate and the text; none: the badge's own object.
        const char* plateName = nullptr;
        Engine::Vector2 anchor;
        // Of the button's side.
        Engine::Vector2 sizeFactor;
        Engine::Color color;
        // The plate's sprite; none: a plain fill.
        const char* sprite = nullptr;
        Engine::Vector2 textAnchorMin;
        Engine::Vector2 textAnchorMax;
        // The font's height and the text's horizontal offset follow the plate's box, or else
        // the text's own.
        bool isSizedByPlate = false;
        float fontHeightFactor = 1.0f;
        float textXPercent = 0.0f;
    };

    // Under the bottom edge, the text nudged left off the coin.
    static const Style costStyle;
    // On the top right corner.
    static const Style countStyle;

    struct Parts {
        // The box whose height sizes the font and whose width the text's offset.
        Engine::UI::RectTransform* uiRectTransformSize = nullptr;
        Engine::UI::Image* uiImageBackground = nullptr;
        Engine::UI::Text* uiText = nullptr;
        std::shared_ptr<const Engine::Sprite> spriteEnabledBackground;
        std::shared_ptr<const Engine::Sprite> spriteDisabledBackground;
    };

    // A badge of the given style on a hint button of the given side.
    static Engine::Template stockTemplate(const Style& style, float buttonSide);

    HintBadge(Parts parts, const Style& style) : parts_(std::move(parts)), style_(style) {}

    // Fits the number to its box.
    void layOut();
    // The number as plain decimal text.
    void setNumber(int number);
    void enable();
    void disable();
    bool getIsEnabled() const { return isEnabled_; }

private:
    void setIsEnabled(bool isEnabled);

    Parts parts_;
    Style style_;
    bool isEnabled_ = true;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
