#pragma once

#include "engine/core/Settings.h"

#include <utility>

namespace TestSupport {

// Replaces the engine settings for the life of the object and puts the old ones back after.
class SettingsOverride {
public:
    template <typename Change>
    explicit SettingsOverride(Change change) : saved_(Engine::Settings::get()) {
        Engine::Settings settings = saved_;
        change(settings);
        Engine::Settings::set(std::move(settings));
    }
    ~SettingsOverride() { Engine::Settings::set(saved_); }
    SettingsOverride(const SettingsOverride&) = delete;
    SettingsOverride& operator=(const SettingsOverride&) = delete;

private:
    Engine::Settings saved_;
};

} // namespace TestSupport
