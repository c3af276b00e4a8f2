#pragma once

#include "engine/core/Platform.h"

namespace Engine {

// No window, no input, no drawing: the backend of tests and headless runs.
class NullPlatform final : public Platform {
public:
    void pollInput(World&) override {}
    void render(World&) override {}
    bool isQuitRequested() const override { return false; }
};

} // namespace Engine
