#pragma once

#include "puzzle/ui/game/hints/HintButtonBase.h"

namespace Engine::UI {
class RectTransform;
}

namespace Korvalin::Lumetria::Game::UI::Game {

class HintBadge;

// A hint button with a stock: it shows the hints owned on its count badge, or the coin price
// on its price tag when there are none, the icon raised above the tag. It spends nothing
// itself: its owner decides on a click whether the hint was used.
class HintStockButton : public HintButtonBase {
public:
    struct StockParts {
        Engine::UI::Image* uiImageIcon = nullptr;
        float iconTopY = 0.0f;
        float iconMiddleY = 0.0f;
        Engine::UI::RectTransform* uiRectTransformCost = nullptr;
        Engine::UI::RectTransform* uiRectTransformCount = nullptr;
        HintBadge* uiHintCost = nullptr;
        HintBadge* uiHintCount = nullptr;
    };

    void onStart() override;

    void setCost(int cost);
    void setCount(int count);
    void addCount(int count);
    int getCost() const { return cost_; }
    int getCount() const { return count_; }

protected:
    // The price tag and the count badge of a button of the given side, over its icon.
    static StockParts buildStock(const std::shared_ptr<Engine::Object>& root, Engine::UI::Image* uiImageIcon, float side);

    HintStockButton(Engine::UI::Button* uiButton, StockParts stock, Effect effect, Settings settings)
        : HintButtonBase(uiButton, std::move(effect), std::move(settings)), stock_(stock) {}

    const StockParts& getStockParts() const { return stock_; }
    // What a click pays: nothing while a hint is in stock.
    int getPrice() const { return count_ <= 0 ? cost_ : 0; }
    void takeFromStock() {
        if (count_ > 0) --count_;
    }
    void returnToStock() { ++count_; }
    void setBadgesEnabled(bool isEnabled);

    // Shows what the button now holds; a kind with states of its own adds them here.
    virtual void applyState() { showStock(); }
    void showStock();
    void hideStock();

private:
    StockParts stock_;
    int cost_ = 0;
    int count_ = 0;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
