#pragma once

#include <functional>

namespace Korvalin::Lumetria::Game::Interfaces::Game::WordDescriptionDictionary {

// The scene's shop as the dictionary window reaches it: opened when the coins fall short, and
// the shop screen's stack of closing handlers, on which the open window keeps one of its own
// so that a shop closed over it leaves the game scene as it is.
class IWordDescriptionDictionaryShop {
public:
    using ShopScreenHiddenEvent = std::function<void()>;

    virtual ~IWordDescriptionDictionaryShop() = default;
    virtual void openShopForWordDescriptions() = 0;
    virtual void pushShopScreenHiddenEventForWordDescriptions(ShopScreenHiddenEvent shopScreenHiddenEvent) = 0;
    virtual void popShopScreenHiddenEventForWordDescriptions() = 0;
};

} // namespace Korvalin::Lumetria::Game::Interfaces::Game::WordDescriptionDictionary
