#pragma once

#include "ui/anim/Screen.h"

#include <memory>

namespace Engine {
class Object;
class Sprite;
}
namespace Engine::UI {
class AspectRatioFitter;
class Image;
class RectMask;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::Background {

// One full-screen picture that keeps its proportions while it covers the screen. Shown as a
// card, it is cut to its own rectangle and drawn on a rim with a shadow, as the change slides it.
class Background final : public Anim::Screen {
public:
    struct Parts {
        Engine::UI::Image* uiImage = nullptr;
        Engine::UI::AspectRatioFitter* uiAspectRatioFitter = nullptr;
        // The rectangle that cuts the picture to the card, and the card's rim and shadow: off
        // while the picture covers the screen.
        Engine::UI::RectMask* uiMask = nullptr;
        Engine::Object* uiCardEdge = nullptr;
    };

    Background(Parts parts, Anim::Base::Settings settings) : Screen(std::move(settings)), parts_(parts) {}

    // An empty sprite empties the image and leaves the ratio as it was.
    void setSprite(std::shared_ptr<const Engine::Sprite> sprite);
    // The picture's tint.
    void setColor(Engine::Color color);
    const std::shared_ptr<const Engine::Sprite>& getSprite() const;
    void setIsCard(bool isCard);
    bool getIsCard() const { return isCard_; }

private:
    Parts parts_;
    bool isCard_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::Background
