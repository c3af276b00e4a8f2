/*
 * Turns queued pointer and keyboard input into calls on handler components. The public input
 * methods only append to a queue; processQueue() drains it, and handle() passes each entry to the
 * down, move or up step or to the focused input field. The pointer steps first go through
 * moveTo(), which updates position, delta and hover, and then share one Press record: a down fills
 * it, a move may turn it into a drag, and an up clears it. Objects are remembered between events
 * as weak references, so one destroyed in the meantime is skipped.
 */
#include "engine/ui/EventSystem.h"

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Settings.h"
#include "engine/core/World.h"
#include "engine/ui/BeginDragHandler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DeselectHandler.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/EndDragHandler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/PointerClickHandler.h"
#include "engine/ui/PointerDownHandler.h"
#include "engine/ui/PointerEnterHandler.h"
#include "engine/ui/PointerExitHandler.h"
#include "engine/ui/PointerUpHandler.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SelectHandler.h"

#include <algorithm>

namespace Engine::UI {
namespace {

// The event systems of one host's world, newest last; the current one belongs to the current world.
struct Registry {
    // Non-owning: onCreate() adds the pointer and onDestroy() must erase it before the event
    // system goes away.
    std::vector<EventSystem*> systems;
};

// A component that is not a Behaviour has no enabled flag to check and counts as live until it is
// destroyed.
bool isLive(const Component& component) {
    if (component.isDestroyed()) return false;
    const auto* behaviour = dynamic_cast<const Behaviour*>(&component);
    return !behaviour || behaviour->isEnabled();
}

template <typename H>
bool hasHandler(const Object& object) {
    for (const auto& c : object.getComponents()) {
        if (dynamic_cast<H*>(c.get()) && isLive(*c)) return true;
    }
    return false;
}

// Starts at the object itself and climbs to the root, so a press on a label inside a button finds
// the button. An object whose matching components are all disabled is passed over.
template <typename H>
Object* findHandler(Object* from) {
    for (Object* o = from; o; o = o->parent()) {
        if (hasHandler<H>(*o)) return o;
    }
    return nullptr;
}

// Calls every live handler of type H on the object (by index: a handler may add components).
template <typename H, typename F>
void execute(Object* object, const char* where, F&& call) {
    if (!object || object->isDestroyed()) return;
    const auto& components = object->getComponents();
    for (std::size_t i = 0; i < components.size(); ++i) {
        // The copy keeps the component alive if its own handler removes it. Liveness is tested
        // right before the call, so a component that an earlier handler disabled is skipped.
        std::shared_ptr<Component> c = components[i];
        auto* handler = dynamic_cast<H*>(c.get());
        if (!handler || !isLive(*c)) continue;
        guarded(where, [&] { call(*handler); });
    }
}

// Null both for a freed object and for one marked destroyed but still referenced. The returned
// pointer does not keep the object alive.
Object* alive(const std::weak_ptr<Object>& weak) {
    auto object = weak.lock();
    return object && !object->isDestroyed() ? object.get() : nullptr;
}

std::weak_ptr<Object> weakOf(Object* object) { return object ? object->weak_from_this() : std::weak_ptr<Object>(); }

// Depth first with the last child first, so a child wins over its parent and a later sibling over
// an earlier one. An early null drops the whole subtree, not just this object.
Object* hitTest(Object& object, const Matrix2D& parentWorld, const Rect& parentRect, Vector2 point, bool isPassing) {
    if (!object.isActiveSelf() || object.isDestroyed()) return nullptr;
    RectTransform* rect = RectTransform::of(&object);
    if (!rect) return nullptr;
    Matrix2D world = parentWorld * rect->getLocalMatrixIn(parentRect);
    Matrix2D inverse;
    // A transform that cannot be inverted, such as one scaled to zero, gives no local point to
    // test.
    if (!world.inverse(inverse)) return nullptr;
    Vector2 local = inverse.apply(point);
    const auto& parts = rect->parts();
    Rect bounds = rect->getRect();
    // Only an enabled mask confines the children to these bounds; without one, a child that sticks
    // out of its parent can still be hit.
    if (parts.mask && parts.mask->isEnabled() && !bounds.contains(local)) return nullptr;
    // Once a group lets the pointer pass, everything below it passes too; a nested group cannot
    // turn blocking back on.
    bool passing = isPassing || (parts.group && parts.group->isEnabled() && !parts.group->getBlocksRaycasts());
    const auto& children = object.getChildren();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (Object* hit = hitTest(**it, world, bounds, point, passing)) return hit;
    }
    const Graphic* graphic = parts.graphic;
    if (!passing && graphic && graphic->isEnabled() && graphic->getRaycastTarget() && bounds.contains(local)) return &object;
    return nullptr;
}

} // namespace

