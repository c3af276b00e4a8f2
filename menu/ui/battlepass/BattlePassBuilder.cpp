/*
 * Builds the battle pass screen's object tree in code. buildScreen makes the covering layer, the
 * top panel, the scrolling content and the purchase screen, while rewards, line buttons and
 * separators are prepared as templates, functions that fill an empty root object when run. The
 * builders share one order: child objects first, their pointers gathered in a Parts structure, and
 * the component that uses them added last. The raw pointers in Parts stay valid only as long as
 * the objects that hold those components.
 */
#include "menu/ui/battlepass/BattlePassBuilder.h"

#include "data/localization/LocalizationTextComponent.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "menu/ui/battlepass/BattlePassScreen.h"
#include "menu/ui/battlepass/ContentPanel.h"
#include "menu/ui/battlepass/FreeReward.h"
#include "menu/ui/battlepass/LineButton.h"
#include "menu/ui/battlepass/PurchaseScreen.h"
#include "menu/ui/battlepass/ReceiptReminder.h"
#include "menu/ui/battlepass/ReceiveIndicator.h"
#include "menu/ui/battlepass/TopPanel.h"
#include "ui/Style.h"
#include "ui/ToolkitBuilder.h"
#include "ui/UniversalButton.h"
#include "ui/anim/ElementClips.h"

#include <string>

