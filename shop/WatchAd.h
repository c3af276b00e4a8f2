#pragma once

#include "shop/Item.h"
#include "shop/ItemContent.h"

#include <functional>
#include <memory>

namespace Engine {
class Sprite;
}
namespace Engine::UI {
class Button;
class Image;
} // namespace Engine::UI
namespace Korvalin::Lumetria::Game::UI {
class UniversalButton;
}

namespace Korvalin::Lumetria::Game::UI::Shop {

// The half-width tile of the free coins: its picture, the coins an advertisement pays and a
// button that starts the advertisement. Disabled, neither the tile nor its button reacts.
class WatchAd final : public Item {
public:
    using ClickEvent = std::function<void(WatchAd&)>;
    // Of the width of the button's text-and-icon area; the icon's picture is drawn that wide for
    // the tile's button, so it stands in the middle.
    static constexpr float iconWidthPercent = 0.45f;

    struct Parts {
        Engine::UI::Button* uiButtonAll = nullptr;
        UniversalButton* uiButtonShow = nullptr;
        Engine::UI::Image* uiImageIcon = nullptr;
        ItemContent content;
        std::shared_ptr<const Engine::Sprite> spriteAdvertisementIcon;
    };

    explicit WatchAd(Parts parts, Settings settings = {});

    void onStart() override;
    float getWidth() const override;
    float getHeight() const override;

    void setClickEvent(ClickEvent clickEvent) { clickEvent_ = std::move(clickEvent); }
    void setContentText(const std::string& text) const { parts_.content.setText(text); }
    void setIsEnabled(bool isEnabled);
    bool getIsEnabled() const { return isEnabled_; }
    const Parts& getParts() const { return parts_; }

private:
    void onClicked();

    Parts parts_;
    ClickEvent clickEvent_;
    bool isEnabled_ = true;
    bool isStarted_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::Shop
