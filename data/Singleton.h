#pragma once

namespace Korvalin::Lumetria::Game {

// Base of the plain process-wide managers: the constructor stores the new object as the
// instance, replacing whatever was there; nothing is created lazily. The objects are never
// released: they live until the process ends.
template <typename T>
class Singleton {
public:
    static T* getInstance() { return instance; }
    static bool getIsCreated() { return instance != nullptr; }
    static void release() { instance = nullptr; }

    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

protected:
    Singleton() { instance = static_cast<T*>(this); }
    ~Singleton() {
        // Only tests destroy a manager; the slot must not keep a dangling pointer.
        if (instance == static_cast<T*>(this)) instance = nullptr;
    }

private:
    static inline T* instance = nullptr;
};

} // namespace Korvalin::Lumetria::Game
