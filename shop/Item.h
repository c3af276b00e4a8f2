#pragma once

#include "ui/anim/EmergenceAndDisappearance.h"

#include <functional>

namespace Korvalin::Lumetria::Game::UI::Shop {

// Any tile of the shop's list. The screen places it, shows and hides it with the screen, and
// drops it at the next rebuild.
class Item : public Anim::EmergenceAndDisappearance {
public:
    using RemoveEvent = std::function<void(Item&)>;

    static constexpr const char* itemName = "shopItem";

    explicit Item(Settings settings = {});

    void setRemoveEvent(RemoveEvent removeEvent) { removeEvent_ = std::move(removeEvent); }
    // Destroys the tile, then tells removeEvent when set.
    void remove();

private:
    RemoveEvent removeEvent_;
};

} // namespace Korvalin::Lumetria::Game::UI::Shop
