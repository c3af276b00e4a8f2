#pragma once

#include "engine/core/Async.h"
#include "engine/core/Component.h"
#include "menu/enums/backgrounds/BackgroundStatus.h"

#include <memory>
#include <string>

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class Image;
}

namespace Korvalin::Lumetria::Game::UI::Backgrounds {

// One of a pack panel's five small pictures: the background itself, the locked picture for one
// still ahead, the placeholder while its picture loads, and the frame round the player's
// current background. A picture the catalogue did not preload is loaded the frame after it
// was asked for.
class MiniBackground final : public Engine::Component {
public:
    using Sprite = std::shared_ptr<const Engine::Sprite>;

    static constexpr float activeWidthPercent = 17.08f;
    static constexpr float activeHeightRatio = 0.56f;
    // The picture lies inside the frame by this share of the frame's width on each side.
    static constexpr float pictureInsetShare = 0.045f;

    // What the scene object sets: three stacked images and the three pictures of the states.
    struct Parts {
        Engine::UI::Image* uiImageBackground = nullptr;
        Engine::UI::Image* uiImageAdditional = nullptr;
        Engine::UI::Image* uiImageActive = nullptr;
        Sprite spriteActiveBackground;
        Sprite spriteInaccessibleBackground;
        Sprite spriteLoadingBackground;
    };

    explicit MiniBackground(Parts parts) : parts_(std::move(parts)) {}

    // Sizes the frame 0.1708 x miniBackgroundsWidth by that / 0.56 and shows the state: locked;
    // the current one framed; a passed one. A picture not preloaded shows the placeholder and
    // is loaded next frame.
    void init(float miniBackgroundsWidth, std::string packName, int backgroundNumber, Enums::Backgrounds::BackgroundStatus backgroundStatus);
    void onUpdate(float deltaTime) override;

    bool getIsNeedLoad() const { return isNeedLoad_; }
    bool getIsLoading() const { return isLoading_; }
    Engine::UI::Image* getImageBackground() const { return parts_.uiImageBackground; }
    Engine::UI::Image* getImageAdditional() const { return parts_.uiImageAdditional; }
    Engine::UI::Image* getImageActive() const { return parts_.uiImageActive; }
    const Parts& getParts() const { return parts_; }

    // Sets the sprite, fully opaque with one and fully transparent without, keeping the colour.
    static void setImage(Engine::UI::Image* image, Sprite sprite);

private:
    static Engine::Flow loadAsync(std::weak_ptr<Engine::Object> owner, MiniBackground* self, std::string packName,
                                  int backgroundNumber, bool isActive);
    void onLoaded(Sprite sprite, bool isActive);

    Parts parts_;
    bool isNeedLoad_ = false;
    bool isLoading_ = false;
    std::string packName_;
    int backgroundNumber_ = 0;
    bool isActive_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::Backgrounds
