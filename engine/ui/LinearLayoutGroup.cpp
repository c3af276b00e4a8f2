/*
 * Sizes and places children in a row or column, one axis at a time. For each axis
 * calculateLayoutInput first gathers what the children ask and stores the group's totals, then
 * setLayout shares the group's actual size out by those totals. Inside a rebuild both steps read
 * the plan's children; outside one, the first step fills children_ and the second reads it back,
 * so the order of the two calls matters. Setters mark the layout dirty and leave the moving to the
 * next pass.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>

namespace Engine::UI {
namespace {

float axisOf(Vector2 v, RectTransform::Axis axis) { return axis == RectTransform::Axis::horizontal ? v.x : v.y; }

} // namespace

void LinearLayoutGroup::setSpacing(float spacing) {
    spacing_ = spacing;
    LayoutRebuilder::markDirty();
}

void LinearLayoutGroup::setChildControlWidth(bool isControlling) {
    isControllingWidth_ = isControlling;
    LayoutRebuilder::markDirty();
}

void LinearLayoutGroup::setChildControlHeight(bool isControlling) {
    isControllingHeight_ = isControlling;
    LayoutRebuilder::markDirty();
}

void LinearLayoutGroup::setChildForceExpandWidth(bool isExpanding) {
    isExpandingWidth_ = isExpanding;
    LayoutRebuilder::markDirty();
}

void LinearLayoutGroup::setChildForceExpandHeight(bool isExpanding) {
    isExpandingHeight_ = isExpanding;
    LayoutRebuilder::markDirty();
}

bool LinearLayoutGroup::isControlling(RectTransform::Axis axis) const {
    return axis == RectTransform::Axis::horizontal ? isControllingWidth_ : isControllingHeight_;
}

bool LinearLayoutGroup::isExpanding(RectTransform::Axis axis) const {
    return axis == RectTransform::Axis::horizontal ? isExpandingWidth_ : isExpandingHeight_;
}

// True on the axis the children do not line up along: horizontal for a column, vertical for a row.
bool LinearLayoutGroup::isAcross(RectTransform::Axis axis) const {
    return isVertical_ == (axis == RectTransform::Axis::horizontal);
}

LinearLayoutGroup::ChildSizes LinearLayoutGroup::childSizes(const RectTransform& child, RectTransform::Axis axis) const {
    ChildSizes sizes{};
    if (isControlling(axis)) {
        sizes.min = LayoutRebuilder::getMinSize(child, axis);
        sizes.preferred = LayoutRebuilder::getPreferredSize(child, axis);
        sizes.flexible = LayoutRebuilder::getFlexibleSize(child, axis);
    } else {
        // An uncontrolled child asks for its sizeDelta as both min and preferred, so shrinking the
        // group never shrinks what it counts for. That equals its real size only while its anchors
        // meet on this axis.
        sizes.min = axisOf(child.getSizeDelta(), axis);
        sizes.preferred = sizes.min;
        sizes.flexible = 0.0f;
    }
    // Raised, not replaced: a child that asked for 0 now takes one share of the surplus, one that
    // asked for 3 keeps 3.
    if (isExpanding(axis)) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

// The rules of childSizes applied to a planned child; the two must stay in step, or a group would
// lay out differently inside and outside a rebuild. A controlled child's asked entry has to be
// fresh, which calculateLayoutInput sees to.
LinearLayoutGroup::ChildSizes LinearLayoutGroup::plannedSizes(const LayoutRebuilder::Child& child, RectTransform::Axis axis) const {
    ChildSizes sizes{};
    if (isControlling(axis)) {
        sizes = child.asked[static_cast<std::size_t>(axis)];
    } else {
        sizes.min = axisOf(child.geometry->sizeDelta, axis);
        sizes.preferred = sizes.min;
    }
    if (isExpanding(axis)) sizes.flexible = std::max(sizes.flexible, 1.0f);
    return sizes;
}

void LinearLayoutGroup::calculateLayoutInput(RectTransform::Axis axis) {
    float padding = paddingAlong(axis);
    // Starting from the padding means a group without children asks for its padding alone.
    float totalMin = padding;
    float totalPreferred = padding;
    float totalFlexible = 0.0f;
    bool across = isAcross(axis);
    std::size_t count = 0;
    auto add = [&](const ChildSizes& s) {
        if (across) {
            totalMin = std::max(s.min + padding, totalMin);
            totalPreferred = std::max(s.preferred + padding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            // Spacing is added after each child and the last one taken off below: padding 4 and
            // three children of 10 with spacing 5 give 4 + 45 - 5 = 44.
            totalMin += s.min + spacing_;
            totalPreferred += s.preferred + spacing_;
            totalFlexible += s.flexible;
        }
        ++count;
    };
    if (LayoutRebuilder::Child* planned = plannedBegin()) {
        // In a rebuild the children's answers come from the plan, side by side; setLayout
        // reads them there again.
        bool control = isControlling(axis);
        LayoutRebuilder::Child* end = plannedEnd();
        for (LayoutRebuilder::Child* it = planned; it != end; ++it) {
            // A long list: the geometry a few children ahead is on its way meanwhile.
            if (end - it > 8) __builtin_prefetch(it[8].geometry);
            // An uncontrolled child is sized from its geometry, so asking it, which may measure a
            // text, is skipped.
            if (control) LayoutRebuilder::askedOf(*it, axis);
            add(plannedSizes(*it, axis));
        }
    } else {
        auto& measured = children_[index(axis)];
        measured.clear();
        forEachChild([&](RectTransform& child) {
            ChildSizes s = childSizes(child, axis);
            measured.push_back({&child, s});
            add(s);
        });
    }
    if (!across && count > 0) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // Preferred is kept at or above min, so setLayout can interpolate from one to the other.
    setTotals(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

// The visitor is handed a planned child or a RectTransform depending on the path, so it must be
// generic and use only calls overloaded for both.
template <typename F>
void LinearLayoutGroup::forEachMeasured(RectTransform::Axis axis, F&& visit) const {
    if (LayoutRebuilder::Child* planned = plannedBegin()) {
        LayoutRebuilder::Child* end = plannedEnd();
        for (LayoutRebuilder::Child* it = planned; it != end; ++it) {
            if (end - it > 8) __builtin_prefetch(it[8].geometry);
            visit(*it, plannedSizes(*it, axis));
        }
        return;
    }
    for (const Child& placed : children_[index(axis)]) visit(*placed.rect, placed.sizes);
}

namespace {

// A child as setLayout places it: a rect, or a planned child written through its geometry.
Vector2 sizeDeltaOf(const RectTransform& child) { return child.getSizeDelta(); }
Vector2 sizeDeltaOf(const LayoutRebuilder::Child& child) { return child.geometry->sizeDelta; }

} // namespace

void LinearLayoutGroup::setLayout(RectTransform::Axis axis) {
    float size = axisOf(rectTransform()->getSize(), axis);
    bool control = isControlling(axis);
    float alignment = alignmentOn(axis);
    if (isAcross(axis)) {
        float inner = size - paddingAlong(axis);
        forEachMeasured(axis, [&](auto& child, const ChildSizes& s) {
            // A flexible child may fill the inner size, another stops at its preferred size. With
            // size 100 and padding 20, a child of min 10 and preferred 30 gets 30, or 80 if
            // flexible; a min of 90 gets 90 and overflows. The max with min also keeps the clamp's
            // bounds in order, which std::clamp requires.
            float upper = std::max(s.min, s.flexible > 0.0f ? size : s.preferred);
            float required = std::clamp(inner, s.min, upper);
            float start = startOffsetIn(axis, size, required);
            if (control) {
                LayoutRebuilder::setChildAlongAxis(child, axis, start, required);
            } else {
                // The child keeps its size and alignment divides the slack: a child of 30 in a
                // cell of 80 at alignment 0.5 moves by 25.
                float offsetInCell = (required - axisOf(sizeDeltaOf(child), axis)) * alignment;
                LayoutRebuilder::setChildAlongAxis(child, axis, start + offsetInCell);
            }
        });
        return;
    }
    float pos = axis == RectTransform::Axis::horizontal ? getPadding().left : getPadding().top;
    float totalPreferred = getTotalPreferredSize(axis);
    float totalMin = getTotalMinSize(axis);
    float totalFlexible = getTotalFlexibleSize(axis);
    float flexibleMultiplier = 0.0f;
    float surplus = size - totalPreferred;
    if (surplus > 0.0f) {
        // With nobody to take the surplus the whole block is shifted instead, and the division by
        // zero below is avoided. The padding comes off because totalPreferred includes it.
        if (totalFlexible == 0.0f) {
            pos = startOffsetIn(axis, size, totalPreferred - paddingAlong(axis));
        } else {
            flexibleMultiplier = surplus / totalFlexible;
        }
    }
    float minMaxLerp = 0.0f;
    // How far the group is from its min towards its preferred size: totals 100 and 200 at size 150
    // give 0.5, so a child of min 20 and preferred 60 gets 40. Below the min it stays 0 and
    // children overflow. Equal totals are skipped, as they would divide by zero.
    if (totalMin != totalPreferred) minMaxLerp = std::clamp((size - totalMin) / (totalPreferred - totalMin), 0.0f, 1.0f);
    forEachMeasured(axis, [&](auto& child, const ChildSizes& s) {
        // A surplus of 60 over a total flexible of 3 gives a multiplier of 20, so a child with
        // flexible 2 grows by 40.
        float childSize = s.min + (s.preferred - s.min) * minMaxLerp + s.flexible * flexibleMultiplier;
        if (control) {
            LayoutRebuilder::setChildAlongAxis(child, axis, pos, childSize);
        } else {
            float offsetInCell = (childSize - axisOf(sizeDeltaOf(child), axis)) * alignment;
            LayoutRebuilder::setChildAlongAxis(child, axis, pos + offsetInCell);
        }
        // Steps by the cell, not by the child's own size, so uncontrolled children stay in their
        // own cells.
        pos += childSize + spacing_;
    });
}

} // namespace Engine::UI
