#include "engine/ui/LayoutRebuilder.h"

#include "engine/core/Host.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace Engine::UI {
namespace {

using Axis = RectTransform::Axis;

// The rects of one tree that take part in a rebuild (a layout group or a fitter), in
// preorder, while the tree's world keeps its structure. A rebuild then walks this list
// instead of every object of the tree: the labels and icons of a long list, which make
// most of it, hold no layout of their own.
struct Plan {
    const RectTransform* root = nullptr;
    const World* world = nullptr;
    std::uint64_t structure = 0;
    std::vector<RectTransform*> rects;
    // The active child rects of each entry of rects, in sibling order: entry i owns
    // children[childStart[i], childStart[i + 1]).
    std::vector<LayoutRebuilder::Child> children;
    std::vector<std::uint32_t> childStart;
    // Where each entry of rects sits in its parent's children, or none.
    std::vector<std::uint32_t> slotInParent;
    // The layout parts of each entry of rects, read once per structure: a pass then reads
    // one list instead of every rect's parts.
    struct Parts {
        LayoutGroup* group;
        ContentSizeFitter* sizeFitter;
        AspectRatioFitter* aspectFitter;
    };
    std::vector<Parts> parts;
    // Where the subtree of each entry of rects ends in rects, and room for the walk that
    // calculates a subtree as soon as it is placed.
    std::vector<std::uint32_t> ends;
    std::vector<std::uint32_t> open;
};

constexpr std::uint32_t noSlot = ~std::uint32_t(0);
// The stamp of a group child's entry that its pass has just calculated.
constexpr std::uint64_t calculatedNow = ~std::uint64_t(0);


// What the host's layout pass watches and what it saw last time.
struct WatchState {
    std::vector<Behaviour*> watched;
    // A few trees' plans; a screen has one canvas or two.
    std::vector<Plan> plans;
    std::uint64_t lastGeneration = 0;
    std::uint64_t lastSignature = 0;
    std::uint64_t lastStructure = ~std::uint64_t(0);
};

WatchState* findState() {
    HostServices* services = Host::currentServices();
    return services ? services->find<WatchState>() : nullptr;
}

WatchState& state() { return Host::requireServices("Engine::UI::LayoutRebuilder").get<WatchState>(); }

std::vector<Behaviour*>& watched() { return state().watched; }

// Moves whenever a tree holding a canvas changes its structure, an active flag or a
// component list: the only changes the watch signature can see.
std::uint64_t structureOfCanvasWorlds() {
    std::uint64_t sum = Canvas::all().size();
    for (Canvas* canvas : Canvas::all()) {
        const Object* root = canvas->object();
        if (root && root->world()) sum += root->world()->getStructureGeneration();
    }
    return sum;
}

const LayoutGroup* activeGroup(const RectTransform& rect) {
    const LayoutGroup* group = rect.parts().layoutGroup;
    return group && group->isEnabled() ? group : nullptr;
}

const Graphic* activeGraphic(const RectTransform& rect) {
    const Graphic* graphic = rect.parts().graphic;
    return graphic && graphic->isEnabled() ? graphic : nullptr;
}

const LayoutElement* activeElement(const RectTransform& rect) {
    const LayoutElement* element = rect.parts().layoutElement;
    return element && element->isEnabled() ? element : nullptr;
}

bool isHorizontal(Axis axis) { return axis == Axis::horizontal; }

} // namespace

void LayoutRebuilder::watch(Behaviour* behaviour) {
    if (behaviour->watchSlot_ != Behaviour::notWatched) return;
    behaviour->watchSlot_ = watched().size();
    watched().push_back(behaviour);
}

