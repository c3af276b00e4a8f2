#pragma once

#include "shop/Item.h"
#include "shop/ItemContent.h"

#include <functional>
#include <memory>
#include <string>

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
// button that starts the advertisement, captioned. Disabled, neither the tile nor its button
// reacts. Off, where no advertisement can ever come, the picture is the struck-through video and
// the button says so in the off colours, and a tap still reaches the screen to tell why.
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
        // The picture while off, drawn in offPictureColor; the one it replaces.
        std::shared_ptr<const Engine::Sprite> spriteOffPicture;
        std::shared_ptr<const Engine::Sprite> spritePicture;
    };

    explicit WatchAd(Parts parts, Settings settings = {});

    void onStart() override;
    float getWidth() const override;
    float getHeight() const override;

    void setClickEvent(ClickEvent clickEvent) { clickEvent_ = std::move(clickEvent); }
    void setContentText(const std::string& text) const { parts_.content.setText(text); }
    void setIsEnabled(bool isEnabled);
    bool getIsEnabled() const { return isEnabled_; }
    // The button's caption while on and while off.
    void setCaptions(std::string caption, std::string offCaption);
    void setIsOff(bool isOff);
    bool getIsOff() const { return isOff_; }
    const Parts& getParts() const { return parts_; }

private:
    void onClicked();
    void showButton();
    void updateInteractable();

    Parts parts_;
    ClickEvent clickEvent_;
    std::string caption_;
    std::string offCaption_;
    bool isEnabled_ = true;
    bool isOff_ = false;
    bool isStarted_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::Shop
