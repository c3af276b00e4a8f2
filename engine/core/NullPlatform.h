#pragma once

#include "engine/core/Platform.h"

namespace Engine {

// No window, no input, no drawing: the host's platform in tests and headless runs, part of
// the core so that a host needs no backend.
class NullPlatform final : public Platform {
public:
    void pollInput(World&) override {}
    void render(World&) override {}
    bool isQuitRequested() const override { return false; }
};

} // namespace Engine
