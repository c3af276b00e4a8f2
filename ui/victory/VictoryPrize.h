#pragma once

#include "ui/anim/EmergenceAndDisappearance.h"

#include <memory>

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class AspectRatioFitter;
class Image;
class Text;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::Victory {

// One prize tile of the victory scene: the prize's icon and "x {count}" under it.
class VictoryPrize final : public Anim::EmergenceAndDisappearance {
public:
    struct Parts {
        Engine::UI::Image* uiImageIcon = nullptr;
        Engine::UI::AspectRatioFitter* uiAspectRatioFitterIcon = nullptr;
        Engine::UI::Text* uiTextCount = nullptr;
    };

    VictoryPrize(Parts parts, Effect effect, Settings settings)
        : EmergenceAndDisappearance(std::move(effect), std::move(settings)), parts_(parts) {}

    void onStart() override;

    // The icon keeps the sprite's proportions; no sprite leaves the icon empty.
    void setData(std::shared_ptr<const Engine::Sprite> sprite, int count);

    const Parts& getParts() const { return parts_; }

private:
    Parts parts_;
};

} // namespace Korvalin::Lumetria::Game::UI::Victory
