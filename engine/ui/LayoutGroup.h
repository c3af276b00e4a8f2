#pragma once

#include "engine/core/Object.h"
#include "engine/ui/Behaviour.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <cstdint>

namespace Engine::UI {

// The base of the groups that place their active children: inner padding, the alignment of
// the children within the free space, and the sizes it asks of its own parent.
class LayoutGroup : public Behaviour {
public:
    struct Padding {
        float left = 0.0f;
        float right = 0.0f;
        float top = 0.0f;
        float bottom = 0.0f;
    };
    enum class Alignment : std::uint8_t {
        upperLeft, upperCenter, upperRight,
        middleLeft, middleCenter, middleRight,
        lowerLeft, lowerCenter, lowerRight,
    };

    Padding getPadding() const { return padding_; }
    void setPadding(Padding padding);
    Alignment getChildAlignment() const { return childAlignment_; }
    void setChildAlignment(Alignment alignment);

    float getTotalMinSize(RectTransform::Axis axis) const { return totalMin_[index(axis)]; }
    float getTotalPreferredSize(RectTransform::Axis axis) const { return totalPreferred_[index(axis)]; }
    float getTotalFlexibleSize(RectTransform::Axis axis) const { return totalFlexible_[index(axis)]; }

    // Bottom-up: the sizes this group asks for, from its children's.
    virtual void calculateLayoutInput(RectTransform::Axis axis) = 0;
    // Top-down: sizes and places the children along the axis.
    virtual void setLayout(RectTransform::Axis axis) = 0;

    // The active children that take part, in sibling order. During a rebuild they come from
    // the rebuilder's flat list, which saves walking the objects of a long list again.
    template <typename F>
    void forEachChild(F&& visit) const {
        if (isPlanned_) {
            for (const LayoutRebuilder::Child* it = planned_; it != plannedEnd_; ++it) visit(*it->rect);
            return;
        }
        for (const auto& child : object()->getChildren()) {
            if (!child->isActiveSelf()) continue;
            if (RectTransform* rect = RectTransform::of(child.get())) visit(*rect);
        }
    }
    std::size_t countChildren() const;
    // Children's object pointers and active flags, for noticing a child switched on or off.
    std::uint64_t childrenSignature() const;

protected:
    LayoutGroup() = default;
    // The planned children during a rebuild, else null: a group that reads what they asked
    // from here skips visiting their components.
    LayoutRebuilder::Child* plannedBegin() const { return isPlanned_ ? planned_ : nullptr; }
    LayoutRebuilder::Child* plannedEnd() const { return isPlanned_ ? plannedEnd_ : nullptr; }
    void onAwake() override;
    void onRemove() override;
    void onEnabledChanged() override;

    static int index(RectTransform::Axis axis) { return axis == RectTransform::Axis::horizontal ? 0 : 1; }
    float paddingAlong(RectTransform::Axis axis) const;
    float alignmentOn(RectTransform::Axis axis) const;
    // Padding before the content plus alignment times the free space.
    float startOffset(RectTransform::Axis axis, float requiredSpaceWithoutPadding) const;
    // The same within an available size the caller has read already.
    float startOffsetIn(RectTransform::Axis axis, float available, float requiredSpaceWithoutPadding) const;
    void setTotals(float min, float preferred, float flexible, RectTransform::Axis axis);

private:
    friend class LayoutRebuilder;
    bool isPlanned_ = false;
    LayoutRebuilder::Child* planned_ = nullptr;
    LayoutRebuilder::Child* plannedEnd_ = nullptr;
    Padding padding_;
    Alignment childAlignment_ = Alignment::upperLeft;
    float totalMin_[2] = {0.0f, 0.0f};
    float totalPreferred_[2] = {0.0f, 0.0f};
    float totalFlexible_[2] = {0.0f, 0.0f};
};

} // namespace Engine::UI
