/*
 * Turns a press on the tile's button into clickEvent_, binding the button once however often the
 * tile starts.
 */
#include "shop/MoreOffers.h"

#include "ui/UniversalButton.h"

namespace Korvalin::Lumetria::Game::UI::Shop {

MoreOffers::MoreOffers(UniversalButton* uiButton, Settings settings) : Item(std::move(settings)), uiButton_(uiButton) {}

void MoreOffers::onStart() {
    Item::onStart();
    if (isStarted_ || !uiButton_) return;
    isStarted_ = true;
    uiButton_->init();
    uiButton_->setClickedEvent([this](UniversalButton&) {
        if (!clickEvent_) return;
        // The copy keeps the running handler whole if it sets another.
        ClickEvent running = clickEvent_;
        running(*this);
    });
}

} // namespace Korvalin::Lumetria::Game::UI::Shop
