#pragma once

#include "engine/ui/Behaviour.h"

namespace Engine::UI {

// An alpha for an element and everything under it, and two switches for the subtree: whether
// its graphics take the pointer (off lets the pointer through to what lies beneath) and
// whether its buttons react.
class CanvasGroup final : public Behaviour {
public:
    float getAlpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = alpha; }
    bool getBlocksRaycasts() const { return isBlockingRaycasts_; }
    void setBlocksRaycasts(bool isBlocking) { isBlockingRaycasts_ = isBlocking; }
    bool getInteractable() const { return isInteractable_; }
    void setInteractable(bool isInteractable) { isInteractable_ = isInteractable; }

    // The product of the enabled groups' alphas from object up to the root.
    static float alphaAt(const Object* object);
    // False when an enabled group at or above object is not interactable.
    static bool isInteractableAt(const Object* object);

protected:
    void onAwake() override;
    void onRemove() override;

private:
    float alpha_ = 1.0f;
    bool isBlockingRaycasts_ = true;
    bool isInteractable_ = true;
};

} // namespace Engine::UI
