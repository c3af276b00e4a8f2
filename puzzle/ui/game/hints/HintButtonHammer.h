#pragma once

#include "puzzle/ui/game/hints/HintStockButton.h"

#include <functional>
#include <memory>

namespace Korvalin::Lumetria::Game::UI::Game {

// The hammer's button: a click takes the hammer up (the player then picks a cell) and turns
// the button into a cancel mark; a second click puts it down again. The coins move only
// when the hammer lands on a cell, so cancelling costs nothing.
class HintButtonHammer final : public HintStockButton {
public:
    // The price to pay on use (0 for a hammer from the stock) -> true when the hammer is up.
    using NormalClickEvent = std::function<bool(int cost)>;
    using CancelClickEvent = std::function<void()>;

    // A round button of the given side: the hammer's icon, the cancel cross, the price tag
    // and the count badge.
    static Engine::Template stockTemplate(std::shared_ptr<const Engine::Sprite> icon, float side);

    HintButtonHammer(Engine::UI::Button* uiButton, StockParts stock, Engine::Object* uiCancel, Effect effect,
                     Settings settings)
        : HintStockButton(uiButton, stock, std::move(effect), std::move(settings)), uiCancel_(uiCancel) {}

    void setNormalClickEvent(NormalClickEvent callback) { normalClickEvent_ = std::move(callback); }
    void setCancelClickEvent(CancelClickEvent callback) { cancelClickEvent_ = std::move(callback); }
    // After the hammer was used on a cell: back to normal, the count as it is.
    void resetCancel();
    bool getIsCancelState() const { return isCancelState_; }
    int getLastCost() const { return lastCost_; }
    void onClicked() override;

protected:
    void applyState() override;

private:
    Engine::Object* uiCancel_;
    NormalClickEvent normalClickEvent_;
    CancelClickEvent cancelClickEvent_;
    bool isCancelState_ = false;
    int lastCost_ = 0;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
