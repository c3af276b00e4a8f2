/*
 * Runs the coin pack tile: onStart connects the buy button and the whole-tile button to one click
 * path, which calls the handler given by setClickEvent. The price is written each time the tile
 * starts to appear, so product info set before that is picked up.
 */
#include "shop/Bundle.h"

#include "data/utils/ScreenUtils.h"
#include "engine/core/Object.h"
#include "engine/core/WeakCallback.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/UniversalButton.h"

namespace Korvalin::Lumetria::Game::UI::Shop {

float Bundle::tileWidth() {
    return static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().y) * 0.26f / 1.263f * 0.9305184f;
}

float Bundle::tileHeight() { return static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().y) * 0.26f * 0.9456137f; }

Bundle::Bundle(Parts parts, Settings settings) : Product(std::move(settings)), parts_(parts) {}

void Bundle::onStart() {
    Product::onStart();
    // A repeated start must not add a second click listener, or one tap would buy twice.
    if (isStarted_) return;
    isStarted_ = true;
    if (parts_.uiButtonBuy) {
        parts_.uiButtonBuy->init();
        parts_.uiButtonBuy->setClickedEvent([this](UniversalButton&) { onClicked(); });
    }
    if (parts_.uiButtonAll) parts_.uiButtonAll->addClickListener(Engine::weakCallback(*this, [this] { onClicked(); }));
    parts_.content.layOut();
}

void Bundle::onClicked() {
    if (!clickEvent_) return;
    // The call runs on a copy, so the handler may replace clickEvent_ without destroying itself
    // while running.
    ClickEvent running = clickEvent_;
    running(*this);
}

void Bundle::setIcon(std::shared_ptr<const Engine::Sprite> sprite) {
    if (!parts_.uiImageIcon) return;
    // The null test comes before the move, which leaves sprite empty.
    parts_.uiImageIcon->object()->setActive(sprite != nullptr);
    parts_.uiImageIcon->setSprite(std::move(sprite));
}

void Bundle::setCost(const std::string& money, const std::shared_ptr<const Engine::Sprite>& spriteCurrency) {
    if (!parts_.uiButtonBuy) return;
    if (spriteCurrency) parts_.uiButtonBuy->setCaptionAndIcon(money, spriteCurrency);
    else parts_.uiButtonBuy->setCaption(money);
}

void Bundle::onEmergenceAndDisappearanceShowStartedEvent() {
    const auto& info = getInfo();
    // With no product info or no formatted price the button gets an empty caption instead of an
    // old price.
    setCost(info && info->getFormatCost() ? *info->getFormatCost() : std::string(), getCurrencyIcon());
}

} // namespace Korvalin::Lumetria::Game::UI::Shop