// Searches newest first and skips systems whose object is destroyed or belongs to another world.
EventSystem* EventSystem::current() {
    HostServices* services = Host::currentServices();
    Registry* registry = services ? services->find<Registry>() : nullptr;
    if (!registry) return nullptr;
    World* world = World::current();
    for (auto it = registry->systems.rbegin(); it != registry->systems.rend(); ++it) {
        Object* owner = (*it)->object();
        if (owner && !owner->isDestroyed() && owner->world() == world) return *it;
    }
    return nullptr;
}

EventSystem& EventSystem::ensure() {
    if (EventSystem* system = current()) return *system;
    auto object = Object::create("EventSystem");
    object->setKeepAcrossScenes();
    return *object->addComponent<EventSystem>();
}

void EventSystem::onCreate() {
    queue_.reserve(32);
    processing_.reserve(32);
    hovered_.reserve(32);
    chain_.reserve(32);
    host_ = Host::current();
    if (!host_) {
        Log::warning("UI: event system without a host; input and layout run only when called");
        return;
    }
    host_->services().get<Registry>().systems.push_back(this);
    inputToken_ = host_->addStageHandler(Host::Stage::input, [this](float) { processQueue(); });
    renderToken_ = host_->addStageHandler(Host::Stage::render, [](float) { LayoutRebuilder::rebuildIfDirty(); });
}

void EventSystem::onDestroy() {
    // The host outlives its world's objects (it destroys them in its shutdown).
    if (host_) {
        // The input callback captures this, so it must be removed before the event system is gone.
        host_->removeStageHandler(inputToken_);
        host_->removeStageHandler(renderToken_);
        if (auto* registry = host_->services().find<Registry>()) std::erase(registry->systems, this);
    }
    host_ = nullptr;
}

void EventSystem::pointerDown(Vector2 screen) { queue_.push_back({Kind::down, screen, {}}); }
void EventSystem::pointerMove(Vector2 screen) { queue_.push_back({Kind::move, screen, {}}); }
void EventSystem::pointerUp(Vector2 screen) { queue_.push_back({Kind::up, screen, {}}); }
// Keyboard entries carry the last handled pointer position only to fill the field; handle() does
// not read it for them.
void EventSystem::textInput(std::string utf8) { queue_.push_back({Kind::text, position_, std::move(utf8)}); }
void EventSystem::backspace() { queue_.push_back({Kind::backspace, position_, {}}); }
void EventSystem::submit() { queue_.push_back({Kind::submit, position_, {}}); }

// The swap means handlers append to a different vector from the one being walked, and both vectors
// keep their capacity for later frames.
void EventSystem::processQueue() {
    if (queue_.empty()) return;
    // Events queued by a handler wait for the next frame.
    std::swap(queue_, processing_);
    for (const Input& input : processing_) handle(input);
    processing_.clear();
}

void EventSystem::handle(const Input& input) {
    switch (input.kind) {
    case Kind::down:
        handleDown(input.position);
        return;
    case Kind::move:
        handleMove(input.position);
        return;
    case Kind::up:
        handleUp(input.position);
        return;
    case Kind::text:
        // The field is looked up when the text is handled, not when it was queued, so a press
        // earlier in the same batch can decide which field receives it.
        if (InputField* field = focusedField()) field->appendText(input.text);
        return;
    case Kind::backspace:
        if (InputField* field = focusedField()) field->deleteLastCharacter();
        return;
    case Kind::submit:
        if (InputField* field = focusedField()) field->submitText();
        return;
    }
}

InputField* EventSystem::focusedField() const {
    Object* selected = getSelected();
    if (!selected) return nullptr;
    auto field = selected->getComponent<InputField>();
    return field && field->isFocused() ? field.get() : nullptr;
}

