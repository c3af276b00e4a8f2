#pragma once

#include "engine/ui/Graphic.h"
#include "engine/resources/Sprite.h"

#include <memory>

namespace Engine::UI {

// A sprite (or a plain fill without one) stretched over its rectangle, optionally letterboxed
// to the sprite's aspect, and cut from the left by a horizontal fill amount (progress fills).
class Image final : public Graphic {
public:
    const std::shared_ptr<const Engine::Sprite>& getSprite() const { return sprite_; }
    void setSprite(std::shared_ptr<const Engine::Sprite> sprite);
    bool getPreserveAspect() const { return isPreservingAspect_; }
    void setPreserveAspect(bool isPreserving) { isPreservingAspect_ = isPreserving; }
    // 0 to 1 of the width, from the left edge.
    float getFillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);

    // The part of the rectangle (local space) the sprite covers after aspect and fill.
    Rect getDrawRect() const;

    float getPreferredSize(RectTransform::Axis axis) const override;

private:
    std::shared_ptr<const Engine::Sprite> sprite_;
    bool isPreservingAspect_ = false;
    float fillAmount_ = 1.0f;
};

} // namespace Engine::UI
