#pragma once

#include "engine/core/Object.h"
#include "ui/anim/EmergenceAndDisappearance.h"

#include <functional>
#include <memory>

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class Button;
class Image;
class RectTransform;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::Game {

class HintCost;
class HintCount;

// A hint button with a stock: it shows the hints owned, or the coin price when there are
// none, and asks its owner on a click whether the hint was used. It spends nothing itself.
class HintButton final : public Anim::EmergenceAndDisappearance {
public:
    // The price to pay (0 for a hint from the stock) -> true when the hint was used.
    using ClickedEvent = std::function<bool(int cost)>;

    struct Parts {
        Engine::UI::Button* uiButton = nullptr;
        Engine::UI::Image* uiImageBackground = nullptr;
        Engine::UI::Image* uiImageIcon = nullptr;
        float iconTopY = 0.0f;
        float iconMiddleY = 0.0f;
        Engine::UI::RectTransform* uiRectTransformCost = nullptr;
        Engine::UI::RectTransform* uiRectTransformCount = nullptr;
        HintCost* uiHintCost = nullptr;
        HintCount* uiHintCount = nullptr;
        std::shared_ptr<const Engine::Sprite> spriteEnabledBackground;
        std::shared_ptr<const Engine::Sprite> spriteDisabledBackground;
        std::shared_ptr<const Engine::Sprite> spriteEnabledIcon;
        std::shared_ptr<const Engine::Sprite> spriteDisabledIcon;
    };

    // A round button of the given side with the icon, a price tag below and a count badge
    // at its top right corner.
    static Engine::Template stockTemplate(std::shared_ptr<const Engine::Sprite> icon, float side);

    HintButton(Parts parts, Effect effect, Settings settings);

    void onStart() override;

    void setCost(int cost);
    void setCount(int count);
    void addCount(int count);
    int getCost() const { return cost_; }
    int getCount() const { return count_; }
    void setClickedEvent(ClickedEvent callback) { clickedEvent_ = std::move(callback); }
    void lockInput();
    void unlockInput();
    void enable();
    void disable();
    bool getIsEnabled() const { return isEnabled_; }
    // What a click does: the toolkit button calls it.
    void onClicked();

private:
    void applyState();

    Parts parts_;
    int cost_ = 0;
    int count_ = 0;
    ClickedEvent clickedEvent_;
    bool isEnabled_ = true;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
