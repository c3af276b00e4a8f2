/*
 * Makes every object of the screen in one pass and returns a struct of pointers to them. The
 * canvas comes first, since all the rest is built under it, then the background, the list, the
 * title, the back button, the coin panel and the gift screen. The struct shares ownership of the
 * canvas only; the other pointers are raw and hold nothing alive. The main parts are not
 * initialized here: the scene's controller calls their init when it starts, so effects can still
 * be adjusted until then.
 */
#include "menu/scenecontrollers/BackgroundsScene.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/base/sceneinit/WaitObject.h"
#include "data/localization/LocalizationTextComponent.h"
#include "menu/ui/backgrounds/BackgroundsBuilder.h"
#include "shop/ShopBuilder.h"
#include "shop/ShopControlPanel.h"
#include "ui/Style.h"
#include "ui/ToolkitBuilder.h"
#include "ui/UniversalButton.h"
#include "ui/anim/ElementClips.h"
#include "ui/anim/EmergenceAndDisappearance.h"
#include "ui/background/Controller.h"
#include "ui/gift/GiftScreen.h"

namespace Korvalin::Lumetria::Game::SceneControllers {
namespace {

using Builder = UI::ToolkitBuilder;
using Engine::Vector2;
using UI::Anim::EmergenceAndDisappearance;

// Measured from the canvas's top edge with y pointing up, hence negative. The list's top inset is
// barHeight - barTop, 100 - (-30) = 130.
constexpr float barTop = -30.0f;
constexpr float barHeight = 100.0f;
constexpr Vector2 titleSize{500.0f, barHeight};

} // namespace

BackgroundsScene BackgroundsScene::build() {
    BackgroundsScene scene;
    auto canvas = Engine::UI::Canvas::create("Canvas");
    // Started as the first scene, the screen waits for the start-up's texts and data.
    canvas->addComponent<SceneInit::WaitObject>();
    scene.canvas = canvas;
    scene.uiBackgroundController = UI::Background::Controller::create(canvas).get();
    // The list under the bar: panels scrolled up are cut at the bar's lower edge, so no pack's
    // name shows half under the title.
    scene.uiContainer = UI::Backgrounds::BackgroundsBuilder::buildContainer(canvas, barHeight - barTop);

    // The title on a dark pill, so it reads over any panel scrolled beneath it.
    auto& title = Builder::rect(titleName, canvas, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, barTop}, titleSize);
    // Neither the pill nor its text takes raycasts, so the title does not catch a touch meant for
    // the list under it.
    Builder::image(title, Engine::Color::white(), UI::Style::panelSprite).setRaycastTarget(false);
    auto& titleText = Builder::text(Builder::stretched("Text", title.getObject()), UI::Style::captionLight);
    titleText.setFontStyle(Engine::FontStyle::bold);
    titleText.setFontSize(UI::Style::captionTextSize * 1.4f);
    // A long translation stays on one line and shrinks, at the least to minBodyTextSize, instead
    // of wrapping out of the bar.
    titleText.setIsWordWrapping(false);
    titleText.setIsAutoSizing(true);
    titleText.setFontSizeMin(UI::Style::minBodyTextSize);
    titleText.setRaycastTarget(false);
    titleText.getObject()->addComponent<Managers::Localization::LocalizationTextComponent>("backgrounds.title");
    UI::Anim::ElementClips::addAnimator(title.getObject());
    EmergenceAndDisappearance::Effect titleEffect;
    titleEffect.emergenceAndDisappearanceName = "title";
    titleEffect.emergenceAndDisappearanceAnimType = Enums::UI::Anim::EmergenceAndDisappearanceAnimType::scale;
    UI::Anim::Base::Settings titleSettings;
    titleSettings.animations = UI::Anim::ElementClips::animations();
    // No field of its own keeps the title's effect; uiEADs below is the one way the controller
    // reaches it.
    auto* titleElement = title.getObject()->addComponent<EmergenceAndDisappearance>(titleEffect, titleSettings).get();

    auto& back = Builder::universalButton(canvas, backButtonName, {0.0f, 0.0f}, {barHeight, barHeight}, "", false,
                                          UI::Style::backIcon);
    auto& backRect = *Engine::UI::RectTransform::of(back.getObject());
    // Anchors and pivot share the top left corner, so the position is the gap to both edges: the
    // 100-unit button spans 30 to 130 from the left and from the top, level with the title.
    backRect.setAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
    backRect.setPivot({0.0f, 1.0f});
    backRect.setAnchoredPosition({30.0f, barTop});
    scene.uiBackButton = &back;

    scene.uiShopControlPanel = UI::Shop::ShopBuilder::buildControlPanel(canvas);
    // Set before the panel's init, which prepares the effect.
    scene.uiShopControlPanel->getEffect().emergenceAndDisappearanceMoveEdge = Enums::UI::Anim::EmergenceAndDisappearanceMoveEdge::right;
    scene.uiEADs = {titleElement, scene.uiBackButton, scene.uiShopControlPanel};

    scene.uiGiftScreen = UI::Gift::GiftScreen::create(canvas).get();
    return scene;
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
