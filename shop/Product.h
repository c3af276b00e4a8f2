#pragma once

#include "data/types/shop/Product.h"
#include "shop/Item.h"

#include <memory>
#include <string>

namespace Engine {
class Sprite;
}

namespace Korvalin::Lumetria::Game::UI::Shop {

// A tile that sells one product of the catalogue.
class Product : public Item {
public:
    using Item::Item;

    void setInfo(std::shared_ptr<const Types::Shop::Product> info) { info_ = std::move(info); }
    const std::shared_ptr<const Types::Shop::Product>& getInfo() const { return info_; }
    // The sprite beside the price; none shows the price alone.
    void setCurrencyIcon(std::shared_ptr<const Engine::Sprite> sprite) { spriteCurrencyIcon_ = std::move(sprite); }
    const std::shared_ptr<const Engine::Sprite>& getCurrencyIcon() const { return spriteCurrencyIcon_; }

    virtual void setCost(const std::string& money, const std::shared_ptr<const Engine::Sprite>& spriteCurrency) = 0;

private:
    std::shared_ptr<const Types::Shop::Product> info_;
    std::shared_ptr<const Engine::Sprite> spriteCurrencyIcon_;
};

} // namespace Korvalin::Lumetria::Game::UI::Shop
