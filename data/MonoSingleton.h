#pragma once

#include "engine/core/Component.h"

#include <memory>

namespace Korvalin::Lumetria::Game {

// Base of the managers that are engine components on a scene object. The engine's creation
// step fills the slot, its destruction step empties it, whatever the slot holds then.
template <typename T>
class MonoSingleton : public Engine::Component {
public:
    static T* getInstance() { return instance; }
    // True while the slot holds an object that the engine has not destroyed.
    static bool getIsCreated() { return instance != nullptr && !instance->isDestroyed(); }

    void onCreate() override { instance = static_cast<T*>(this); }
    void onDestroy() final {
        instance = nullptr;
        onDestroyed();
    }

protected:
    MonoSingleton() = default;
    // A subclass's own destroy work; the slot is already empty when it runs.
    virtual void onDestroyed() {}

private:
    static inline T* instance = nullptr;
};

} // namespace Korvalin::Lumetria::Game
