/*
 * Creates the shop's object tree in code and hands the finished pieces to the components that run
 * it. Helpers add rects, images, texts and buttons under a given object, and their pointers are
 * gathered in a Parts struct; the component that takes the Parts is added after them, because it
 * gets them at construction. Tiles are only described here, as templates: functions that later
 * build one tile on a given root. buildScreen lays out the screen, loads the sprites, makes the
 * templates and calls buildControlPanel for a panel of its own.
 */
#include "shop/ShopBuilder.h"

#include "data/utils/ScreenUtils.h"
#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "shop/Bundle.h"
#include "shop/ExclamationMark.h"
#include "shop/MoreOffers.h"
#include "shop/Pass.h"
#include "shop/ShopControlPanel.h"
#include "shop/ShopScreen.h"
#include "shop/WatchAd.h"
#include "ui/Style.h"
#include "ui/ToolkitBuilder.h"
#include "ui/UniversalButton.h"
#include "ui/anim/ElementClips.h"
#include "ui/notification/NotificationController.h"

#include <string>

namespace Korvalin::Lumetria::Game::UI::Shop {
namespace {

using Builder = UI::ToolkitBuilder;
using Engine::Color;
using Engine::Vector2;
using Engine::UI::RectTransform;

// The free-coins mark is the alarm red; the tiles' texts are dark on their light plates.
constexpr Color markColor = Style::bad;
constexpr Color tileTextColor = Style::captionDark;
// Shares of a tile's height: the picture above, the amount, the button below.
constexpr float pictureBottom = 0.4f;
constexpr float pictureTop = 0.95f;
constexpr float contentBottom = 0.265f;
constexpr float contentTop = 0.375f;
constexpr float buttonWidthShare = 0.8f;
constexpr float buttonHeightShare = 0.22f;
// From the bottom, the bands are the button at 0.035 to 0.255, the amount at 0.265 to 0.375 and
// the picture at 0.4 to 0.95. A change to one share must keep them from overlapping.
constexpr float buttonBottomShare = 0.035f;
constexpr float passHeight = 300.0f;
constexpr Vector2 moreOffersSize{400.0f, 150.0f};

// Takes no taps itself, so a press on the words reaches the plate or button they lie on.
Engine::UI::Text& centredText(RectTransform& rect, Color color, float fontSize) {
    auto& text = Builder::text(rect, color);
    text.setFontSize(fontSize);
    text.setRaycastTarget(false);
    return text;
}

// Gives the root its RectTransform, which tilePlate looks up, so this has to come first in a
// template. Positions count from the top centre of the parent; the pivot says which point of the
// tile they place: the middle for bundles and ads, the top edge for the full-width pass and the
// more-offers tile. The size is left to the caller.
RectTransform& tileRoot(const std::shared_ptr<Engine::Object>& root, Vector2 pivot) {
    auto& rect = *root->addComponent<RectTransform>();
    rect.setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
    rect.setPivot(pivot);
    return rect;
}

// The zero size offset makes the picture fill its anchor range, where the kept aspect may leave
// empty strips. The sprite is not set here, and taps pass through to the plate.
Engine::UI::Image& picture(const std::shared_ptr<Engine::Object>& parent, const char* name, Vector2 anchorMin, Vector2 anchorMax) {
    auto& rect = Builder::rect(name, parent, anchorMin, anchorMax, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto& image = Builder::image(rect, Color::white());
    image.setPreserveAspect(true);
    image.setRaycastTarget(false);
    return image;
}

// The amount and its coin, pinned to their area's left edge for the tile's layout.
ItemContent contentRow(const std::shared_ptr<Engine::Object>& parent, const std::shared_ptr<const Engine::Sprite>& coin) {
    ItemContent content;
    auto& area = Builder::rect("Content", parent, {0.05f, contentBottom}, {0.95f, contentTop}, {0.5f, 0.5f}, {0.0f, 0.0f},
                               {0.0f, 0.0f});
    content.uiRectTransformContent = &area;
    // Pinned to the left edge with the pivot there too, since ItemContent::layOut computes
    // positions as left edges. The width starts at zero and is set by that layout; the height
    // follows the area.
    auto& textRect = Builder::rect("Text", area.getObject(), {0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto& text = centredText(textRect, tileTextColor, Style::captionTextSize);
    text.setFontStyle(Engine::FontStyle::bold);
    // On one line the preferred width is the full width of the amount, which the centring relies
    // on.
    text.setIsWordWrapping(false);
    content.uiTextContent = &text;
    auto& imageRect = Builder::rect("Image", area.getObject(), {0.0f, 0.0f}, {0.0f, 1.0f}, {0.0f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto& image = Builder::image(imageRect, Color::white());
    image.setSprite(coin);
    image.setPreserveAspect(true);
    image.setRaycastTarget(false);
    content.uiImageContent = &image;
    return content;
}

// The tile's button along its bottom, its caption or icon set by the tile.
UniversalButton& tileButton(const std::shared_ptr<Engine::Object>& parent, const char* name, Vector2 tile) {
    // A tile of 500 by 600 gets a button of 400 by 132, raised 21 from the bottom edge.
    const Vector2 size{tile.x * buttonWidthShare, tile.y * buttonHeightShare};
    auto& button = Builder::universalButton(parent, name, {0.0f, 0.0f}, size, "", false);
    auto& rect = *RectTransform::of(button.getObject());
    rect.setAnchors({0.5f, 0.0f}, {0.5f, 0.0f});
    rect.setPivot({0.5f, 0.0f});
    rect.setAnchoredPosition({0.0f, tile.y * buttonBottomShare});
    return button;
}

// The plate the whole tile is pressed on.
Engine::UI::Button* tilePlate(const std::shared_ptr<Engine::Object>& root, const char* spritePath) {
    auto& plate = Builder::image(*RectTransform::of(root), Color::white(), spritePath);
    auto button = root->addComponent<Engine::UI::Button>();
    button->setTargetGraphic(std::dynamic_pointer_cast<Engine::UI::Graphic>(root->getComponent<Engine::UI::Image>()));
    (void)plate;
    return button.get();
}

// Builds nothing yet: the returned function does, on the root it is given. It captures the size
// and sprite by value because it outlives this call.
Engine::Template bundleTemplate(Vector2 tile, std::shared_ptr<const Engine::Sprite> coin) {
    return [tile, coin](const std::shared_ptr<Engine::Object>& root) {
        tileRoot(root, {0.5f, 0.5f}).setSizeDelta(tile);
        Bundle::Parts parts;
        parts.uiButtonAll = tilePlate(root, ShopBuilder::tilePlatePath);
        // Left without a sprite: the bundle pictures go to the screen separately, in
        // bundleIconSprites.
        parts.uiImageIcon = &picture(root, "Icon", {0.1f, pictureBottom}, {0.9f, pictureTop});
        parts.content = contentRow(root, coin);
        parts.uiButtonBuy = &tileButton(root, ShopBuilder::buyButtonName, tile);
        root->addComponent<Bundle>(parts);
    };
}

Engine::Template watchAdTemplate(Vector2 tile, std::shared_ptr<const Engine::Sprite> coin,
                                 std::shared_ptr<const Engine::Sprite> advertisementPicture,
                                 std::shared_ptr<const Engine::Sprite> advertisementIcon,
                                 std::shared_ptr<const Engine::Sprite> offIcon) {
    return [tile, coin, advertisementPicture, advertisementIcon, offIcon](const std::shared_ptr<Engine::Object>& root) {
        tileRoot(root, {0.5f, 0.5f}).setSizeDelta(tile);
        WatchAd::Parts parts;
        parts.uiButtonAll = tilePlate(root, ShopBuilder::tilePlatePath);
        parts.uiImageIcon = &picture(root, "Icon", {0.1f, pictureBottom}, {0.9f, pictureTop});
        parts.uiImageIcon->setSprite(advertisementPicture);
        parts.content = contentRow(root, coin);
        parts.uiButtonShow = &tileButton(root, ShopBuilder::showButtonName, tile);
        parts.spriteAdvertisementIcon = advertisementIcon;
        parts.spritePicture = advertisementPicture;
        parts.spriteOffPicture = offIcon;
        root->addComponent<WatchAd>(std::move(parts));
    };
}

// icons is indexed by content kind, as are the text and slot arrays in Pass::Parts, so the three
// must keep one order: coin, light, hammer, zipper, chest.
Engine::Template passTemplate(float width, std::array<std::shared_ptr<const Engine::Sprite>, Pass::contentKindsCount> icons) {
    return [width, icons](const std::shared_ptr<Engine::Object>& root) {
        tileRoot(root, {0.5f, 1.0f}).setSizeDelta({width, passHeight});
        // The plate's button is not passed on: Pass answers only to its buy button.
        tilePlate(root, ShopBuilder::passPlatePath);
        Pass::Parts parts;
        auto& name = Builder::rect("Name", root, {0.05f, 0.7f}, {0.95f, 0.92f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
        parts.uiTextName = &centredText(name, tileTextColor, Style::captionTextSize);
        parts.uiTextName->setFontStyle(Engine::FontStyle::bold);
        parts.uiTextName->setIsAutoSizing(true);
        parts.uiTextName->setFontSizeMin(Style::minBodyTextSize);
        // The kinds in a row on the left, the buy button on the right.
        for (std::size_t kind = 0; kind < Pass::contentKindsCount; ++kind) {
            // Slot k starts at 0.04 + 0.11k of the width and is 0.1 wide, so the last, k = 4, ends
            // at 0.58. The buy button spans 0.60 to 0.96, which leaves 0.02 between them; a sixth
            // kind in this row would run under the button.
            const float left = 0.04f + 0.11f * static_cast<float>(kind);
            auto& slot = Builder::rect("Content" + std::to_string(kind), root, {left, 0.12f}, {left + 0.1f, 0.66f}, {0.5f, 0.5f},
                                       {0.0f, 0.0f}, {0.0f, 0.0f});
            auto& icon = picture(slot.getObject(), "Icon", {0.0f, 0.4f}, {1.0f, 1.0f});
            icon.setSprite(icons[kind]);
            auto& textRect = Builder::rect("Text", slot.getObject(), {0.0f, 0.0f}, {1.0f, 0.38f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                                           {0.0f, 0.0f});
            parts.uiTextContents[kind] = &centredText(textRect, tileTextColor, Style::bodyTextSize);
            parts.uiTextContents[kind]->setFontStyle(Engine::FontStyle::bold);
            // The slot object, not the text, is what Pass switches, so the picture and amount
            // disappear together.
            parts.uiContentSlots[kind] = slot.getObject().get();
        }
        auto& button = Builder::universalButton(root, ShopBuilder::buyButtonName, {0.0f, 0.0f}, {0.36f * width, 110.0f}, "", false);
        auto& buttonRect = *RectTransform::of(button.getObject());
        buttonRect.setAnchors({1.0f, 0.0f}, {1.0f, 0.0f});
        buttonRect.setPivot({1.0f, 0.0f});
        // For a width of 1000 the button is 360 wide, 40 in from the right and 36 up, level with
        // the bottom of the slots.
        buttonRect.setAnchoredPosition({-0.04f * width, 0.12f * passHeight});
        parts.uiButtonBuy = &button;
        root->addComponent<Pass>(parts);
    };
}

Engine::Template moreOffersTemplate() {
    return [](const std::shared_ptr<Engine::Object>& root) {
        tileRoot(root, {0.5f, 1.0f}).setSizeDelta(moreOffersSize);
        auto& button = Builder::universalButton(root, "Button", {0.0f, 0.0f}, moreOffersSize, "shop.moreOffers");
        RectTransform::of(button.getObject())->setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
        // Once stretched over the tile, the button's size is a difference from the tile's, so it
        // goes back to zero; the 400 by 150 given at creation would otherwise be added on top.
        RectTransform::of(button.getObject())->setSizeDelta({0.0f, 0.0f});
        root->addComponent<MoreOffers>(&button);
    };
}

Notification::NotificationController* banner(const std::shared_ptr<Engine::Object>& parent) {
    auto& rect = Builder::rect("Banner", parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 300.0f}, {1000.0f, 140.0f});
    // Dark under the white text, whatever tile lies beneath.
    Builder::image(rect, Style::panel, Style::pillSprite).setRaycastTarget(false);
    auto& textRect = Builder::rect("Text", rect.getObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {-80.0f, -30.0f});
    auto& text = centredText(textRect, Style::captionLight, Style::captionTextSize);
    text.setFontStyle(Engine::FontStyle::bold);
    text.setIsWordWrapping(true);
    text.setIsAutoSizing(true);
    text.setFontSizeMin(Style::minBodyTextSize);
    Anim::ElementClips::addAnimator(rect.getObject());
    Notification::NotificationController::Settings settings;
    settings.animations = Anim::ElementClips::animations();
    settings.animVisibilityState = Enums::UI::Anim::VisibilityState::hidden;
    return rect.getObject()->addComponent<Notification::NotificationController>(&text, settings).get();
}

} // namespace

// Serves for a scene's own panel and, through buildScreen, for the one inside the shop. The
// anchors and pivot are all at the top right, so the panel hangs 30 units in from both edges
// whatever the size of its parent.
ShopControlPanel* ShopBuilder::buildControlPanel(const std::shared_ptr<Engine::Object>& parent) {
    auto& panel = Builder::rect(shopControlPanelObjectName, parent, {1.0f, 1.0f}, {1.0f, 1.0f}, {1.0f, 1.0f}, {-30.0f, -30.0f},
                                {260.0f, 100.0f});
    Builder::image(panel, Color::white(), Style::panelSprite);
    ShopControlPanel::Parts parts;
    parts.uiButtonAll = panel.getObject()->addComponent<Engine::UI::Button>().get();
    // The coins on the right, the shop button on the left of the panel.
    auto& coins = Builder::rect("Coins", panel.getObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {50.0f, 0.0f},
                                {-100.0f, 0.0f});
    // Stretched, but 100 narrower and shifted 50 right, the text covers 100 to 260 of the 260-wide
    // panel. The shop button takes 10 to 90, so they stay clear of each other.
    parts.uiTextCoins = &centredText(coins, Color::white(), 60.0f);
    parts.uiTextCoins->setFontStyle(Engine::FontStyle::bold);
    auto& shop = Builder::rect(shopButtonName, panel.getObject(), {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {10.0f, 0.0f},
                               {80.0f, 80.0f});
    Builder::image(shop, Color::white(), Style::addCoinsIcon);
    // Lies inside uiButtonAll's area; ShopControlPanel binds both to the same handler, so a press
    // on either has the same result.
    parts.uiButtonShop = shop.getObject()->addComponent<Engine::UI::Button>().get();
    auto& mark = Builder::rect(exclamationMarkName, shop.getObject(), {1.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f},
                               {36.0f, 36.0f});
    Builder::image(mark, markColor, Style::letterCircleSprite);
    centredText(Builder::stretched("Text", mark.getObject()), Color::white(), 30.0f).setText("!");
    parts.uiExclamationMark = mark.getObject()->addComponent<ExclamationMark>().get();
    // Hidden at first; the panel's init decides, by its first timer tick, whether it shows.
    mark.getObject()->setActive(false);
    return panel.getObject()->addComponent<ShopControlPanel>(parts, Anim::Base::Settings{}).get();
}

ShopScreen* ShopBuilder::buildScreen(const std::shared_ptr<Engine::Object>& canvas) {
    // The portrait layout; its backdrop covers the whole screen and takes every tap while it is
    // up, so nothing beneath reacts.
    auto& root = Builder::stretched(shopScreenName, canvas);
    Builder::image(Builder::screenCover("Backdrop", root.getObject()), Style::background);
    Anim::ElementClips::addAnimator(root.getObject());

    ShopScreen::Parts parts;
    auto& caption = Builder::rect("Caption", root.getObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -90.0f},
                                  {560.0f, 120.0f});
    parts.uiTextCaption = &centredText(caption, Style::captionLight, Style::titleTextSize);
    parts.uiTextCaption->setFontStyle(Engine::FontStyle::bold);
    // Why the shop opened, when something asked for more coins than the player has: in the
    // coins' gold under the caption.
    auto& reason = Builder::rect(openingNoteName, root.getObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f},
                                 {0.0f, -215.0f}, {960.0f, 70.0f});
    auto& reasonText = centredText(reason, Style::gold, Style::captionTextSize);
    reasonText.setFontStyle(Engine::FontStyle::bold);
    reasonText.setIsAutoSizing(true);
    reasonText.setFontSizeMin(Style::minTextSizeFor(Style::captionTextSize));
    // Both notes start inactive. Their places are fixed all the same: from the top the caption
    // takes 90 to 210, this note 215 to 285 and the store note 290 to 360, so showing one does not
    // move another.
    reason.getObject()->setActive(false);
    parts.uiTextOpeningNote = &reasonText;
    auto& note = Builder::rect(storeUnavailableName, root.getObject(), {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f},
                               {0.0f, -290.0f}, {960.0f, 70.0f});
    auto& noteText = centredText(note, Style::captionLight, Style::bodyTextSize);
    noteText.setIsWordWrapping(true);
    note.getObject()->setActive(false);
    parts.uiTextStoreUnavailable = &noteText;

    // The list below the notes, scrolled up and down inside its mask.
    auto& view = Builder::rect(viewportName, root.getObject(), {0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {0.0f, -175.0f},
                               {0.0f, -390.0f});
    // The view reaches from 370 below the top of the root, just under the store note, to 20 above
    // its bottom: it is 390 shorter and moved down by 175, so 195 + 175 at the top and 195 - 175
    // at the bottom. The clear image still takes touches, so a drag can begin between two tiles.
    Builder::image(view, Color::clear());
    view.getObject()->addComponent<Engine::UI::RectMask>();
    // Full width and pinned by its top edge, so extra height grows downwards. The height starts at
    // zero, as there are no tiles yet.
    auto& content = Builder::rect(contentName, view.getObject(), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f},
                                  {0.0f, 0.0f});
    auto scroll = view.getObject()->addComponent<Engine::UI::ScrollRect>();
    scroll->setViewport(&view);
    scroll->setContent(&content);
    scroll->setHorizontal(false);
    scroll->setMovementType(Engine::UI::ScrollRect::MovementType::clamped);
    parts.uiScrollRect = scroll.get();
    parts.uiContent = &content;

    auto coin = Engine::ResourceDatabase::loadSprite(Style::coinIcon);
    const Vector2 tile{Bundle::tileWidth(), Bundle::tileHeight()};
    // Two tiles and the gap between them: with tiles 500 wide and a gap of 20, the pass tile is
    // 1020 wide and spans a full pair.
    const float listWidth = 2.0f * tile.x + ShopScreen::spaceBetweenItemsShare *
                                                static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().x);
    parts.uiBundleTemplate = bundleTemplate(tile, coin);
    parts.uiWatchAdTemplate = watchAdTemplate(tile, coin, Engine::ResourceDatabase::loadSprite(advertisementPicturePath),
                                              Engine::ResourceDatabase::loadSprite(advertisementIconPath),
                                              Engine::ResourceDatabase::loadSprite(advertisementOffIconPath));
    // In the order of the content kinds; a swap here would put an amount beside the wrong picture.
    parts.uiPassTemplate = passTemplate(listWidth, {coin, Engine::ResourceDatabase::loadSprite(Style::lightHintIcon),
                                                    Engine::ResourceDatabase::loadSprite(Style::hammerHintIcon),
                                                    Engine::ResourceDatabase::loadSprite(Style::zipperHintIcon),
                                                    Engine::ResourceDatabase::loadSprite(chestIconPath)});
    parts.uiMoreOffersTemplate = moreOffersTemplate();
    for (const char* path : bundleIconPaths) parts.bundleIconSprites.push_back(Engine::ResourceDatabase::loadSprite(path));
    parts.spritePassCurrency = Engine::ResourceDatabase::loadSprite(passCurrencyPath);

    parts.uiShopControlPanel = buildControlPanel(root.getObject());
    auto& back = Builder::universalButton(root.getObject(), shopBackButtonName, {0.0f, 0.0f}, {100.0f, 100.0f}, "", false,
                                          Style::backIcon);
    auto& backRect = *RectTransform::of(back.getObject());
    backRect.setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    backRect.setAnchoredPosition({80.0f, -80.0f});
    parts.uiButtonBack = &back;
    // Copies the two pointers, so it must come after both are assigned; earlier it would hold
    // nulls.
    parts.uiEADs = {parts.uiShopControlPanel, parts.uiButtonBack};
    parts.uiNotificationController = banner(root.getObject());

    Anim::Base::Settings settings;
    settings.animations = Anim::ElementClips::animations();
    // The screen is built closed through this state alone; the root object itself stays active
    // here.
    settings.animVisibilityState = Enums::UI::Anim::VisibilityState::hidden;
    return root.getObject()->addComponent<ShopScreen>(std::move(parts), std::move(settings)).get();
}

} // namespace Korvalin::Lumetria::Game::UI::Shop
