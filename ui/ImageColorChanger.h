#pragma once

#include "engine/ui/Image.h"
#include "ui/ColorChangerBase.h"

namespace Korvalin::Lumetria::Game::UI {

// Changes an image's colour linearly; without an image given, the image on its own object.
class ImageColorChanger final : public ColorChangerBase<ImageColorChanger, Engine::UI::Image> {
public:
    explicit ImageColorChanger(Engine::UI::Image* uiImage = nullptr) : ColorChangerBase(uiImage) {}
    Engine::UI::Image* getUiImage() const { return target_; }
};

} // namespace Korvalin::Lumetria::Game::UI
