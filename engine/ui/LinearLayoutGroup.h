#pragma once

#include "engine/core/BlockPool.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"

#include <vector>

namespace Engine::UI {

// Children in one row or one column with spacing between them. With "control child size" a
// child takes its preferred size along the axis (and across it, the inner size when forced
// to expand, else its preferred size capped by the inner size); without, a child keeps its
// own size and is only placed.
class LinearLayoutGroup : public LayoutGroup {
public:
    float getSpacing() const { return spacing_; }
    void setSpacing(float spacing);
    bool getChildControlWidth() const { return isControllingWidth_; }
    void setChildControlWidth(bool isControlling);
    bool getChildControlHeight() const { return isControllingHeight_; }
    void setChildControlHeight(bool isControlling);
    bool getChildForceExpandWidth() const { return isExpandingWidth_; }
    void setChildForceExpandWidth(bool isExpanding);
    bool getChildForceExpandHeight() const { return isExpandingHeight_; }
    void setChildForceExpandHeight(bool isExpanding);

    bool isVertical() const { return isVertical_; }

    void calculateLayoutInput(RectTransform::Axis axis) override;
    // Places the children calculateLayoutInput saw for this axis, in the same rebuild.
    void setLayout(RectTransform::Axis axis) override;

protected:
    explicit LinearLayoutGroup(bool isVertical) : isVertical_(isVertical) {}

private:
    using ChildSizes = LayoutRebuilder::Sizes;
    struct Child {
        RectTransform* rect;
        ChildSizes sizes;
    };
    ChildSizes childSizes(const RectTransform& child, RectTransform::Axis axis) const;
    bool isControlling(RectTransform::Axis axis) const;
    bool isExpanding(RectTransform::Axis axis) const;
    bool isAcross(RectTransform::Axis axis) const;
    // What a planned child measures along axis under this group's rules, from what it asked.
    ChildSizes plannedSizes(const LayoutRebuilder::Child& child, RectTransform::Axis axis) const;
    // Visits the children with what calculateLayoutInput measured for axis.
    template <typename F>
    void forEachMeasured(RectTransform::Axis axis, F&& visit) const;

    bool isVertical_;
    float spacing_ = 0.0f;
    bool isControllingWidth_ = false;
    bool isControllingHeight_ = false;
    bool isExpandingWidth_ = false;
    bool isExpandingHeight_ = false;
    // What calculateLayoutInput measured per axis, for setLayout, when called outside a
    // rebuild; a rebuild keeps it in its plan, beside the children's geometry.
    std::vector<Child, BlockAllocator<Child>> children_[2];
};

} // namespace Engine::UI
