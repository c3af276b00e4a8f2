#pragma once

#include "engine/core/Host.h"

#include <memory>

namespace Engine {

// Keeps one stage handler on the current host for an engine service (animation, audio) that
// starts its stage work only once something uses it: attach() adds the handler to the current
// host once, and again should another host have taken over. The handler goes away with its host.
class StageHook {
public:
    StageHook(Host::Stage stage, Host::StageHandler handler);
    ~StageHook();
    StageHook(const StageHook&) = delete;
    StageHook& operator=(const StageHook&) = delete;

    // True when the handler is on the current host (false when there is none).
    bool attach();
    bool isAttached() const;

private:
    Host::Stage stage_;
    Host::StageHandler handler_;
    Host* host_ = nullptr;
    Host::Token token_ = 0;
    // Owned by the handler on the host: it expires when the host drops its handlers.
    std::weak_ptr<int> alive_;
};

} // namespace Engine
