#include "engine/ui/Image.h"

#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

namespace Engine::UI {

void Image::setSprite(std::shared_ptr<const Engine::Sprite> sprite) {
    if (sprite_ == sprite) return;
    sprite_ = std::move(sprite);
    LayoutRebuilder::markDirty();
}

void Image::setFillAmount(float amount) { fillAmount_ = std::clamp(amount, 0.0f, 1.0f); }

Rect Image::getDrawRect() const {
    Rect r = rectTransform()->getRect();
    if (isPreservingAspect_ && sprite_ && sprite_->getWidth() > 0 && sprite_->getHeight() > 0 && r.height > 0.0f) {
        float aspect = sprite_->getAspect();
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
    r.width *= fillAmount_;
    return r;
}

float Image::getPreferredSize(RectTransform::Axis axis) const {
    if (!sprite_) return 0.0f;
    return static_cast<float>(axis == RectTransform::Axis::horizontal ? sprite_->getWidth() : sprite_->getHeight());
}

} // namespace Engine::UI
