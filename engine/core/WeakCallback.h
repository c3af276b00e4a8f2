#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include <memory>
#include <type_traits>
#include <utility>

namespace Engine {

// A callback to store somewhere that outlives a component (a frame-timer task, a persistent
// manager's listener, an animation handler): it holds only a weak handle on the component's
// object and does nothing once that object is destroyed. A call that returns a value gives
// a default one then.
template <typename F>
auto weakCallback(const Component& owner, F callback) {
    std::weak_ptr<Object> weak = owner.getObject();
    return [weak = std::move(weak), callback = std::move(callback)](auto&&... args) mutable {
        using Result = std::invoke_result_t<F&, decltype(args)...>;
        auto held = weak.lock();
        if (!held || held->isDestroyed()) {
            if constexpr (std::is_void_v<Result>) return;
            else return Result{};
        }
        return callback(std::forward<decltype(args)>(args)...);
    };
}

} // namespace Engine
