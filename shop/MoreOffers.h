#pragma once

#include "shop/Item.h"

#include <functional>

namespace Korvalin::Lumetria::Game::UI {
class UniversalButton;
}

namespace Korvalin::Lumetria::Game::UI::Shop {

// The button tile that swaps a shortened list for the full one.
class MoreOffers final : public Item {
public:
    using ClickEvent = std::function<void(MoreOffers&)>;

    explicit MoreOffers(UniversalButton* uiButton, Settings settings = {});

    void onStart() override;
    void setClickEvent(ClickEvent clickEvent) { clickEvent_ = std::move(clickEvent); }

private:
    UniversalButton* uiButton_;
    ClickEvent clickEvent_;
    bool isStarted_ = false;
};

} // namespace Korvalin::Lumetria::Game::UI::Shop
