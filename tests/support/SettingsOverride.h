#pragma once

#include "engine/core/Host.h"
#include "engine/core/Settings.h"

#include <utility>

namespace TestSupport {

// Replaces the engine settings for the life of the object and puts the old ones back after:
// the current host's, or the standalone ones (which a host made later starts from) when no
// host runs. When the host it changed is gone by then, there is nothing to put back.
class SettingsOverride {
public:
    template <typename Change>
    explicit SettingsOverride(Change change) : host_(Engine::Host::current()), saved_(Engine::Settings::get()) {
        Engine::Settings settings = saved_;
        change(settings);
        Engine::Settings::set(std::move(settings));
    }
    ~SettingsOverride() {
        if (!host_) {
            Engine::Settings::standalone() = saved_;
        } else if (Engine::Host::current() == host_) {
            host_->settings() = saved_;
        }
    }
    SettingsOverride(const SettingsOverride&) = delete;
    SettingsOverride& operator=(const SettingsOverride&) = delete;

private:
    Engine::Host* host_;
    Engine::Settings saved_;
};

} // namespace TestSupport
