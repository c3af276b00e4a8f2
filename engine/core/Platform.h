#pragma once

namespace Engine {

class World;

// What a window backend gives the host: input to dispatch, a frame to draw, and whether the
// user asked to quit. The null backend does nothing, for tests and the headless demo.
class Platform {
public:
    virtual ~Platform() = default;
    // Collects the device's events and hands them to the input layer.
    virtual void pollInput(World& world) = 0;
    virtual void render(World& world) = 0;
    virtual bool isQuitRequested() const = 0;
};

} // namespace Engine
