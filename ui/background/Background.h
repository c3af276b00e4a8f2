#pragma once

#include "ui/anim/Screen.h"

#include <memory>

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class AspectRatioFitter;
class Image;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::Background {

// One full-screen picture that keeps its proportions while it covers the screen.
class Background final : public Anim::Screen {
public:
    struct Parts {
        Engine::UI::Image* uiImage = nullptr;
        Engine::UI::AspectRatioFitter* uiAspectRatioFitter = nullptr;
    };

    Background(Parts parts, Anim::Base::Settings settings) : Screen(std::move(settings)), parts_(parts) {}

    // An empty sprite empties the image and leaves the ratio as it was.
    void setSprite(std::shared_ptr<const Engine::Sprite> sprite);
    // The picture's tint.
    void setColor(Engine::Color color);
    const std::shared_ptr<const Engine::Sprite>& getSprite() const;

private:
    Parts parts_;
};

} // namespace Korvalin::Lumetria::Game::UI::Background
