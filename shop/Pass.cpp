/*
 * Fills a pass tile from its product: the name, an amount for each content kind it gives, and the
 * price on its buy button. The first start initialises that button and binds its click; a part
 * that is missing is skipped.
 */
#include "shop/Pass.h"

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "ui/UniversalButton.h"

#include <string>

namespace Korvalin::Lumetria::Game::UI::Shop {

Pass::Pass(Parts parts, Settings settings) : Product(std::move(settings)), parts_(parts) {}

void Pass::onStart() {
    Product::onStart();
    if (isStarted_) return;
    isStarted_ = true;
    if (!parts_.uiButtonBuy) return;
    // The caption was set before the button's first layout: lay it out again.
    const std::string caption = parts_.uiButtonBuy->getCaption();
    parts_.uiButtonBuy->init();
    setCost(caption, getCurrencyIcon());
    parts_.uiButtonBuy->setClickedEvent([this](UniversalButton&) {
        if (!clickEvent_) return;
        ClickEvent running = clickEvent_;
        running(*this);
    });
}

void Pass::showInfo() {
    const auto& info = getInfo();
    if (parts_.uiTextName) parts_.uiTextName->setText(info ? info->getName() : std::string());
    // All false, so a tile without a product hides its slots.
    std::array<bool, contentKindsCount> isShown{};
    if (info) {
        for (const auto& item : info->getContent()) {
            const auto kind = static_cast<std::size_t>(item.getContentType());
            // A kind with no slot here is left out rather than written past the arrays.
            if (kind >= contentKindsCount) continue;
            isShown[kind] = true;
            // A second item of the same kind replaces the first: 100, then 50, shows x50, not
            // x150.
            if (parts_.uiTextContents[kind]) parts_.uiTextContents[kind]->setText("x" + std::to_string(item.getValue()));
        }
    }
    for (std::size_t kind = 0; kind < contentKindsCount; ++kind) {
        if (parts_.uiContentSlots[kind]) parts_.uiContentSlots[kind]->setActive(isShown[kind]);
    }
}

void Pass::setCost(const std::string& money, const std::shared_ptr<const Engine::Sprite>& spriteCurrency) {
    if (!parts_.uiButtonBuy) return;
    if (spriteCurrency) parts_.uiButtonBuy->setCaptionAndIcon(money, spriteCurrency);
    else parts_.uiButtonBuy->setCaption(money);
}

} // namespace Korvalin::Lumetria::Game::UI::Shop
