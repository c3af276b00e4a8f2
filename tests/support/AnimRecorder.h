#pragma once

#include "engine/anim/ClipSignalReceiver.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/World.h"

#include <functional>
#include <string>
#include <vector>

namespace TestSupport {

// Stands in for an element: records every clip signal with the frame it came in, and lets a
// test react to a signal (replay, deactivate) the way an element's handlers do.
class AnimRecorder final : public Engine::Component, public Engine::Anim::ClipSignalReceiver {
public:
    struct Signal {
        std::uint64_t frame;
        std::string what;
        bool operator==(const Signal&) const = default;
    };
    std::vector<Signal> signals;
    std::function<void(const std::string& what)> onSignal;

    void anStarted() override { record("started"); }
    void anEvent(const std::string& eventName) override { record("event:" + eventName); }
    void anEnded() override { record("ended"); }

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& s : signals) out.push_back(s.what);
        return out;
    }

private:
    void record(const std::string& what) {
        Engine::World* world = Engine::World::current();
        signals.push_back({world ? world->getFrameCount() : 0, what});
        if (onSignal) onSignal(what);
    }
};

} // namespace TestSupport