void LayoutRebuilder::unwatch(Behaviour* behaviour) {
    // Without its host the list went with it.
    WatchState* found = findState();
    if (!found) {
        behaviour->watchSlot_ = Behaviour::notWatched;
        return;
    }
    // The last entry takes the leaving one's slot: the order of the list does not matter.
    auto& list = found->watched;
    std::size_t slot = behaviour->watchSlot_;
    if (slot >= list.size() || list[slot] != behaviour) return;
    list[slot] = list.back();
    list[slot]->watchSlot_ = slot;
    list.pop_back();
    behaviour->watchSlot_ = Behaviour::notWatched;
}

float LayoutRebuilder::getMinSize(const RectTransform& rect, Axis axis) {
    float value = 0.0f;
    if (const LayoutGroup* group = activeGroup(rect)) {
        value = group->getTotalMinSize(axis);
    } else if (const Graphic* graphic = activeGraphic(rect)) {
        value = graphic->getMinSize(axis);
    }
    if (const LayoutElement* element = activeElement(rect)) {
        float min = isHorizontal(axis) ? element->getMinWidth() : element->getMinHeight();
        if (min >= 0.0f) value = min;
    }
    return value;
}

float LayoutRebuilder::getPreferredSize(const RectTransform& rect, Axis axis) {
    float value = 0.0f;
    if (const LayoutGroup* group = activeGroup(rect)) {
        value = group->getTotalPreferredSize(axis);
    } else if (const Graphic* graphic = activeGraphic(rect)) {
        value = graphic->getPreferredSize(axis);
    }
    if (const LayoutElement* element = activeElement(rect)) {
        float preferred = isHorizontal(axis) ? element->getPreferredWidth() : element->getPreferredHeight();
        if (preferred >= 0.0f) value = preferred;
        float max = isHorizontal(axis) ? element->getMaxWidth() : element->getMaxHeight();
        if (max >= 0.0f) value = std::min(value, max);
    }
    return std::max(value, getMinSize(rect, axis));
}

float LayoutRebuilder::getFlexibleSize(const RectTransform& rect, Axis axis) {
    const LayoutGroup* group = activeGroup(rect);
    return group ? std::max(0.0f, group->getTotalFlexibleSize(axis)) : 0.0f;
}

LayoutRebuilder::Sizes LayoutRebuilder::ask(const RectTransform& rect, Axis axis) {
    return {getMinSize(rect, axis), getPreferredSize(rect, axis), getFlexibleSize(rect, axis)};
}

const LayoutRebuilder::Sizes& LayoutRebuilder::askedOf(Child& child, Axis axis) {
    auto a = static_cast<std::size_t>(axis);
    // A live group's entry was refreshed right after the group was calculated in this pass.
    // A rect that gains or loses a live group moves the input generation or the structure,
    // so a current stamp is safe to take without reading the rect.
    if (child.askedAt[a] == calculatedNow) return child.asked[a];
    const RectTransform& rect = *child.rect;
    if (isHorizontal(axis)) {
        if (child.askedAt[a] != inputGeneration_) {
            child.asked[a] = ask(rect, axis);
            child.askedAt[a] = activeGroup(rect) ? 0 : inputGeneration_;
        }
        return child.asked[a];
    }
    float width = rect.getSize().x;
    if (child.askedAt[a] != inputGeneration_ || child.askedWidth != width) {
        child.asked[a] = ask(rect, axis);
        child.askedAt[a] = activeGroup(rect) ? 0 : inputGeneration_;
        child.askedWidth = width;
    }
    return child.asked[a];
}

void LayoutRebuilder::setChildAlongAxis(RectTransform& child, Axis axis, float pos, float size) {
    child.setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    Vector2 delta = child.getSizeDelta();
    Vector2 position = child.getAnchoredPosition();
    Vector2 pivot = child.getPivot();
    if (isHorizontal(axis)) {
        delta.x = size;
        position.x = pos + size * pivot.x;
    } else {
        delta.y = size;
        position.y = -pos - size * (1.0f - pivot.y);
    }
    child.setSizeDelta(delta);
    child.setAnchoredPosition(position);
}

