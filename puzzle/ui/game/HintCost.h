#pragma once

#include "engine/core/Component.h"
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

// The coin price tag of a hint button with no hints in stock.
class HintCost final : public Engine::Component {
public:
    static constexpr float fontHeightFactor = 0.5f;
    static constexpr float textXPercent = -5.0f;

    struct Parts {
        Engine::UI::RectTransform* uiRectTransformPriceTagWithoutShadow = nullptr;
        Engine::UI::Image* uiImageBackground = nullptr;
        Engine::UI::Text* uiText = nullptr;
        std::shared_ptr<const Engine::Sprite> spriteEnabledBackground;
        std::shared_ptr<const Engine::Sprite> spriteDisabledBackground;
    };

    // The price tag under the bottom edge of a hint button of the given side.
    static Engine::Template stockTemplate(float buttonSide);

    explicit HintCost(Parts parts) : parts_(std::move(parts)) {}

    // Fits the text to the tag: half its height, nudged left off the coin.
    void layOut();
    void setCost(int cost);
    void enable();
    void disable();
    bool getIsEnabled() const { return isEnabled_; }

private:
    Parts parts_;
    bool isEnabled_ = true;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
