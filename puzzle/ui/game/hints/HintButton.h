#pragma once

#include "puzzle/ui/game/hints/HintStockButton.h"

#include <functional>
#include <memory>

namespace Korvalin::Lumetria::Game::UI::Game {

// A hint button with a stock that asks its owner on a click whether the hint was used, and
// can be greyed out and locked.
class HintButton final : public HintStockButton {
public:
    // The price to pay (0 for a hint from the stock) -> true when the hint was used.
    using ClickedEvent = std::function<bool(int cost)>;

    struct Parts {
        Engine::UI::Image* uiImageBackground = nullptr;
        std::shared_ptr<const Engine::Sprite> spriteEnabledBackground;
        std::shared_ptr<const Engine::Sprite> spriteDisabledBackground;
        std::shared_ptr<const Engine::Sprite> spriteEnabledIcon;
        std::shared_ptr<const Engine::Sprite> spriteDisabledIcon;
    };

    // A round button of the given side with the icon, a price tag below and a count badge
    // at its top right corner.
    static Engine::Template stockTemplate(std::shared_ptr<const Engine::Sprite> icon, float side);

    HintButton(Engine::UI::Button* uiButton, StockParts stock, Parts parts, Effect effect, Settings settings)
        : HintStockButton(uiButton, stock, std::move(effect), std::move(settings)), parts_(std::move(parts)) {}

    void onStart() override;

    void setClickedEvent(ClickedEvent callback) { clickedEvent_ = std::move(callback); }
    void enable();
    void disable();
    bool getIsEnabled() const { return isEnabled_; }
    void onClicked() override;

private:
    void setIsEnabled(bool isEnabled);

    Parts parts_;
    ClickedEvent clickedEvent_;
    bool isEnabled_ = true;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
