#pragma once

#include "engine/core/Settings.h"

#include <utility>

namespace TestSupport {

// Changes the engine settings for one test and puts the previous ones back afterwards.
class ScopedSettings {
public:
    ScopedSettings() : saved_(Engine::Settings::get()) {}
    ~ScopedSettings() { Engine::Settings::set(saved_); }
    ScopedSettings(const ScopedSettings&) = delete;
    ScopedSettings& operator=(const ScopedSettings&) = delete;

    template <typename Change>
    void change(Change&& apply) {
        Engine::Settings s = Engine::Settings::get();
        std::forward<Change>(apply)(s);
        Engine::Settings::set(std::move(s));
    }
    void setCulture(const std::string& culture) {
        change([&](Engine::Settings& s) { s.culture = culture; });
    }

private:
    Engine::Settings saved_;
};

} // namespace TestSupport
