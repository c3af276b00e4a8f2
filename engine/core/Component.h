#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace Engine {

class Object;

// A behaviour attached to an object. The engine calls the handlers below, each named by when
// it runs; a handler that throws is logged and the frame goes on.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Creation: synchronously inside addComponent, before any start of its scene.
    virtual void onCreate() {}
    // Start: once, before the first per-frame call, in a frame after creation.
    virtual void onStart() {}
    // Per frame, while the object is active in the hierarchy.
    virtual void onUpdate(float deltaTime) { (void)deltaTime; }
    // Destruction: when the engine destroys the object (end of frame, or a scene change).
    virtual void onDestroy() {}
    virtual void onFocusChanged(bool hasFocus) { (void)hasFocus; }
    virtual void onQuit() {}

    // The object this component is attached to; null once the object is gone.
    std::shared_ptr<Object> getObject() const { return object_.lock(); }
    Object* object() const { return rawObject_; }
    bool isDestroyed() const { return isDestroyed_; }
    bool isStarted() const { return isStarted_; }
    bool isActiveAndEnabled() const;
    // Whether the world calls onUpdate each frame: true for classes that override it.
    bool hasUpdate() const { return hasUpdate_; }

    // True when T (or a base between it and Component) overrides onUpdate. An override the
    // caller cannot name counts as one, so it is never skipped.
    template <typename T>
    static constexpr bool overridesUpdate() {
        if constexpr (requires { &T::onUpdate; }) {
            return !std::is_same_v<decltype(&T::onUpdate), void (Component::*)(float)>;
        } else {
            return true;
        }
    }

protected:
    Component() = default;

private:
    friend class Object;
    friend class World;
    std::weak_ptr<Object> object_;
    Object* rawObject_ = nullptr;
    // The class it was added as, which is its own class.
    const std::type_info* type_ = nullptr;
    bool isStarted_ = false;
    bool isDestroyed_ = false;
    bool hasUpdate_ = true;
};

} // namespace Engine