void LayoutRebuilder::setChildAlongAxis(Child& child, Axis axis, float pos, float size) {
    // As the rect's setters do: a value that changes moves the geometry generation.
    RectTransform::Geometry& g = *child.geometry;
    bool isChanged = false;
    auto assign = [&](float& field, float value) {
        if (field == value) return;
        field = value;
        isChanged = true;
    };
    assign(g.anchorMin.x, 0.0f);
    assign(g.anchorMin.y, 1.0f);
    assign(g.anchorMax.x, 0.0f);
    assign(g.anchorMax.y, 1.0f);
    if (isHorizontal(axis)) {
        assign(g.sizeDelta.x, size);
        g.anchoredPosition.x = pos + size * g.pivot.x;
    } else {
        assign(g.sizeDelta.y, size);
        g.anchoredPosition.y = -pos - size * (1.0f - g.pivot.y);
    }
    if (isChanged) markGeometryDirty();
}

void LayoutRebuilder::setChildAlongAxis(Child& child, Axis axis, float pos) {
    Vector2 delta = child.geometry->sizeDelta;
    setChildAlongAxis(child, axis, pos, isHorizontal(axis) ? delta.x : delta.y);
}

void LayoutRebuilder::setChildAlongAxis(RectTransform& child, Axis axis, float pos) {
    Vector2 delta = child.getSizeDelta();
    setChildAlongAxis(child, axis, pos, isHorizontal(axis) ? delta.x : delta.y);
}

void LayoutRebuilder::calculate(RectTransform& rect, Axis axis) {
    for (const auto& child : rect.object()->getChildren()) {
        if (!child->isActiveSelf()) continue;
        if (RectTransform* childRect = RectTransform::of(child.get())) calculate(*childRect, axis);
    }
    LayoutGroup* group = rect.parts().layoutGroup;
    if (group && group->isEnabled()) group->calculateLayoutInput(axis);
}

void LayoutRebuilder::control(RectTransform& rect, Axis axis) {
    auto& parts = rect.parts();
    // Self-sizing first, then the group places its children inside the size it now has.
    if (parts.sizeFitter && parts.sizeFitter->isEnabled()) parts.sizeFitter->setLayout(axis);
    if (parts.aspectFitter && parts.aspectFitter->isEnabled()) parts.aspectFitter->apply();
    if (parts.layoutGroup && parts.layoutGroup->isEnabled()) parts.layoutGroup->setLayout(axis);
    for (const auto& child : rect.object()->getChildren()) {
        if (!child->isActiveSelf()) continue;
        if (RectTransform* childRect = RectTransform::of(child.get())) control(*childRect, axis);
    }
}

void LayoutRebuilder::collectLaidOut(RectTransform& rect, std::vector<RectTransform*>& out, std::vector<std::uint32_t>& ends) {
    const auto& parts = rect.parts();
    std::size_t at = out.size();
    bool isLaidOut = parts.layoutGroup || parts.sizeFitter || parts.aspectFitter;
    if (isLaidOut) {
        out.push_back(&rect);
        ends.push_back(0);
    }
    for (const auto& child : rect.object()->getChildren()) {
        if (!child->isActiveSelf()) continue;
        if (RectTransform* childRect = RectTransform::of(child.get())) collectLaidOut(*childRect, out, ends);
    }
    if (isLaidOut) ends[at] = static_cast<std::uint32_t>(out.size());
}

