#pragma once

#include "shop/ItemContent.h"
#include "shop/Product.h"

#include <functional>

namespace Engine::UI {
class Button;
class Image;
} // namespace Engine::UI
namespace Korvalin::Lumetria::Game::UI {
class UniversalButton;
}

namespace Korvalin::Lumetria::Game::UI::Shop {

// The half-width tile of a coin pack: its picture, the coins it gives and a buy button with
// the price. The whole tile buys too.
class Bundle final : public Product {
public:
    using ClickEvent = std::function<void(Bundle&)>;

    // Of the reference height: a bundle or watch-ad tile is H x 0.26 / 1.263 x 0.9305184 wide
    // and H x 0.26 x 0.9456137 high.
    static float tileWidth();
    static float tileHeight();

    struct Parts {
        Engine::UI::Button* uiButtonAll = nullptr;
        UniversalButton* uiButtonBuy = nullptr;
        Engine::UI::Image* uiImageIcon = nullptr;
        ItemContent content;
    };

    explicit Bundle(Parts parts, Settings settings = {});

    void onStart() override;
    float getWidth() const override { return tileWidth(); }
    float getHeight() const override { return tileHeight(); }

    void setClickEvent(ClickEvent clickEvent) { clickEvent_ = std::move(clickEvent); }
    // The pack's picture; none hides it.
    void setIcon(std::shared_ptr<const Engine::Sprite> sprite);
    void setContentText(const std::string& text) const { parts_.content.setText(text); }
    void setCost(const std::string& money, const std::shared_ptr<const Engine::Sprite>& spriteCurrency) override;
    const Parts& getParts() const { return parts_; }

protected:
    // The price goes on as the tile appears.
    void onEmergenceAndDisappearanceShowStartedEvent() override;

private:
    void onClicked();

    Parts parts_;
    ClickEvent clickEvent_;
    bool isStarted_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::Shop
