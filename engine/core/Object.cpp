/*
 * Builds and changes the scene tree: it creates objects, links them to parents, orders and
 * searches them, and attaches components. A parent owns its children through shared pointers,
 * while a child points back through a weak and a raw pointer that must change together. An object
 * without a parent is registered as a root of its world, if it has one. Changes of order, parent,
 * active flag or components are reported to the world with markChanged. Destruction is only
 * flagged and queued here.
 */
#include "engine/core/Object.h"

#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

#include <algorithm>

namespace Engine {

// A component not yet attached has no rawObject_ and counts as inactive. There is no enabled flag
// of its own to check.
bool Component::isActiveAndEnabled() const {
    return !isDestroyed_ && rawObject_ && !rawObject_->isDestroyed() && rawObject_->isActiveInHierarchy();
}

Object::Object(std::string name) : name_(std::move(name)) {}

Object::~Object() = default;

std::shared_ptr<Object> Object::create(std::string name) { return create(std::move(name), nullptr); }

std::shared_ptr<Object> Object::create(std::string name, const std::shared_ptr<Object>& parent) {
    // One pooled block for the object and its count: a walk over a tree reads one place per object.
    std::shared_ptr<Object> object = std::allocate_shared<Pooled>(BlockAllocator<Pooled>{}, std::move(name));
    // A child joins its parent's world, which need not be the current one.
    World* world = parent ? parent->world_ : World::current();
    object->world_ = world;
    // With a destroyed parent the error is logged and the object becomes a root instead, so the
    // caller still gets an object.
    if (parent && parent->checkAlive("create child")) {
        object->parent_ = parent;
        object->rawParent_ = parent.get();
        parent->children_.push_back(object);
        if (world) world->markChanged();
    } else if (world) {
        world->addRoot(object);
    }
    return object;
}

void Object::destroy(const std::shared_ptr<Object>& object) {
    // The pending flag keeps an object from being queued twice. Until isDestroyed_ is set,
    // checkAlive still passes and the object can be used.
    if (!object || object->isDestroyed_ || object->isDestroyPending_) return;
    object->isDestroyPending_ = true;
    if (object->world_) object->world_->enqueueDestroy(object);
}

bool Object::checkAlive(const char* operation) const {
    if (!isDestroyed_) return true;
    Log::error(std::string("Engine: ") + operation + " on destroyed object \"" + name_ + "\" refused");
    return false;
}

bool Object::isActiveInHierarchy() const {
    // Starts at the object itself, so one cleared flag anywhere up to the root is enough to make
    // it inactive.
    for (const Object* o = this; o; o = o->rawParent_) {
        if (!o->isActiveSelf_) return false;
    }
    return !isDestroyed_;
}

void Object::setActive(bool isActive) {
    if (!checkAlive("setActive")) return;
    if (isActiveSelf_ == isActive) return;
    isActiveSelf_ = isActive;
    if (world_) world_->markChanged();
}

std::size_t Object::getSiblingIndex() const {
    // A root reports 0 too, so 0 does not prove that the object is a first child.
    if (!rawParent_) return 0;
    const auto& siblings = rawParent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return i;
    }
    return 0;
}

void Object::setSiblingIndex(std::size_t index) {
    if (!checkAlive("setSiblingIndex") || !rawParent_) return;
    // A parent being destroyed walks its children by index; their order no longer matters.
    if (rawParent_->isTearingDown_) return;
    auto& siblings = rawParent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(), [this](const auto& c) { return c.get() == this; });
    if (it == siblings.end()) return;
    // Copied before the erase: the parent's list may hold the last owner, and erasing it would
    // destroy this object in the middle of the call.
    auto self = *it;
    siblings.erase(it);
    // The index counts after the removal and is capped to the end. With children A, B, C, moving A
    // to 2 or to 9 gives B, C, A.
    index = std::min(index, siblings.size());
    siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), self);
    if (world_) world_->markChanged();
}

void Object::detachFromParent() {
    if (rawParent_) {
        // A parent being torn down walks its list, so the entry stays there and only this object's
        // own links are cut.
        if (!rawParent_->isTearingDown_) {
            auto& siblings = rawParent_->children_;
            std::erase_if(siblings, [this](const auto& c) { return c.get() == this; });
        }
        rawParent_ = nullptr;
        parent_.reset();
        ++parentGeneration_;
        if (world_) world_->markChanged();
    } else if (world_) {
        world_->removeRoot(this);
    }
}