void LayoutRebuilder::forceRebuildLayoutImmediate(RectTransform& root) {
    Object* owner = root.object();
    if (!owner || owner->isDestroyed()) return;
    WatchState* seen = findState();
    const World* world = owner->world();
    if (!seen || !world) {
        calculate(root, Axis::horizontal);
        control(root, Axis::horizontal);
        calculate(root, Axis::vertical);
        control(root, Axis::vertical);
        return;
    }
    auto plan = std::find_if(seen->plans.begin(), seen->plans.end(), [&](const Plan& p) { return p.root == &root; });
    if (plan == seen->plans.end()) {
        constexpr std::size_t keptPlans = 8;
        if (seen->plans.size() >= keptPlans) seen->plans.erase(seen->plans.begin());
        seen->plans.push_back(Plan{&root, nullptr, 0, {}, {}, {}, {}, {}, {}, {}});
        plan = seen->plans.end() - 1;
    }
    // Any change of children, active flags or components moves the world's structure.
    if (plan->world != world || plan->structure != world->getStructureGeneration() || plan->rects.empty()) {
        plan->world = world;
        plan->structure = world->getStructureGeneration();
        plan->rects.clear();
        plan->children.clear();
        plan->childStart.clear();
        plan->parts.clear();
        plan->ends.clear();
        collectLaidOut(root, plan->rects, plan->ends);
        plan->open.clear();
        plan->open.reserve(plan->rects.size());
        for (RectTransform* rect : plan->rects) {
            const auto& own = rect->parts();
            plan->parts.push_back({own.layoutGroup, own.sizeFitter, own.aspectFitter});
            plan->childStart.push_back(static_cast<std::uint32_t>(plan->children.size()));
            if (!rect->parts().layoutGroup) continue;
            for (const auto& child : rect->object()->getChildren()) {
                if (!child->isActiveSelf()) continue;
                if (RectTransform* childRect = RectTransform::of(child.get())) plan->children.push_back({childRect, childRect->geometry_, {}, 0.0f, {0, 0}});
            }
        }
        plan->childStart.push_back(static_cast<std::uint32_t>(plan->children.size()));
        // A laid-out rect inside a group: its group's totals change every pass, so the
        // pass refreshes its entry right after calculating it.
        plan->slotInParent.assign(plan->rects.size(), noSlot);
        std::unordered_map<const RectTransform*, std::uint32_t> indexOf;
        indexOf.reserve(plan->rects.size());
        for (std::size_t i = 0; i < plan->rects.size(); ++i) indexOf.emplace(plan->rects[i], static_cast<std::uint32_t>(i));
        for (std::size_t slot = 0; slot < plan->children.size(); ++slot) {
            auto found = indexOf.find(plan->children[slot].rect);
            if (found != indexOf.end()) plan->slotInParent[found->second] = static_cast<std::uint32_t>(slot);
        }
    }
    const std::vector<RectTransform*>& rects = plan->rects;
    Child* children = plan->children.data();
    const std::uint32_t* childStart = plan->childStart.data();
    const std::uint32_t* slotInParent = plan->slotInParent.data();
    const Plan::Parts* partsOf = plan->parts.data();
    // The group reads its children from the plan for the length of one call.
    // The geometries are reached through the plan's pointers, which the hardware cannot
    // guess: ask for the first few of the group that comes next while this one works.
    auto prefetchChildrenOf = [&](std::size_t index) {
        if (index >= rects.size()) return;
        // The group and its rect's cached size, which the group reads first.
        if (const LayoutGroup* next = partsOf[index].group) {
            __builtin_prefetch(next);
            __builtin_prefetch(reinterpret_cast<const char*>(next) + 64);
            __builtin_prefetch(reinterpret_cast<const char*>(next) + 128);
        }
        __builtin_prefetch(&rects[index]->rect_);
        std::uint32_t end = std::min(childStart[index + 1], childStart[index] + 8);
        for (std::uint32_t c = childStart[index]; c < end; ++c) __builtin_prefetch(children[c].geometry);
    };
    auto planned = [&](LayoutGroup& group, std::size_t index, auto&& call) {
        group.isPlanned_ = true;
        group.planned_ = children + childStart[index];
        group.plannedEnd_ = children + childStart[index + 1];
        call();
        group.isPlanned_ = false;
    };
    auto calculate = [&](std::size_t i, Axis axis) {
        auto a = static_cast<std::size_t>(axis);
        LayoutGroup* group = partsOf[i].group;
        bool isLive = group && group->isEnabled();
        if (isLive) planned(*group, i, [&] { group->calculateLayoutInput(axis); });
        if (slotInParent[i] == noSlot) return;
        Child& entry = children[slotInParent[i]];
        if (isLive) {
            entry.asked[a] = ask(*rects[i], axis);
            entry.askedAt[a] = calculatedNow;
        } else if (entry.askedAt[a] == calculatedNow) {
            entry.askedAt[a] = 0;
        }
    };
    auto place = [&](std::size_t i, Axis axis) {
        const Plan::Parts& parts = partsOf[i];
        if (parts.sizeFitter && parts.sizeFitter->isEnabled()) parts.sizeFitter->setLayout(axis);
        if (parts.aspectFitter && parts.aspectFitter->isEnabled()) parts.aspectFitter->apply();
        LayoutGroup* group = parts.group;
        if (group && group->isEnabled()) planned(*group, i, [&] { group->setLayout(axis); });
    };
    // Widths bottom-up, then placed top-down. A subtree's heights depend only on the widths
    // inside it, so they are calculated as soon as it is placed, while it is still in the
    // cache: a long list is walked three times instead of four. Heights are placed last.
    for (std::size_t i = rects.size(); i-- > 0;) {
        if (i > 0) prefetchChildrenOf(i - 1);
        calculate(i, Axis::horizontal);
    }
    const std::uint32_t* ends = plan->ends.data();
    std::vector<std::uint32_t>& open = plan->open;
    open.clear();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        while (!open.empty() && ends[open.back()] <= i) {
            calculate(open.back(), Axis::vertical);
            open.pop_back();
        }
        prefetchChildrenOf(i + 1);
        place(i, Axis::horizontal);
        open.push_back(static_cast<std::uint32_t>(i));
    }
    while (!open.empty()) {
        calculate(open.back(), Axis::vertical);
        open.pop_back();
    }
    for (std::size_t i = 0; i < rects.size(); ++i) {
        prefetchChildrenOf(i + 1);
        place(i, Axis::vertical);
    }
}

