#pragma once

#include "engine/core/Log.h"

namespace Fuzz {

// Stops echoing log lines to stderr, once per process: a target whose input is logged would
// print millions of lines and only slow the run.
inline void quietLog() {
    static const bool isQuiet = [] {
        Engine::Log::setEchoToStderr(false);
        return true;
    }();
    (void)isQuiet;
}

} // namespace Fuzz
