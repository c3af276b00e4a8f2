#pragma once

#include "engine/backends/sdl/OffscreenPlatform.h"
#include "engine/core/Host.h"
#include "support/SdlTestDrivers.h"
#include "support/SettingsOverride.h"

#include <memory>

namespace TestSupport {

// A host drawing headless by the software renderer into a picture of a window's size, the
// engine's settings given that size for as long as it lives: for a render test of a few
// elements on a canvas, without a scene.
class OffscreenScreen {
public:
    OffscreenScreen(int width, int height)
        : settings_([&](Engine::Settings& s) {
              s.screenWidth = width;
              s.screenHeight = height;
          }) {
        useHeadlessSdlDrivers();
        auto created = Engine::OffscreenPlatform::create(width, height);
        if (!created) return;
        platform_ = created.get();
        host_ = std::make_unique<Engine::Host>(std::move(created));
    }

    bool isReady() const { return host_ != nullptr; }
    Engine::Host& host() { return *host_; }
    Engine::OffscreenPlatform& platform() { return *platform_; }

private:
    SettingsOverride settings_;
    Engine::OffscreenPlatform* platform_ = nullptr;
    std::unique_ptr<Engine::Host> host_;
};

} // namespace TestSupport
