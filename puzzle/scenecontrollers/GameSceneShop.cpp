/*
 * Builds the shop's interface in code: a coin panel for a parent's top right corner, and the full
 * shop screen, which contains such a panel of its own. Each builder creates its rects, collects
 * pointers to the working parts in a Parts structure and adds the controlling component last. The
 * objects belong to the tree they are built in, so the raw pointers returned last only as long as
 * it does.
 */
#include "puzzle/scenecontrollers/GameSceneShop.h"

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/shop/ExclamationMark.h"
#include "services/shop/ShopControlPanel.h"
#include "services/shop/ShopScreen.h"
#include "ui/Style.h"
#include "ui/ToolkitBuilder.h"
#include "ui/UniversalButton.h"
#include "ui/anim/ElementClips.h"

namespace Korvalin::Lumetria::Game::SceneControllers {
namespace {

using Builder = UI::ToolkitBuilder;

constexpr Engine::Color markColor = UI::Style::bad;
// Full alpha, so the game does not show through the shop's backdrop.
constexpr Engine::Color screenColor{0.13f, 0.1f, 0.24f, 1.0f};
constexpr Engine::Color contentColor{0.18f, 0.15f, 0.32f, 1.0f};

// Sets colour and size only; the alignment is the one Builder::text gives.
Engine::UI::Text& centredText(Engine::UI::RectTransform& rect, float fontSize) {
    auto& text = Builder::text(rect, Engine::Color::white());
    text.setFontSize(fontSize);
    return text;
}

} // namespace

// Anchors and pivot share the parent's top right corner, so the panel's own corner sits 30 in from
// both edges and its 260 by 100 body reaches left and down from there.
UI::Shop::ShopControlPanel* GameSceneShop::buildControlPanel(const std::shared_ptr<Engine::Object>& parent) {
    auto& panel = Builder::rect(shopControlPanelObjectName, parent, {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f},
                                {-30.0f, -30.0f}, {260.0f, 100.0f});
    Builder::image(panel, Engine::Color::white(), UI::Style::panelSprite);
    UI::Shop::ShopControlPanel::Parts parts;
    // The whole panel is one button, with the smaller shop button lying on it as a child.
    parts.uiButtonAll = panel.getObject()->addComponent<Engine::UI::Button>().get();
    // The coins on the right, the shop button on the left of the panel.
    auto& coins = Builder::rect("Coins", panel.getObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {50.0f, 0.0f},
                                {-100.0f, 0.0f});
    parts.uiTextCoins = &centredText(coins, 60.0f);
    parts.uiTextCoins->setFontStyle(Engine::FontStyle::bold);
    // The button covers 10 to 90 of the panel's 260 width. The coins' rect is 260 - 100 = 160 wide
    // and shifted by 50, so it covers 100 to 260 and the two stay 10 apart.
    auto& shop = Builder::rect(shopButtonName, panel.getObject(), {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f},
                               {10.0f, 0.0f}, {80.0f, 80.0f});
    Builder::image(shop, Engine::Color::white(), UI::Style::addCoinsIcon);
    parts.uiButtonShop = shop.getObject()->addComponent<Engine::UI::Button>().get();
    // Centred on the button's top right corner, so half of its 36, that is 18, sticks out past
    // each of the two edges.
    auto& mark = Builder::rect(exclamationMarkName, shop.getObject(), {1.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.5f},
                               {0.0f, 0.0f}, {36.0f, 36.0f});
    Builder::image(mark, markColor, UI::Style::letterCircleSprite);
    centredText(Builder::stretched("Text", mark.getObject()), 30.0f).setText("!");
    parts.uiExclamationMark = mark.getObject()->addComponent<UI::Shop::ExclamationMark>().get();
    // Off until something switches the mark on.
    mark.getObject()->setActive(false);
    return panel.getObject()->addComponent<UI::Shop::ShopControlPanel>(parts, UI::Anim::Base::Settings{}).get();
}

UI::Shop::ShopScreen* GameSceneShop::buildScreen(const std::shared_ptr<Engine::Object>& canvas) {
    // The portrait layout; its backdrop covers the whole screen and takes every tap while it is
    // up, so nothing beneath reacts.
    auto& root = Builder::stretched(shopScreenName, canvas);
    // The first child, so the caption, content and buttons made later lie over it.
    Builder::image(Builder::screenCover("Backdrop", root.getObject()), screenColor);
    UI::Anim::ElementClips::addAnimator(root.getObject());

    UI::Shop::ShopScreen::Parts parts;
    auto& caption = Builder::rect("Caption", root.getObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f},
                                  {0.0f, -160.0f}, {700.0f, 120.0f});
    parts.uiTextCaption = &centredText(caption, 100.0f);
    // The tiles' place; the tiles themselves come with the shop's purchases.
    auto& content = Builder::rect("Content", root.getObject(), {0.05f, 0.05f}, {0.95f, 0.82f}, {0.5f, 0.5f},
                                  {0.0f, 0.0f}, {0.0f, 0.0f});
    Builder::image(content, contentColor);
    // The content fills 90 percent of the root's width and 77 percent of its height. The top 18
    // percent is left free; the caption ends 160 + 120 = 280 below the top, so it clears the
    // content on a root at least 1556 high.
    parts.uiContent = &content;
    parts.uiShopControlPanel = buildControlPanel(root.getObject());
    auto& back = Builder::universalButton(root.getObject(), shopBackButtonName, {0.0f, 0.0f}, {100.0f, 100.0f}, "", false,
                                              UI::Style::backIcon);
    auto& backRect = *Engine::UI::RectTransform::of(back.getObject());
    // The button is made with a plain position, then tied to the top left corner. The anchors come
    // first because the offset set next is measured from them.
    backRect.setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    backRect.setAnchoredPosition({80.0f, -80.0f});
    parts.uiButtonBack = &back;
    // Copies two pointers out of parts, so it has to follow the lines that set them.
    parts.uiEADs = {parts.uiShopControlPanel, parts.uiButtonBack};

    UI::Anim::Base::Settings settings;
    settings.animations = UI::Anim::ElementClips::animations();
    settings.animVisibilityState = Enums::UI::Anim::VisibilityState::hidden;
    return root.getObject()->addComponent<UI::Shop::ShopScreen>(std::move(parts), std::move(settings)).get();
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
