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

// The hammer's button: a click takes the hammer up (the player then picks a cell) and turns
// the button into a cancel mark; a second click puts it down again. The coins move only
// when the hammer lands on a cell, so cancelling costs nothing.
class HintButtonHammer final : public Anim::EmergenceAndDisappearance {
public:
    // The price to pay on use (0 for a hammer from the stock) -> true when the hammer is up.
    using NormalClickEvent = std::function<bool(int cost)>;
    using CancelClickEvent = std::function<void()>;

    struct Parts {
        Engine::UI::Button* uiButton = nullptr;
        Engine::UI::Image* uiImageIcon = nullptr;
        Engine::Object* uiCancel = nullptr;
        float iconTopY = 0.0f;
        float iconMiddleY = 0.0f;
        Engine::UI::RectTransform* uiRectTransformCost = nullptr;
        Engine::UI::RectTransform* uiRectTransformCount = nullptr;
        HintCost* uiHintCost = nullptr;
        HintCount* uiHintCount = nullptr;
    };

    // A round button of the given side: the hammer's icon, the cancel cross, the price tag
    // and the count badge.
    static Engine::Template stockTemplate(std::shared_ptr<const Engine::Sprite> icon, float side);

    HintButtonHammer(Parts parts, Effect effect, Settings settings);

    void onStart() override;

    void setCost(int cost);
    void setCount(int count);
    void addCount(int count);
    int getCost() const { return cost_; }
    int getCount() const { return count_; }
    void setNormalClickEvent(NormalClickEvent callback) { normalClickEvent_ = std::move(callback); }
    void setCancelClickEvent(CancelClickEvent callback) { cancelClickEvent_ = std::move(callback); }
    void lockInput();
    void unlockInput();
    // After the hammer was used on a cell: back to normal, the count as it is.
    void resetCancel();
    bool getIsCancelState() const { return isCancelState_; }
    int getLastCost() const { return lastCost_; }
    void onClicked();

private:
    void applyState();

    Parts parts_;
    int cost_ = 0;
    int count_ = 0;
    NormalClickEvent normalClickEvent_;
    CancelClickEvent cancelClickEvent_;
    bool isCancelState_ = false;
    int lastCost_ = 0;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
