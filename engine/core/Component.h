#pragma once

#include <memory>
#include <string>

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

protected:
    Component() = default;

private:
    friend class Object;
    friend class World;
    std::weak_ptr<Object> object_;
    Object* rawObject_ = nullptr;
    bool isStarted_ = false;
    bool isDestroyed_ = false;
};

} // namespace Engine
