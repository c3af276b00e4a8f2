#pragma once

#include "engine/ui/RectTransform.h"

#include <cstdint>
#include <vector>

namespace Engine::UI {

class Behaviour;

// Runs the layout: sizes are measured bottom-up and set top-down, horizontal first, so a
// text's preferred height is measured at the width its group gave it. Changes that can move
// a layout mark it dirty; the canvas pass before drawing relays every canvas once when
// something changed, and forceRebuildLayoutImmediate does one subtree at once.
class LayoutRebuilder {
public:
    // Any change that can move a layout, what a rect asks of its group (a text, an image, a
    // layout element, a switch) included.
    static void markDirty() {
        ++generation_;
        ++inputGeneration_;
    }
    // A change of a rect's own geometry only (anchors, size, pivot): what rects ask stays valid.
    static void markGeometryDirty() { ++generation_; }
    static std::uint64_t getGeneration() { return generation_; }

    // What a rect asks along one axis.
    struct Sizes {
        float min = 0.0f;
        float preferred = 0.0f;
        float flexible = 0.0f;
    };
    // A group's child as a rebuild sees it. The children of a tree's groups sit side by side,
    // so a rebuild reads a long list in memory order, and each keeps what it asked for the
    // last time: a label is not measured again while nothing it depends on changed.
    struct Child {
        RectTransform* rect = nullptr;
        RectTransform::Geometry* geometry = nullptr;
        Sizes asked[2];
        // The vertical question depends on the width (a wrapped text).
        float askedWidth = 0.0f;
        std::uint64_t askedAt[2] = {0, 0};
    };
    // What child asks along axis, read again only when an input or its width changed.
    static const Sizes& askedOf(Child& child, RectTransform::Axis axis);
    // setChildAlongAxis on a planned child: the same result, written to its geometry alone.
    static void setChildAlongAxis(Child& child, RectTransform::Axis axis, float pos, float size);
    static void setChildAlongAxis(Child& child, RectTransform::Axis axis, float pos);

    static void forceRebuildLayoutImmediate(RectTransform& root);
    // Relays every canvas when a change was marked or a watched group's children were switched
    // on or off since the last pass; true when it ran. Allocates nothing when nothing changed.
    static bool rebuildIfDirty();

    // Layout groups and fitters register so that switching their objects on or off is seen.
    static void watch(Behaviour* behaviour);
    static void unwatch(Behaviour* behaviour);

    // What a rectangle asks of the group that places it (its group, text, image or layout element).
    static float getMinSize(const RectTransform& rect, RectTransform::Axis axis);
    static float getPreferredSize(const RectTransform& rect, RectTransform::Axis axis);
    static float getFlexibleSize(const RectTransform& rect, RectTransform::Axis axis);

    // Places a child from its parent's upper-left corner (pos grows rightwards and downwards);
    // the child's anchors move to that corner.
    static void setChildAlongAxis(RectTransform& child, RectTransform::Axis axis, float pos, float size);
    static void setChildAlongAxis(RectTransform& child, RectTransform::Axis axis, float pos);

private:
    static void calculate(RectTransform& rect, RectTransform::Axis axis);
    static void control(RectTransform& rect, RectTransform::Axis axis);
    // Preorder, with where each entry's subtree ends in out.
    static void collectLaidOut(RectTransform& rect, std::vector<RectTransform*>& out, std::vector<std::uint32_t>& ends);
    static std::uint64_t watchSignature();

    static Sizes ask(const RectTransform& rect, RectTransform::Axis axis);

    static inline std::uint64_t generation_ = 1;
    static inline std::uint64_t inputGeneration_ = 1;
};

} // namespace Engine::UI
