#pragma once

#include "engine/core/Object.h"
#include "ui/anim/EmergenceAndDisappearance.h"

#include <memory>

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class Button;
class Image;
} // namespace Engine::UI

namespace Korvalin::Lumetria::Game::UI::Game {

// What every hint button shares: a round face with the hint's icon over the toolkit button
// that takes the clicks, a lock that makes the button deaf, and enabled and disabled looks.
// A click goes to onClicked.
class HintButtonBase : public Anim::EmergenceAndDisappearance {
public:
    void onStart() override;

    void lockInput();
    void unlockInput();
    // What a click does: the toolkit button calls it.
    virtual void onClicked() = 0;

protected:
    struct Face {
        Engine::UI::Button* uiButton = nullptr;
        Engine::UI::Image* uiImageBackground = nullptr;
        Engine::UI::Image* uiImageIcon = nullptr;
    };

    // A face of the given side on root: the background that takes the clicks, the icon over it.
    static Face buildFace(const std::shared_ptr<Engine::Object>& root, std::shared_ptr<const Engine::Sprite> icon, float side);
    // Hint buttons pop in and out.
    static Effect popEffect();
    static constexpr float disabledAlpha = 0.5f;
    // The enabled or the disabled sprite on image, when there is an image.
    static void showLook(Engine::UI::Image* image, const std::shared_ptr<const Engine::Sprite>& enabled,
                         const std::shared_ptr<const Engine::Sprite>& disabled, bool isEnabled);

    HintButtonBase(Engine::UI::Button* uiButton, Effect effect, Settings settings)
        : EmergenceAndDisappearance(std::move(effect), std::move(settings)), uiButton_(uiButton) {}

private:
    Engine::UI::Button* uiButton_;
};

} // namespace Korvalin::Lumetria::Game::UI::Game