Object* EventSystem::raycast(Vector2 screen) const {
    // Canvases are tried from the last drawn to the first. Each root starts from the identity
    // matrix and an empty parent rectangle.
    const auto& canvases = Canvas::inDrawOrder(object() ? object()->world() : World::current());
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        Object* root = (*it)->object();
        if (!root) continue;
        if (Object* hit = hitTest(*root, Matrix2D{}, Rect{}, screen, false)) return hit;
    }
    return nullptr;
}

Object* EventSystem::getSelected() const { return alive(selected_); }

void EventSystem::setSelected(Object* object) {
    PointerEvent event = makeEvent(nullptr);
    event.currentTarget = nullptr;
    changeSelection(object, event);
}

void EventSystem::changeSelection(Object* object, const PointerEvent& event) {
    Object* old = getSelected();
    if (old == object) return;
    // Stored before any handler runs, so getSelected() inside a deselect handler already returns
    // the new selection.
    selected_ = weakOf(object);
    execute<DeselectHandler>(old, "a deselect handler", [&](DeselectHandler& h) { h.onDeselect(event); });
    execute<SelectHandler>(object, "a select handler", [&](SelectHandler& h) { h.onSelect(event); });
}

PointerEvent EventSystem::makeEvent(Object* hit) const {
    PointerEvent event;
    event.position = position_;
    event.delta = delta_;
    event.currentTarget = hit;
    // Press details are filled in only while a press is active; hover events sent during a fresh
    // down therefore carry none.
    if (press_.isActive) {
        event.pressPosition = press_.position;
        event.pressTarget = alive(press_.target);
        event.isDragging = press_.isDragging;
    }
    return event;
}

Object* EventSystem::moveTo(Vector2 position) {
    // The delta needs the old position, so it is taken first: from (100, 50) to (104, 47) it is
    // (4, -3).
    delta_ = position - position_;
    position_ = position;
    Object* hit = raycast(position);
    updateHover(hit, makeEvent(hit));
    return hit;
}

// Keeps hovered_ ordered deepest first. With button, panel, root hovered and the pointer now on a
// label in the same panel, the button exits, the label enters at index 0, and panel and root hear
// nothing.
void EventSystem::updateHover(Object* hit, const PointerEvent& event) {
    chain_.clear();
    for (Object* o = hit; o; o = o->parent()) chain_.push_back(o);
    // Exits deepest first for what the pointer left, then enters deepest first for what it reached.
    for (std::size_t i = 0; i < hovered_.size();) {
        Object* o = alive(hovered_[i]);
        if (o && std::find(chain_.begin(), chain_.end(), o) != chain_.end()) {
            ++i;
            continue;
        }
        // Removed before the handler is told. A destroyed object yields null here, so it leaves
        // the list without an exit call.
        hovered_.erase(hovered_.begin() + static_cast<std::ptrdiff_t>(i));
        execute<PointerExitHandler>(o, "a pointer-exit handler", [&](PointerExitHandler& h) { h.onPointerExit(event); });
    }
    std::size_t insertAt = 0;
    for (Object* o : chain_) {
        bool isHovered = std::any_of(hovered_.begin(), hovered_.end(), [o](const auto& w) { return alive(w) == o; });
        if (isHovered) continue;
        hovered_.insert(hovered_.begin() + static_cast<std::ptrdiff_t>(insertAt++), weakOf(o));
        execute<PointerEnterHandler>(o, "a pointer-enter handler", [&](PointerEnterHandler& h) { h.onPointerEnter(event); });
    }
}

