#pragma once

#include "shop/Product.h"

#include <array>
#include <functional>

namespace Engine::UI {
class Text;
}
namespace Korvalin::Lumetria::Game::UI {
class UniversalButton;
}

namespace Korvalin::Lumetria::Game::UI::Shop {

// The full-width tile of a pass: what it gives, each kind as "x{0}" beside its picture, and a
// buy button with the pass's cost and the pass currency. Its height is its own.
class Pass final : public Product {
public:
    using ClickEvent = std::function<void(Pass&)>;
    static constexpr std::size_t contentKindsCount = 5;

    struct Parts {
        UniversalButton* uiButtonBuy = nullptr;
        Engine::UI::Text* uiTextName = nullptr;
        // By content kind: coin, light, hammer, zipper, chest; each text stands on its slot.
        std::array<Engine::UI::Text*, contentKindsCount> uiTextContents{};
        std::array<Engine::Object*, contentKindsCount> uiContentSlots{};
    };

    explicit Pass(Parts parts, Settings settings = {});

    void onStart() override;

    void setClickEvent(ClickEvent clickEvent) { clickEvent_ = std::move(clickEvent); }
    // The name and one slot per content kind the pass gives; the other slots are hidden.
    void showInfo();
    void setCost(const std::string& money, const std::shared_ptr<const Engine::Sprite>& spriteCurrency) override;
    const Parts& getParts() const { return parts_; }

private:
    Parts parts_;
    ClickEvent clickEvent_;
    bool isStarted_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::Shop
