#pragma once

#include "engine/ui/Behaviour.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"

#include <memory>

namespace Engine::UI {

class CanvasRenderer;

// Something drawn in a rectangle (an image or a text): a colour with alpha, an optional
// material, and whether it takes the pointer. One graphic per object; it brings a canvas
// renderer with it.
class Graphic : public Behaviour {
public:
    Color getColor() const { return color_; }
    void setColor(Color color) { color_ = color; }
    bool getRaycastTarget() const { return isRaycastTarget_; }
    void setRaycastTarget(bool isTarget) { isRaycastTarget_ = isTarget; }
    const std::shared_ptr<Material>& getMaterial() const { return material_; }
    void setMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }

    CanvasRenderer* canvasRenderer() const { return renderer_; }

    // What the graphic asks of a layout group that sizes it.
    virtual float getMinSize(RectTransform::Axis axis) const;
    virtual float getPreferredSize(RectTransform::Axis axis) const;
    // Where it draws, in its rectangle's space: the draw list leaves it out when this lies
    // outside the masks above it.
    virtual Rect getDrawBounds() const { return rectTransform()->getRect(); }

protected:
    Graphic() = default;
    void onAwake() override;
    void onRemove() override;
    void onEnabledChanged() override;

private:
    Color color_ = Color::white();
    bool isRaycastTarget_ = true;
    std::shared_ptr<Material> material_;
    CanvasRenderer* renderer_ = nullptr;
};

} // namespace Engine::UI
