/*
 * Declares a block that holds its image by plain pointer and shares ownership of the sprite to
 * show.
 */
#pragma once

#include "ui/universalwindow/UniversalWindowBlock.h"

#include <memory>

namespace Engine {
class Sprite;
}

namespace Engine::UI {
class Image;
}

namespace Korvalin::Lumetria::Game::UI::UniversalImage {

// A window block showing one picture.
class UniversalImage final : public UniversalWindow::UniversalWindowBlock {
public:
    struct Parts {
        Engine::UI::Image* uiImage = nullptr;
        std::shared_ptr<const Engine::Sprite> uiSprite;
        // Decides alone whether a show sets uiSprite: if true even a null sprite is passed on, if
        // false the image is left as it is.
        bool isSetSprite = false;
    };

    UniversalImage(Parts parts, const UniversalWindowBlock::Settings& settings) : UniversalWindowBlock(settings), parts_(std::move(parts)) {}

    void initShow() override;
    void setSprite(std::shared_ptr<const Engine::Sprite> sprite);

private:
    Parts parts_;
};

} // namespace Korvalin::Lumetria::Game::UI::UniversalImage
