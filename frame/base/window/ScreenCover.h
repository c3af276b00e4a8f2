#pragma once

#include <memory>
#include <string>

namespace Engine {
class Object;
}
namespace Engine::UI {
class RectTransform;
}

namespace Korvalin::Lumetria::Game::Managers::Window {

// A rectangle over the whole screen, the bands a window of another shape leaves beside the
// layout included: what a dim, a backdrop or a background lies on. Its parent should stand
// still (the canvas, or a rectangle stretched over it).
class ScreenCover {
public:
    ScreenCover() = delete;

    static Engine::UI::RectTransform& create(const std::string& name, const std::shared_ptr<Engine::Object>& parent);
};

} // namespace Korvalin::Lumetria::Game::Managers::Window
