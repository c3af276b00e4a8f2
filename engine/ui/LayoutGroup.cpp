/*
 * Shared ground for layout groups: registers the group with its rectangle and the rebuilder, turns
 * padding and alignment into start offsets, and stores the totals per axis. Changes to settings or
 * to the enabled state only mark the layout dirty; the rebuilder calls back later to calculate and
 * place.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/Log.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Engine::UI {

void LayoutGroup::setPadding(Padding padding) {
    padding_ = padding;
    LayoutRebuilder::markDirty();
}

void LayoutGroup::setChildAlignment(Alignment alignment) {
    childAlignment_ = alignment;
    LayoutRebuilder::markDirty();
}

std::size_t LayoutGroup::countChildren() const {
    std::size_t count = 0;
    forEachChild([&](RectTransform&) { ++count; });
    return count;
}

std::uint64_t LayoutGroup::childrenSignature() const {
    std::uint64_t h = 1469598103934665603ull;
    for (const auto& child : object()->getChildren()) {
        // The active flag goes into the pointer's lowest bit, which alignment leaves zero. The
        // multiplication after each child makes sibling order count too.
        auto bits = reinterpret_cast<std::uintptr_t>(child.get()) ^ (child->isActiveSelf() ? 1u : 0u);
        h = (h ^ bits) * 1099511628211ull;
    }
    return h;
}

void LayoutGroup::onAwake() {
    auto& parts = rectTransform()->parts();
    if (parts.layoutGroup) {
        Log::error("UI: \"" + object()->getName() + "\" already has a layout group; the second one is ignored");
    } else {
        parts.layoutGroup = this;
    }
    // Even an ignored second group is watched, which is why onRemove unwatches without a
    // condition.
    LayoutRebuilder::watch(this);
    LayoutRebuilder::markDirty();
}

void LayoutGroup::onRemove() {
    // An ignored second group must not clear the first one's slot.
    if (rectTransform()->parts().layoutGroup == this) rectTransform()->parts().layoutGroup = nullptr;
    LayoutRebuilder::unwatch(this);
    LayoutRebuilder::markDirty();
}

void LayoutGroup::onEnabledChanged() { LayoutRebuilder::markDirty(); }

float LayoutGroup::paddingAlong(RectTransform::Axis axis) const {
    return axis == RectTransform::Axis::horizontal ? padding_.left + padding_.right : padding_.top + padding_.bottom;
}

float LayoutGroup::alignmentOn(RectTransform::Axis axis) const {
    // Relies on the enumerators running row by row, three to a row: middleRight is 5, so 5 % 3 = 2
    // gives 1.0 across and 5 / 3 = 1 gives 0.5 down.
    int value = static_cast<int>(childAlignment_);
    return axis == RectTransform::Axis::horizontal ? static_cast<float>(value % 3) * 0.5f
                                                   : static_cast<float>(value / 3) * 0.5f;
}

float LayoutGroup::startOffset(RectTransform::Axis axis, float requiredSpaceWithoutPadding) const {
    Vector2 size = rectTransform()->getSize();
    return startOffsetIn(axis, axis == RectTransform::Axis::horizontal ? size.x : size.y, requiredSpaceWithoutPadding);
}

float LayoutGroup::startOffsetIn(RectTransform::Axis axis, float available, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + paddingAlong(axis);
    // With 100 available, content of 60 and 10 of padding on each side, the surplus is 20, so
    // centred content starts at 10 + 20 * 0.5 = 20. Overflow makes the surplus negative and pulls
    // centred or far-aligned content back past the padding.
    float surplus = available - required;
    float before = axis == RectTransform::Axis::horizontal ? padding_.left : padding_.top;
    return before + surplus * alignmentOn(axis);
}

void LayoutGroup::setTotals(float min, float preferred, float flexible, RectTransform::Axis axis) {
    totalMin_[index(axis)] = min;
    totalPreferred_[index(axis)] = preferred;
    totalFlexible_[index(axis)] = flexible;
}

} // namespace Engine::UI
