#pragma once

#include "engine/core/BlockPool.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Engine {

class World;
class Object;

// An object's children and components, in the scene tree's pool like the objects: tearing a
// long table down then frees no heap block per row.
using ObjectList = std::vector<std::shared_ptr<Object>, BlockAllocator<std::shared_ptr<Object>>>;
using ComponentList = std::vector<std::shared_ptr<Component>, BlockAllocator<std::shared_ptr<Component>>>;

// A node of the scene tree: a name, an active flag, ordered children and components. Objects
// are shared: a flow that outlives its object keeps it alive and can see it was destroyed,
// and touching a destroyed object is refused with a logged error.
class Object : public std::enable_shared_from_this<Object> {
public:
    // A new root object in the world's current scene.
    static std::shared_ptr<Object> create(std::string name);
    // A new object under parent (or a root when parent is null).
    static std::shared_ptr<Object> create(std::string name, const std::shared_ptr<Object>& parent);
    // Marks the object for destruction at the end of the frame.
    static void destroy(const std::shared_ptr<Object>& object);

    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    bool isActiveSelf() const { return isActiveSelf_; }
    bool isActiveInHierarchy() const;
    void setActive(bool isActive);

    bool isDestroyed() const { return isDestroyed_; }
    bool isDestroyPending() const { return isDestroyPending_; }
    // Logs an error naming the operation when the object is destroyed; true when usable.
    bool checkAlive(const char* operation) const;

    std::shared_ptr<Object> getParent() const { return parent_.lock(); }
    Object* parent() const { return rawParent_; }
    // Moves the object under parent (null: to the scene roots), appended as the last child.
    void setParent(const std::shared_ptr<Object>& parent);
    const ObjectList& getChildren() const { return children_; }
    std::size_t getSiblingIndex() const;
    void setSiblingIndex(std::size_t index);
    std::shared_ptr<Object> findChild(const std::string& name) const;
    // A path of child names separated by '/'.
    std::shared_ptr<Object> findByPath(const std::string& path) const;

    // Kept across scene changes; applies to the object's root.
    void setKeepAcrossScenes();
    bool isKeptAcrossScenes() const;

    template <typename T, typename... Args>
    std::shared_ptr<T> addComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        // From the pool: a tree's rectangles and layout groups then sit side by side.
        auto component = std::allocate_shared<T>(BlockAllocator<T>{}, std::forward<Args>(args)...);
        attach(component, Component::overridesUpdate<T>(), typeid(T));
        return component;
    }

    template <typename T>
    std::shared_ptr<T> getComponent() const {
        for (const auto& c : components_) {
            if (auto typed = as<T>(c)) return typed;
        }
        return nullptr;
    }

    template <typename T>
    std::shared_ptr<T> getComponentInChildren(bool includeInactive = false) const {
        std::shared_ptr<T> found;
        visit(includeInactive, [&](const Object& o) {
            if (!found) found = o.getComponent<T>();
            return !found;
        });
        return found;
    }

    template <typename T>
    std::vector<std::shared_ptr<T>> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<std::shared_ptr<T>> found;
        visit(includeInactive, [&](const Object& o) {
            for (const auto& c : o.components_) {
                if (auto typed = as<T>(c)) found.push_back(std::move(typed));
            }
            return true;
        });
        return found;
    }

    const ComponentList& getComponents() const { return components_; }
    // The first component when its exact type is T: a lookup that reads only the object, for
    // a component that nearly always comes first (a UI element's rectangle).
    template <typename T>
    T* getFirstComponentIf() const {
        return firstType_ && *firstType_ == typeid(T) ? static_cast<T*>(firstComponent_) : nullptr;
    }

    // Depth first, this object first; visitor returns false to stop.
    void visit(bool includeInactive, const std::function<bool(const Object&)>& visitor) const;

    World* world() const { return world_; }

    // Moves whenever any object leaves or joins a parent: what a cache keyed on an object's
    // parent compares instead of reading the object.
    static std::uint64_t getParentGeneration() { return parentGeneration_; }

private:
    friend class World;
    explicit Object(std::string name);
    // A component of a final class is told by its own class: a search of a whole tree then
    // runs no dynamic_cast on every component it passes.
    template <typename T>
    static std::shared_ptr<T> as(const std::shared_ptr<Component>& component) {
        if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>) {
            const std::type_info* type = component->type_;
            return type && *type == typeid(T) ? std::static_pointer_cast<T>(component) : nullptr;
        } else {
            return std::dynamic_pointer_cast<T>(component);
        }
    }
    struct Pooled;
    void attach(const std::shared_ptr<Component>& component, bool hasUpdate, const std::type_info& type);
    bool visitImpl(bool includeInactive, const std::function<bool(const Object&)>& visitor) const;
    void detachFromParent();
    Object* root();

    static inline std::uint64_t parentGeneration_ = 0;

    std::string name_;
    bool isActiveSelf_ = true;
    bool isDestroyed_ = false;
    bool isDestroyPending_ = false;
    bool isKept_ = false;
    // Set while its children are destroyed; they leave children_ together afterwards.
    bool isTearingDown_ = false;
    World* world_ = nullptr;
    std::weak_ptr<Object> parent_;
    Object* rawParent_ = nullptr;
    ObjectList children_;
    ComponentList components_;
    Component* firstComponent_ = nullptr;
    const std::type_info* firstType_ = nullptr;
};

struct Object::Pooled final : Object {
    explicit Pooled(std::string name) : Object(std::move(name)) {}
};

// A template object: a function that fills a freshly created object with its components and
// children. instantiate runs it synchronously, so every creation handler has run on return.
using Template = std::function<void(const std::shared_ptr<Object>& root)>;

std::shared_ptr<Object> instantiate(const Template& objectTemplate, std::string name,
                                    const std::shared_ptr<Object>& parent = nullptr);

} // namespace Engine
