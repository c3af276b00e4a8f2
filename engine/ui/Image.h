#pragma once

#include "engine/ui/Graphic.h"
#include "engine/resources/Sprite.h"

#include <array>
#include <memory>

namespace Engine::UI {

// A sprite (or a plain fill without one) stretched over its rectangle, optionally letterboxed
// to the sprite's aspect, and cut from the left by a horizontal fill amount (progress fills).
// A sliced sprite keeps its edges at their size while its middle stretches (nine-slice).
class Image final : public Graphic {
public:
    // Widths of the sprite's edge slices, in its pixels; all zero draws it whole.
    struct Border {
        float left = 0.0f;
        float bottom = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        constexpr bool operator==(const Border&) const = default;
    };
    // One part of a sliced sprite: where it draws (local space) and its texture part (v down).
    struct Slice {
        Rect rect;
        float u0 = 0.0f;
        float v0 = 0.0f;
        float u1 = 1.0f;
        float v1 = 1.0f;
    };
    struct Slices {
        std::array<Slice, 9> parts;
        int count = 0;
    };

    const std::shared_ptr<const Engine::Sprite>& getSprite() const { return sprite_; }
    void setSprite(std::shared_ptr<const Engine::Sprite> sprite);
    bool getPreserveAspect() const { return isPreservingAspect_; }
    void setPreserveAspect(bool isPreserving) { isPreservingAspect_ = isPreserving; }
    // 0 to 1 of the width, from the left edge.
    float getFillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);
    const Border& getBorder() const { return border_; }
    // A sprite sliced along one axis only scales its slices with the other axis, so a pill
    // keeps round ends at any height; slices longer than the rectangle shrink to fit it.
    void setBorder(Border border) { border_ = border; }
    bool isSliced() const;

    // The part of the rectangle (local space) the sprite covers after aspect and fill.
    Rect getDrawRect() const;
    // The parts a sliced sprite draws over the draw rectangle: a sliced fill shortens the
    // image and keeps its ends.
    Slices getSlices() const;

    float getPreferredSize(RectTransform::Axis axis) const override;

private:
    std::shared_ptr<const Engine::Sprite> sprite_;
    bool isPreservingAspect_ = false;
    float fillAmount_ = 1.0f;
    Border border_;
};

} // namespace Engine::UI
