#include "shop/WatchAd.h"

#include "engine/core/WeakCallback.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "shop/Bundle.h"
#include "ui/Style.h"
#include "ui/UniversalButton.h"

namespace Korvalin::Lumetria::Game::UI::Shop {
namespace {

// The struck-through video, white line art, in the panels' lighter navy on the tile's plate.
constexpr Engine::Color offPictureColor = Style::panelEdge;

} // namespace

WatchAd::WatchAd(Parts parts, Settings settings) : Item(std::move(settings)), parts_(std::move(parts)) {}

float WatchAd::getWidth() const { return Bundle::tileWidth(); }
float WatchAd::getHeight() const { return Bundle::tileHeight(); }

void WatchAd::onStart() {
    Item::onStart();
    if (isStarted_) return;
    isStarted_ = true;
    if (auto* button = parts_.uiButtonShow) {
        button->init();
        button->setClickedEvent([this](UniversalButton&) { onClicked(); });
    }
    if (parts_.uiButtonAll) parts_.uiButtonAll->addClickListener(Engine::weakCallback(*this, [this] { onClicked(); }));
    showButton();
    parts_.content.layOut();
}

void WatchAd::setIsEnabled(bool isEnabled) {
    // The panel re-checks every second; an unchanged state touches nothing.
    if (isEnabled == isEnabled_) return;
    isEnabled_ = isEnabled;
    if (isStarted_) updateInteractable();
}

void WatchAd::setCaptions(std::string caption, std::string offCaption) {
    caption_ = std::move(caption);
    offCaption_ = std::move(offCaption);
    if (isStarted_) showButton();
}

void WatchAd::setIsOff(bool isOff) {
    if (isOff == isOff_) return;
    isOff_ = isOff;
    if (isStarted_) showButton();
}

void WatchAd::showButton() {
    if (auto* button = parts_.uiButtonShow) {
        // The caption alone: beside an icon it would not fit the tile's button in Russian. The
        // picture above says what it plays.
        const std::string& caption = isOff_ ? offCaption_ : caption_;
        if (caption.empty()) button->setOnlyIcon(parts_.spriteAdvertisementIcon, iconWidthPercent);
        else button->setCaption(caption);
        button->setIsOff(isOff_);
    }
    if (auto* picture = parts_.uiImageIcon; picture && parts_.spriteOffPicture) {
        picture->setSprite(isOff_ ? parts_.spriteOffPicture : parts_.spritePicture);
        picture->setColor(isOff_ ? offPictureColor : Engine::Color::white());
    }
    updateInteractable();
}

void WatchAd::updateInteractable() {
    // Off, a tap still reaches the screen, which tells why nothing comes.
    const bool isReacting = isEnabled_ || isOff_;
    if (parts_.uiButtonAll) parts_.uiButtonAll->setInteractable(isReacting);
    if (parts_.uiButtonShow && !isOff_) parts_.uiButtonShow->setIsEnable(isEnabled_);
}

void WatchAd::onClicked() {
    if ((!isEnabled_ && !isOff_) || !clickEvent_) return;
    ClickEvent running = clickEvent_;
    running(*this);
}

} // namespace Korvalin::Lumetria::Game::UI::Shop