void EventSystem::handleDown(Vector2 position) {
    // A down during an open press first ends that press at the last known position, so its
    // handlers still get their pointer-up.
    if (press_.isActive) handleUp(position_);
    Object* hit = moveTo(position);
    press_ = Press{};
    press_.isActive = true;
    press_.isEligibleForClick = true;
    press_.position = position;
    press_.target = weakOf(hit);
    const Canvas* canvas = Canvas::of(hit);
    float scale = canvas ? canvas->getScaleFactor()
                         : Canvas::scaleFor(static_cast<float>(Settings::get().screenWidth),
                                            static_cast<float>(Settings::get().screenHeight));
    // At a canvas scale of 2 the default threshold of 10 becomes 20 pixels.
    press_.thresholdPixels = dragThreshold_ * scale;
    PointerEvent event = makeEvent(hit);

    Object* selectable = findHandler<SelectHandler>(hit);
    if (selectable != getSelected()) {
        // The old selection goes even when nothing new can take its place, so pressing empty space
        // deselects. One handler that answers yes is enough to select the new object.
        changeSelection(nullptr, event);
        bool canSelect = false;
        execute<SelectHandler>(selectable, "a select check", [&](SelectHandler& h) { canSelect = canSelect || h.canSelect(); });
        if (canSelect) changeSelection(selectable, event);
    }
    // Each role is resolved separately and may land on a different ancestor: a button can take the
    // click while the list around it takes the drag.
    Object* down = findHandler<PointerDownHandler>(hit);
    press_.downHandler = weakOf(down);
    press_.upHandler = weakOf(findHandler<PointerUpHandler>(hit));
    press_.clickHandler = weakOf(findHandler<PointerClickHandler>(hit));
    press_.dragHandler = weakOf(findHandler<DragHandler>(hit));
    execute<PointerDownHandler>(down, "a pointer-down handler", [&](PointerDownHandler& h) { h.onPointerDown(event); });
}

void EventSystem::releasePress(const PointerEvent& event) {
    Object* up = alive(press_.upHandler);
    // Cleared before the call, so a press released early by a drag does not get a second
    // pointer-up from handleUp().
    press_.upHandler.reset();
    execute<PointerUpHandler>(up, "a pointer-up handler", [&](PointerUpHandler& h) { h.onPointerUp(event); });
}

void EventSystem::handleMove(Vector2 position) {
    Object* hit = moveTo(position);
    if (!press_.isActive) return;
    Object* drag = alive(press_.dragHandler);
    // Asked once per press, on straight-line distance: 12 across and 16 down make 20, which meets
    // a 20-pixel threshold. A refused drag is not offered again, and the click is lost as well.
    if (!press_.isDragAsked && (position - press_.position).magnitude() >= press_.thresholdPixels) {
        press_.isDragAsked = true;
        press_.isEligibleForClick = false;
        if (drag) {
            PointerEvent event = makeEvent(hit);
            event.isDragging = true;
            // A single refusal vetoes the drag; an object with no begin-drag handler accepts by
            // default.
            bool isAccepted = true;
            execute<BeginDragHandler>(drag, "a begin-drag handler", [&](BeginDragHandler& h) {
                if (!h.onBeginDrag(event)) isAccepted = false;
            });
            // The begin handler may have destroyed the object, so it is looked up again.
            press_.isDragging = isAccepted && alive(press_.dragHandler);
            // The pressed element lets go once the press became something else, as a button under a list does.
            if (!press_.isDragging || alive(press_.downHandler) != drag) releasePress(makeEvent(hit));
        }
    }
    // The move that starts the drag also delivers the first onDrag().
    if (press_.isDragging && drag) {
        PointerEvent event = makeEvent(hit);
        execute<DragHandler>(drag, "a drag handler", [&](DragHandler& h) { h.onDrag(event); });
    }
}

void EventSystem::handleUp(Vector2 position) {
    Object* hit = moveTo(position);
    if (!press_.isActive) return;
    PointerEvent event = makeEvent(hit);
    releasePress(event);
    if (press_.isEligibleForClick && !press_.isDragging) {
        Object* click = alive(press_.clickHandler);
        // The release must resolve to the same click handler as the press; sliding between two
        // children of one button still clicks.
        if (click && findHandler<PointerClickHandler>(hit) == click) {
            execute<PointerClickHandler>(click, "a click handler", [&](PointerClickHandler& h) { h.onPointerClick(event); });
        }
    }
    if (press_.isDragging) {
        Object* drag = alive(press_.dragHandler);
        execute<EndDragHandler>(drag, "an end-drag handler", [&](EndDragHandler& h) { h.onEndDrag(event); });
    }
    // Reset last, because the steps above still read the press.
    press_ = Press{};
}

} // namespace Engine::UI
