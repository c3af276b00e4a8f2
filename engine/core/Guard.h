#pragma once

#include "engine/core/Async.h"

#include <exception>
#include <utility>

namespace Engine {

// Runs an engine-boundary call (an event handler, a component handler): an exception that
// escapes it is logged and swallowed, so the frame goes on. Returns false when it threw.
template <typename F>
bool guarded(const char* where, F&& call) noexcept {
    try {
        std::forward<F>(call)();
        return true;
    } catch (...) {
        Detail::logEscapedException(std::current_exception(), where);
        return false;
    }
}

} // namespace Engine
