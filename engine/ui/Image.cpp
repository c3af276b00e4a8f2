/*
 * Works out where a sprite is drawn and how it is cut. getDrawRect() applies the aspect and then
 * the fill; getSlices() divides that result into at most nine parts, each pairing a local
 * rectangle with its texture range.
 */
#include "engine/ui/Image.h"

#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

namespace Engine::UI {

void Image::setSprite(std::shared_ptr<const Engine::Sprite> sprite) {
    // The sprite's size feeds getPreferredSize(), so only a real change asks for a new layout.
    if (sprite_ == sprite) return;
    sprite_ = std::move(sprite);
    LayoutRebuilder::markDirty();
}

void Image::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

Rect Image::getDrawRect() const {
    Rect r = rectTransform()->getRect();
    if (isPreservingAspect_ && sprite_ && sprite_->getWidth() > 0 && sprite_->getHeight() > 0 && r.height > 0.0f) {
        float aspect = sprite_->getAspect();
        // Too wide for the sprite: a 200 by 100 rectangle with a square sprite narrows to 100, and
        // a pivot of 0.5 shifts it by half the spare 100.
        if (r.width / r.height > aspect) {
            float width = r.height * aspect;
            r.x += (r.width - width) * rectTransform()->getPivot().x;
            r.width = width;
        } else {
            float height = r.width / aspect;
            r.y += (r.height - height) * rectTransform()->getPivot().y;
            r.height = height;
        }
    }
    // Applied after the pivot shift, so the left edge stays put as the fill changes.
    r.width *= fillAmount_;
    return r;
}

bool Image::isSliced() const {
    return sprite_ && sprite_->getWidth() > 0 && sprite_->getHeight() > 0 &&
           (border_.left > 0.0f || border_.right > 0.0f || border_.bottom > 0.0f || border_.top > 0.0f);
}

Image::Slices Image::getSlices() const {
    Slices slices;
    const Rect r = getDrawRect();
    // isSliced() also requires a sprite with positive dimensions, which the divisions by w and h
    // rely on.
    if (!isSliced() || r.width <= 0.0f || r.height <= 0.0f) return slices;
    const auto w = static_cast<float>(sprite_->getWidth());
    const auto h = static_cast<float>(sprite_->getHeight());
    const bool isAcross = border_.left + border_.right > 0.0f;
    const bool isAlong = border_.bottom + border_.top > 0.0f;
    // With left and right borders only, a 32-pixel-high sprite drawn 64 high scales its edges by
    // 2, so a 16-pixel border becomes 32.
    const float scale = isAcross && !isAlong ? r.height / h : isAlong && !isAcross ? r.width / w : 1.0f;
    // Edge lengths on screen, shrunk together when the rectangle is shorter than both.
    auto edges = [scale](float a, float b, float length, float& outA, float& outB) {
        outA = a * scale;
        outB = b * scale;
        if (outA + outB > length) {
            // Two edges of 30 in a length of 40 are each scaled by 40 / 60 to 20, leaving no
            // middle.
            const float k = length / (outA + outB);
            outA *= k;
            outB *= k;
        }
    };
    float left = 0.0f, right = 0.0f, bottom = 0.0f, top = 0.0f;
    edges(border_.left, border_.right, r.width, left, right);
    edges(border_.bottom, border_.top, r.height, bottom, top);
    const float xs[4] = {r.xMin(), r.xMin() + left, r.xMax() - right, r.xMax()};
    const float us[4] = {0.0f, border_.left / w, 1.0f - border_.right / w, 1.0f};
    const float ys[4] = {r.yMin(), r.yMin() + bottom, r.yMax() - top, r.yMax()};
    // Rows run bottom to top while v runs down, so the values fall from 1 to 0.
    const float vs[4] = {1.0f, 1.0f - border_.bottom / h, border_.top / h, 0.0f};
    for (int row = 0; row < 3; ++row) {
        // Empty rows and columns are skipped, so borders on left and right alone normally give
        // three slices.
        if (ys[row + 1] <= ys[row]) continue;
        for (int column = 0; column < 3; ++column) {
            if (xs[column + 1] <= xs[column]) continue;
            Slice& slice = slices.parts[static_cast<std::size_t>(slices.count++)];
            slice.rect = Rect::fromMinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
            slice.u0 = us[column];
            slice.u1 = us[column + 1];
            slice.v0 = vs[row + 1];
            slice.v1 = vs[row];
        }
    }
    return slices;
}

float Image::getPreferredSize(RectTransform::Axis axis) const {
    if (!sprite_) return 0.0f;
    return static_cast<float>(axis == RectTransform::Axis::horizontal ? sprite_->getWidth() : sprite_->getHeight());
}

} // namespace Engine::UI
