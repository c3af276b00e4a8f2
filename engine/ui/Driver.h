#pragma once

#include "engine/core/Host.h"
#include "engine/core/Math.h"

#include <memory>
#include <string>

namespace Engine {
class Object;
}

namespace Engine::UI {

class RectTransform;

// Drives the UI as a player would, for tests and the headless demo: finds elements by path
// from a root ("Canvas/SettingsWindow/ButtonClose"), presses, clicks and drags at screen
// points or element centres through the event system, stepping the host one frame per input,
// and dumps the tree as text (name, active, screen rect, alpha, text) for assertions.
class Driver {
public:
    explicit Driver(Host& host, float deltaTime = 1.0f / 60.0f) : host_(host), deltaTime_(deltaTime) {}

    // The first path segment names a root (kept roots first); null when any part is missing.
    std::shared_ptr<Object> find(const std::string& path) const;
    RectTransform* findRect(const std::string& path) const;
    // The element's rectangle centre in screen pixels.
    static Vector2 centreOf(const RectTransform& rect);

    void press(Vector2 screen);
    void move(Vector2 screen);
    void release(Vector2 screen);
    // Press and release at one point, a frame each.
    void clickAt(Vector2 screen);
    // False (nothing pressed) when the path does not lead to an element with a rectangle.
    bool click(const std::string& path);
    // Press at from, steps moves to to, release there.
    void dragAt(Vector2 from, Vector2 to, int steps = 8);
    bool drag(const std::string& fromPath, const std::string& toPath, int steps = 8);
    void typeText(const std::string& utf8);
    void submit();
    void step(int frames = 1);

    // One line per object, indented by depth: name, "active" or "inactive", the screen rect
    // "(x,y wxh)" of its rectangle, the alpha it is drawn with, and a text's plain text.
    std::string dump(const std::string& rootPath) const;
    static std::string dump(const Object& root);

private:
    Host& host_;
    float deltaTime_;
};

} // namespace Engine::UI