std::uint64_t LayoutRebuilder::watchSignature() {
    std::uint64_t h = 1469598103934665603ull;
    for (Behaviour* behaviour : watched()) {
        bool isLive = behaviour->isActiveAndEnabled();
        auto bits = reinterpret_cast<std::uintptr_t>(behaviour) ^ (isLive ? 1u : 0u);
        h = (h ^ bits) * 1099511628211ull;
        if (!isLive) continue;
        const LayoutGroup* group = behaviour->rectTransform()->parts().layoutGroup;
        if (group && group == behaviour) h = (h ^ group->childrenSignature()) * 1099511628211ull;
    }
    return h;
}

bool LayoutRebuilder::rebuildIfDirty() {
    for (Canvas* canvas : Canvas::all()) {
        if (canvas->object() && !canvas->object()->isDestroyed()) canvas->refresh();
    }
    WatchState& seen = state();
    // The signature walks every watched group's children: only worth it after a structure change.
    std::uint64_t structure = structureOfCanvasWorlds();
    if (generation_ == seen.lastGeneration && structure == seen.lastStructure) return false;
    std::uint64_t signature = watchSignature();
    if (generation_ == seen.lastGeneration && signature == seen.lastSignature) {
        seen.lastStructure = structure;
        return false;
    }
    // A fitted child inside a group changes its size during the pass; another pass takes that
    // in. A settled layout changes nothing, so this stops at once; three passes at most.
    for (int pass = 0; pass < 3; ++pass) {
        std::uint64_t before = generation_;
        for (Canvas* canvas : Canvas::all()) {
            Object* root = canvas->object();
            if (!root || root->isDestroyed() || !root->isActiveSelf()) continue;
            forceRebuildLayoutImmediate(*canvas->rectTransform());
        }
        if (generation_ == before) break;
    }
    seen.lastGeneration = generation_;
    seen.lastSignature = watchSignature();
    seen.lastStructure = structureOfCanvasWorlds();
    return true;
}

} // namespace Engine::UI