namespace Korvalin::Lumetria::Game::UI::BattlePass {
namespace {

using B = BattlePassBuilder;
using Builder = UI::ToolkitBuilder;
using Engine::Color;
using Engine::Vector2;
using Engine::UI::RectTransform;

// Settings for the parts that begin out of sight: the reminder, the receive indicator, the
// purchase screen and the whole battle pass screen. The other components here get default
// settings.
Anim::Base::Settings hiddenSettings() {
    Anim::Base::Settings settings;
    settings.animations = Anim::ElementClips::animations();
    settings.animVisibilityState = Enums::UI::Anim::VisibilityState::hidden;
    return settings;
}

// The size given is a ceiling: auto sizing may shrink the text down to Style::minBodyTextSize when
// its box is too small. Taps pass through the label to what lies under it. Without a textID no
// localisation component is added, and the text has to be written through the returned reference,
// as for the reward count and the cost.
Engine::UI::Text& label(RectTransform& rect, Color color, float size, const char* textID = nullptr) {
    auto& text = Builder::text(rect, color);
    text.setFontStyle(Engine::FontStyle::bold);
    text.setFontSize(size);
    text.setIsAutoSizing(true);
    text.setFontSizeMin(Style::minBodyTextSize);
    text.setFontSizeMax(size);
    text.setRaycastTarget(false);
    if (textID) rect.getObject()->addComponent<Managers::Localization::LocalizationTextComponent>(textID);
    return text;
}

// The sprites are loaded once, when the template is made, and the function keeps them for the
// rewards it builds later. Running the template therefore loads nothing from this list again.
Engine::Template freeRewardTemplate() {
    RewardBase::Parts sprites;
    sprites.coinSprite = Engine::ResourceDatabase::loadSprite(B::coinSpritePath);
    sprites.lightSprite = Engine::ResourceDatabase::loadSprite(B::lightSpritePath);
    sprites.hammerSprite = Engine::ResourceDatabase::loadSprite(B::hammerSpritePath);
    sprites.zipperSprite = Engine::ResourceDatabase::loadSprite(B::zipperSpritePath);
    auto plate = Engine::ResourceDatabase::loadSprite(B::rewardPlatePath);
    auto received = Engine::ResourceDatabase::loadSprite(B::receivedSpritePath);
    return [sprites, plate, received](const std::shared_ptr<Engine::Object>& root) {
        auto& rect = *root->addComponent<RectTransform>();
        // Anchor and pivot both sit at the top left corner, so a reward's position is the offset
        // of its own corner from its container's corner, with y going negative downwards.
        rect.setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect.setPivot({0.0f, 1.0f});
        rect.setSizeDelta({B::rewardWidth, B::rewardHeight});
        // Each reward needs its own copy: the captured structure is constant and holds just the
        // shared sprites, while the image and text pointers set below belong to this root.
        RewardBase::Parts parts = sprites;
        auto& background = Builder::stretched("Background", root);
        parts.uiBackgroundImage = &Builder::image(background, Color::white());
        parts.uiBackgroundImage->setSprite(plate);
        parts.uiBackgroundImage->setRaycastTarget(false);
        // The icon on the plate's light part, the amount on its dark band below.
        auto& iconPlace = Builder::rect("IconPlace", root, {0.12f, 0.36f}, {0.88f, 0.9f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
        // The icon gets a place of its own because the fitter below sizes it to its parent;
        // directly under the root it would spread over the amount's band.
        auto& icon = Builder::stretched("Icon", iconPlace.getObject());
        parts.uiIconImage = &Builder::image(icon, Color::white());
        parts.uiIconImage->setRaycastTarget(false);
        parts.uiIconAspectRatioFitter = icon.getObject()->addComponent<Engine::UI::AspectRatioFitter>().get();
        parts.uiIconAspectRatioFitter->setAspectMode(Engine::UI::AspectRatioFitter::AspectMode::fitInParent);
        auto& count = Builder::rect("Count", root, {0.05f, 0.03f}, {0.95f, 0.3f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
        // No textID, since the amount is a number and not a translated phrase.
        parts.uiCountText = &label(count, Color::white(), Style::captionTextSize);

        // Centred on the plate's top edge: of its 56 units of height, 28 stand above the plate and
        // 28 overlap it.
        auto& reminder = Builder::rect("ReceiptReminder", root, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {160.0f, 56.0f});
        Builder::image(reminder, Color::white(), Style::pillSprite).setRaycastTarget(false);
        auto& reminderText = label(Builder::stretched("Text", reminder.getObject()), Style::captionLight, Style::bodyTextSize,
                                   "mainMenu.battlePass.take");
        // The animator is added first, so it is already on the object when ReceiptReminder is
        // created.
        Anim::ElementClips::addAnimator(reminder.getObject());
        auto* uiReminder = reminder.getObject()->addComponent<ReceiptReminder>(&reminderText, hiddenSettings()).get();

        // The centre lies 16 units in from the top right corner. At 64 units square, the mark
        // reaches 48 units into the plate and sticks out by 16.
        auto& indicator = Builder::rect("ReceiveIndicator", root, {1.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {-16.0f, -16.0f}, {64.0f, 64.0f});
        Builder::image(indicator, Color::white()).setSprite(received);
        Anim::ElementClips::addAnimator(indicator.getObject());
        auto* uiIndicator = indicator.getObject()->addComponent<ReceiveIndicator>(hiddenSettings()).get();

        // Added last because it takes the pointers to the parts, the reminder and the indicator
        // made above.
        root->addComponent<FreeReward>(std::move(parts), uiReminder, uiIndicator, Anim::Base::Settings{});
    };
}

// Wraps the reward template inside the line's own template. The reward is not built here:
// LineButton receives the function in its parts.
Engine::Template lineButtonTemplate(Engine::Template freeReward) {
    return [freeReward](const std::shared_ptr<Engine::Object>& root) {
        auto& rect = *root->addComponent<RectTransform>();
        rect.setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        rect.setPivot({0.0f, 1.0f});
        LineButton::Parts parts;
        parts.uiFreeRewardTemplate = freeReward;
        parts.uiButton = root->addComponent<Engine::UI::Button>().get();
        // The button starts without reacting to taps, and nothing in this builder turns it on.
        parts.uiButton->setInteractable(false);
        root->addComponent<LineButton>(std::move(parts), Anim::Base::Settings{});
    };
}

Engine::Template separatorTemplate() {
    return [](const std::shared_ptr<Engine::Object>& root) {
        auto& rect = *root->addComponent<RectTransform>();
        // Anchored to both sides with a width delta of 0, so the line is as wide as its container.
        // The centred pivot makes its y the middle of the line's thickness.
        rect.setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        rect.setPivot({0.5f, 0.5f});
        rect.setSizeDelta({0.0f, B::separatorHeight});
        Builder::image(rect, Style::panelEdge).setRaycastTarget(false);
    };
}

// Builds the scrolling list with its star line, two column titles and empty containers for
// separators and buttons. The root and the scrolled content both start with height 0, and the
// stretched objects inside follow their parents, so the list has no visible extent until those
// heights are set.
ContentPanel* contentPanel(const std::shared_ptr<Engine::Object>& parent) {
    auto& root = Builder::rect("ContentPanel", parent, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 1.0f}, {0.0f, 0.0f},
                               {UI::Style::layoutWidth, 0.0f});
    ContentPanel::Parts parts;
    parts.uiTopUnderline = &Builder::rect("TopUnderline", root.getObject(), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f},
                                          {0.0f, B::underlineHeight});
    auto& view = Builder::stretched("ScrollView", root.getObject());
    auto& viewport = Builder::stretched("Viewport", view.getObject());
    Builder::image(viewport, Color::clear());
    viewport.getObject()->addComponent<Engine::UI::RectMask>();
    // Hung from the viewport's top edge with a pivot at the top, so added height extends the list
    // downwards and leaves its start in place.
    auto& content = Builder::rect("Content", viewport.getObject(), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto scroll = view.getObject()->addComponent<Engine::UI::ScrollRect>();
    scroll->setViewport(&viewport);
    scroll->setContent(&content);
    // Leaves vertical scrolling only.
    scroll->setHorizontal(false);
    parts.uiScrollRect = scroll.get();
    parts.uiContentContainer = &content;

    // The star line runs down the whole list between the two columns.
    auto& line = Builder::rect("StarLine", content.getObject(), {0.0f, 0.0f}, {0.0f, 1.0f}, {0.5f, 0.5f}, {B::starLineX, 0.0f},
                               {B::starLineWidth, 0.0f});
    Builder::image(line, Style::gold).setRaycastTarget(false);
    parts.uiStarLine = &line;
    const float rightLeft = B::starLineX + B::starLineWidth * 0.5f;
    const float rightWidth = UI::Style::layoutWidth - rightLeft;
    // The left column ends at the line's left edge: in the same example it is 390 wide and the
    // title's centre is at 195. The y of both titles stays 0 here; their rectangles go into the
    // parts so that they can be placed later.
    auto& freeTitle = Builder::rect("FreeTitle", content.getObject(), {0.0f, 1.0f}, {0.0f, 1.0f}, {0.5f, 0.5f},
                                    {(B::starLineX - B::starLineWidth * 0.5f) * 0.5f, 0.0f}, {B::starLineX - 60.0f, B::titleHeight});
    label(freeTitle, Style::captionLight, Style::captionTextSize, "mainMenu.battlePass.free");
    parts.uiFreeTitle = &freeTitle;
    auto& passTitle = Builder::rect("BattlePassTitle", content.getObject(), {0.0f, 1.0f}, {0.0f, 1.0f}, {0.5f, 0.5f},
                                    {rightLeft + rightWidth * 0.5f, 0.0f}, {rightWidth - 60.0f, B::titleHeight});
    label(passTitle, Style::gold, Style::captionTextSize, "mainMenu.battlePass.title");
    parts.uiBattlePassTitle = &passTitle;
    // Both containers cover the whole content, so separators and buttons share one coordinate
    // origin at its top left corner.
    parts.uiSeparatorContainer = &Builder::stretched("Separators", content.getObject());
    parts.uiButtonContainer = &Builder::stretched("Buttons", content.getObject());
    parts.uiSeparatorTemplate = separatorTemplate();
    parts.uiLineButtonTemplate = lineButtonTemplate(freeRewardTemplate());
    // The height is passed as a number because a template is a function and has no size to measure
    // before it is run. It has to match the height that freeRewardTemplate sets, hence the same
    // constant.
    parts.freeRewardTemplateHeight = B::rewardHeight;
    return root.getObject()->addComponent<ContentPanel>(std::move(parts), Anim::Base::Settings{}).get();
}

// Stacks the name, icon, description, cost and button round the centre of a full layer. The y
// values are centres, so moving or resizing one means checking its neighbours: the name spans 460
// to 580, the icon 80 to 400, the description -160 to 40, the cost -275 to -185 and the button
// -455 to -305.
PurchaseScreen* purchaseScreen(const std::shared_ptr<Engine::Object>& parent) {
    auto& root = Builder::stretched("PurchaseScreen", parent);
    Builder::image(Builder::screenCover("Backdrop", root.getObject()), Style::background);
    PurchaseScreen::Parts parts;
    auto& name = Builder::rect("Name", root.getObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 520.0f}, {900.0f, 120.0f});
    parts.uiNameText = &label(name, Style::captionLight, Style::titleTextSize, "mainMenu.battlePass.title");
    auto& icon = Builder::rect("PassIcon", root.getObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 240.0f}, {320.0f, 320.0f});
    parts.uiPassIconImage = &Builder::image(icon, Color::white(), B::passIconPath);
    // Keeps a picture that is not square from being stretched to the 320 x 320 box.
    parts.uiPassIconImage->setPreserveAspect(true);
    auto& description = Builder::rect("Description", root.getObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -60.0f},
                                       {900.0f, 200.0f});
    parts.uiDescriptionText = &label(description, Style::captionLight, Style::bodyTextSize * 1.4f, "mainMenu.battlePass.description");
    // The description is a longer text, so it may break into lines within its 900 x 200 box.
    parts.uiDescriptionText->setIsWordWrapping(true);
    auto& cost = Builder::rect("Cost", root.getObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -230.0f}, {600.0f, 90.0f});
    // Has no textID: the price is left for code that gets the text through the parts.
    parts.uiCostText = &label(cost, Style::gold, Style::captionTextSize);
    // Nothing is sold yet: the button says what it would do and stays off.
    parts.uiBuyButton = &Builder::universalButton(root.getObject(), "ButtonBuy", {0.0f, -380.0f}, {520.0f, 150.0f},
                                                  "mainMenu.battlePass.buy");
    parts.uiBuyButton->setIsEnable(false);
    Anim::ElementClips::addAnimator(root.getObject());
    return root.getObject()->addComponent<PurchaseScreen>(parts, hiddenSettings()).get();
}

} // namespace

// Returns a borrowed pointer: the component belongs to the object built under canvas and goes with
// it.
BattlePassScreen* BattlePassBuilder::buildScreen(const std::shared_ptr<Engine::Object>& canvas) {
    auto& root = Builder::stretched(screenName, canvas);
    // The layer takes every tap while it is up, so nothing beneath reacts; its backdrop covers
    // the whole screen, beside the layout too.
    Builder::image(Builder::screenCover("Backdrop", root.getObject()), Style::background);
    BattlePassScreen::Parts parts;
    // Stretched across the root's width and hung from its top edge, so only the height is a fixed
    // size.
    auto& top = Builder::rect("TopPanel", root.getObject(), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, topPanelHeight});
    auto& topImage = Builder::image(top, Style::panel);
    label(Builder::stretched("Title", top.getObject()), Style::captionLight, Style::titleTextSize, "mainMenu.battlePass.title");
    parts.uiTopPanel = top.getObject()->addComponent<TopPanel>(&topImage, Anim::Base::Settings{}).get();
    // Starts at the root's top edge, at the same y as the panel. Its rectangle is handed over in
    // the parts, so its place can be set later.
    parts.uiTopUnderlinePanel = &Builder::rect("TopUnderline", root.getObject(), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f},
                                               {0.0f, 0.0f}, {0.0f, underlineHeight});
    Builder::image(*parts.uiTopUnderlinePanel, Style::accent).setRaycastTarget(false);
    parts.uiContentPanel = contentPanel(root.getObject());
    // Built under the same root as the content, so it appears and disappears with the whole
    // screen, yet it has hidden settings and an animator of its own.
    parts.uiPurchaseScreen = purchaseScreen(root.getObject());
    Anim::ElementClips::addAnimator(root.getObject());
    // Comes last because BattlePassScreen is given the panels built above, which must exist by
    // then.
    return root.getObject()->addComponent<BattlePassScreen>(parts, hiddenSettings()).get();
}

} // namespace Korvalin::Lumetria::Game::UI::BattlePass