void Object::setParent(const std::shared_ptr<Object>& parent) {
    if (!checkAlive("setParent")) return;
    if (parent && !parent->checkAlive("setParent (new parent)")) return;
    // The walk begins at the new parent itself, so making an object its own parent is refused as
    // well.
    for (const Object* p = parent.get(); p; p = p->rawParent_) {
        if (p == this) {
            Log::error("Engine: setParent would make \"" + name_ + "\" its own ancestor");
            return;
        }
    }
    // Keeps the object alive between leaving the old owner's list and entering the new one.
    auto self = shared_from_this();
    // Must be read before detaching: the flag is looked up on the root, and afterwards this object
    // is its own root.
    bool wasKept = isKeptAcrossScenes();
    detachFromParent();
    if (parent) {
        parent_ = parent;
        rawParent_ = parent.get();
        ++parentGeneration_;
        parent->children_.push_back(self);
        if (world_) world_->markChanged();
    } else if (world_) {
        // An object taken out of a kept tree stays kept as a root.
        isKept_ = wasKept;
        world_->addRoot(self);
    }
}

std::shared_ptr<Object> Object::findChild(const std::string& name) const {
    // Looks at direct children only; among equal names the first in sibling order wins.
    for (const auto& child : children_) {
        if (child->name_ == name) return child;
    }
    return nullptr;
}

std::shared_ptr<Object> Object::findByPath(const std::string& path) const {
    std::shared_ptr<Object> current;
    const Object* at = this;
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t slash = path.find('/', start);
        std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        // Empty parts are skipped, so "/a//b/" finds the same object as "a/b". An empty path has
        // no part at all and gives null.
        if (!part.empty()) {
            current = at->findChild(part);
            if (!current) return nullptr;
            at = current.get();
        }
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return current;
}

Object* Object::root() {
    Object* o = this;
    while (o->rawParent_) o = o->rawParent_;
    return o;
}

void Object::setKeepAcrossScenes() {
    if (!checkAlive("setKeepAcrossScenes")) return;
    Object* r = root();
    if (r->isKept_) return;
    r->isKept_ = true;
    if (world_) world_->makeKept(r);
}

bool Object::isKeptAcrossScenes() const {
    const Object* o = this;
    while (o->rawParent_) o = o->rawParent_;
    return o->isKept_;
}

void Object::attach(const std::shared_ptr<Component>& component, bool hasUpdate, const std::type_info& type) {
    if (!checkAlive("addComponent")) return;
    component->hasUpdate_ = hasUpdate;
    component->object_ = weak_from_this();
    component->rawObject_ = this;
    component->type_ = &type;
    components_.push_back(component);
    // Components are appended, so the first one stays first; caching it with its type lets
    // getFirstComponentIf answer without touching the component.
    if (components_.size() == 1) {
        firstComponent_ = component.get();
        firstType_ = &type;
    }
    if (world_) world_->markChanged();
    // Runs once the component is linked and listed, so the handler can reach its object and add
    // more components. Those are queued for start before this one, whose own enqueueStart comes
    // after the handler.
    guarded("a creation handler", [&] { component->onCreate(); });
    if (world_) world_->enqueueStart(component);
}

void Object::visit(bool includeInactive, const std::function<bool(const Object&)>& visitor) const {
    visitImpl(includeInactive, visitor);
}

bool Object::visitImpl(bool includeInactive, const std::function<bool(const Object&)>& visitor) const {
    // True means "go on": an inactive subtree is skipped but its siblings are still visited.
    // Ancestors above the starting object are not checked.
    if (!includeInactive && !isActiveSelf_) return true;
    if (!visitor(*this)) return false;
    for (const auto& child : children_) {
        if (!child->visitImpl(includeInactive, visitor)) return false;
    }
    return true;
}

std::shared_ptr<Object> instantiate(const Template& objectTemplate, std::string name,
                                    const std::shared_ptr<Object>& parent) {
    auto object = Object::create(std::move(name), parent);
    // The object is already in the tree when the template fills it. An empty template leaves it
    // bare.
    if (objectTemplate) objectTemplate(object);
    return object;
}

} // namespace Engine
