#pragma once

#include <memory>
#include <utility>
#include <vector>

namespace Engine {

// The engine services one host runs (animation, dispatcher, workers, audio device, fonts,
// the UI's registries), each made on first use and owned here, so none outlives its host and
// two hosts in a row share nothing. They go newest first: a worker made after the dispatcher
// it posts to still finds that dispatcher while it finishes its queue.
class HostServices {
public:
    HostServices() = default;
    ~HostServices() { close(); }
    HostServices(const HostServices&) = delete;
    HostServices& operator=(const HostServices&) = delete;

    // The service of type T, made with args the first time.
    template <typename T, typename... Args>
    T& get(Args&&... args) {
        if (T* found = find<T>()) return *found;
        auto made = std::make_unique<Slot<T>>(std::forward<Args>(args)...);
        T& service = made->value;
        slots_.push_back(std::move(made));
        return service;
    }

    // None until get<T>() made it.
    template <typename T>
    T* find() const {
        for (const auto& slot : slots_) {
            if (slot->key() == key<T>()) return &static_cast<Slot<T>*>(slot.get())->value;
        }
        return nullptr;
    }

    // Destroys every service, newest first, and takes no new one. A service that asks for
    // another while going finds it still there.
    void close() {
        isClosed_ = true;
        while (!slots_.empty()) {
            auto last = std::move(slots_.back());
            slots_.pop_back();
            last.reset();
        }
    }
    bool isClosed() const { return isClosed_; }

    std::size_t size() const { return slots_.size(); }

private:
    struct SlotBase {
        virtual ~SlotBase() = default;
        virtual const void* key() const = 0;
    };
    template <typename T>
    struct Slot final : SlotBase {
        template <typename... Args>
        explicit Slot(Args&&... args) : value(std::forward<Args>(args)...) {}
        const void* key() const override { return HostServices::key<T>(); }
        T value;
    };
    // One address per type, as the type's identity (no RTTI name comparison).
    template <typename T>
    static const void* key() {
        static const char tag = 0;
        return &tag;
    }

    std::vector<std::unique_ptr<SlotBase>> slots_;
    bool isClosed_ = false;
};

} // namespace Engine
