#include "shop/WatchAd.h"

#include "engine/core/WeakCallback.h"
#include "engine/ui/Button.h"
#include "shop/Bundle.h"
#include "ui/UniversalButton.h"

namespace Korvalin::Lumetria::Game::UI::Shop {

WatchAd::WatchAd(Parts parts, Settings settings) : Item(std::move(settings)), parts_(std::move(parts)) {}

float WatchAd::getWidth() const { return Bundle::tileWidth(); }
float WatchAd::getHeight() const { return Bundle::tileHeight(); }

void WatchAd::onStart() {
    Item::onStart();
    if (isStarted_) return;
    isStarted_ = true;
    if (auto* button = parts_.uiButtonShow) {
        button->init();
        button->setOnlyIcon(parts_.spriteAdvertisementIcon, iconWidthPercent);
        button->setClickedEvent([this](UniversalButton&) { onClicked(); });
        button->setIsEnable(isEnabled_);
    }
    if (parts_.uiButtonAll) {
        parts_.uiButtonAll->addClickListener(Engine::weakCallback(*this, [this] { onClicked(); }));
        parts_.uiButtonAll->setInteractable(isEnabled_);
    }
    parts_.content.layOut();
}

void WatchAd::setIsEnabled(bool isEnabled) {
    // The panel re-checks every second; an unchanged state touches nothing.
    if (isEnabled == isEnabled_) return;
    isEnabled_ = isEnabled;
    if (parts_.uiButtonAll) parts_.uiButtonAll->setInteractable(isEnabled);
    if (parts_.uiButtonShow) parts_.uiButtonShow->setIsEnable(isEnabled);
}

void WatchAd::onClicked() {
    if (!isEnabled_ || !clickEvent_) return;
    ClickEvent running = clickEvent_;
    running(*this);
}

} // namespace Korvalin::Lumetria::Game::UI::Shop
