/*
 * Builds the menu's object tree under one canvas and gathers pointers to its parts into the
 * references the controller works with. Small local helpers make the settings button, experience
 * plate and logo, while other builders supply the star chest, round buttons, windows and shop. Two
 * things grow along the way: the group of elements that pop in and out together, and the stacking
 * order, which follows the order of creation except where an element is moved. Captions and values
 * stay empty here, because the controller fills them from the player's state.
 */
#include "menu/scenecontrollers/MainMenuScene.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/audio/Clip.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/scenecontrollers/MainMenuSceneButtons.h"
#include "menu/scenecontrollers/MainMenuSceneDailyWord.h"
#include "menu/scenecontrollers/MainMenuSceneRating.h"
#include "menu/scenecontrollers/MainMenuSceneStarChest.h"
#include "menu/scenecontrollers/MainMenuSceneTournament.h"
#include "menu/scenecontrollers/MainMenuSceneTutorial.h"
#include "menu/ui/battlepass/BattlePassBuilder.h"
#include "menu/ui/mainmenu/ButtonBackground.h"
#include "menu/ui/mainmenu/ButtonDailyWord.h"
#include "menu/ui/mainmenu/ButtonTournament.h"
#include "menu/ui/mainmenu/ChestProgressBar.h"
#include "menu/ui/mainmenu/DailyWordWindow.h"
#include "menu/ui/mainmenu/Logo.h"
#include "menu/ui/rating/RatingButton.h"
#include "shop/ShopBuilder.h"
#include "shop/ShopControlPanel.h"
#include "ui/Style.h"
#include "ui/ToolkitBuilder.h"
#include "ui/UniversalButton.h"
#include "ui/anim/ElementClips.h"
#include "ui/anim/EmergenceAndDisappearance.h"
#include "ui/background/Controller.h"
#include "ui/gift/GiftScreen.h"
#include "ui/settings/SettingsWindow.h"
#include "ui/universalwindow/UniversalWindow.h"

namespace Korvalin::Lumetria::Game::SceneControllers {
namespace {

using Builder = UI::ToolkitBuilder;
using Engine::UI::RectTransform;
using Pop = UI::Anim::EmergenceAndDisappearance;

// Serves as the left margin and as the gap between the settings button and the experience plate
// too.
constexpr float topMargin = 30.0f;
constexpr float settingsSide = 110.0f;
constexpr Engine::Vector2 experienceSize{300.0f, 100.0f};
constexpr Engine::Vector2 logoSize{900.0f, 450.0f};
// A lesson's frame stands a little wider than the button it points at.
constexpr float frameScale = 1.3f;

// An element of the menu group that pops in and out, on an object of the scene.
Pop& addPop(const std::shared_ptr<Engine::Object>& object, const std::string& name) {
    // The effect is of the scale type, so the object's own scale belongs to the animation: a fixed
    // scale has to go on a child, as the logo does it.
    UI::Anim::ElementClips::addAnimator(object);
    Pop::Effect effect;
    effect.emergenceAndDisappearanceName = name;
    effect.emergenceAndDisappearanceAnimType = Enums::UI::Anim::EmergenceAndDisappearanceAnimType::scale;
    UI::Anim::Base::Settings settings;
    settings.animations = UI::Anim::ElementClips::animations();
    return *object->addComponent<Pop>(effect, settings);
}

// The frame of a lesson round a button of that size standing at anchor.
UI::Tutorial2::Element::Settings frameOf(const char* id, Engine::Vector2 anchor, Engine::Vector2 size) {
    // Only the anchor's y is passed on; x keeps the default of the settings. The width is a share
    // of the layout width, and the height follows from the ratio: Play, 640 by 170, gets 640 * 1.3
    // = 832 units of width and a ratio of about 3.76, while a square face gets 1.
    UI::Tutorial2::Element::Settings settings;
    settings.id = id;
    settings.y = anchor.y;
    settings.width = size.x * frameScale / UI::Style::layoutWidth;
    settings.heightRatio = size.x / size.y;
    return settings;
}

UI::UniversalButton& buildSettingsButton(const std::shared_ptr<Engine::Object>& canvas) {
    auto& button = Builder::universalButton(canvas, "ButtonSettings", {0, 0}, {settingsSide, settingsSide}, "", false, UI::Style::settingsIcon);
    auto& rect = *RectTransform::of(button.getObject());
    rect.setAnchors(MainMenuScene::settingsAnchor, MainMenuScene::settingsAnchor);
    // From the top left corner this is 30 + 55 = 85 units right and 85 down, half a side more than
    // the margin.
    rect.setAnchoredPosition({topMargin + settingsSide * 0.5f, -topMargin - settingsSide * 0.5f});
    return button;
}

// The player's experience on a plate beside the settings button.
Engine::UI::Text& buildExperience(const std::shared_ptr<Engine::Object>& canvas, std::vector<Pop*>& group) {
    // The pivot is the middle of the left edge, so x is where the plate begins: 2 * 30 + 110 =
    // 170, one margin past the settings button's right edge at 140. Its y of -85 puts both on one
    // centre line.
    auto& plate = Builder::rect("Experience", canvas, {0, 1}, {0, 1}, {0, 0.5f}, {2 * topMargin + settingsSide, -topMargin - settingsSide * 0.5f},
                                experienceSize);
    Builder::image(plate, Engine::Color::white(), UI::Style::panelSprite).setRaycastTarget(false);
    auto& icon = Builder::rect("Icon", plate.getObject(), {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {12, 0}, {76, 76});
    Builder::image(icon, Engine::Color::white(), UI::Style::experienceIcon).setRaycastTarget(false);
    // Stretched over the plate and shrunk by 120 and 24, the text gets 180 by 76 units. Shifted 48
    // right, it runs from 108 to 288 on the 300 wide plate, clear of the icon, which ends at 88.
    auto& textRect = Builder::rect("Text", plate.getObject(), {0, 0}, {1, 1}, {0.5f, 0.5f}, {48, 0}, {-120, -24});
    auto& text = Builder::text(textRect, UI::Style::captionLight);
    text.setFontStyle(Engine::FontStyle::bold);
    text.setIsWordWrapping(false);
    // A long number shrinks to stay on its single line, down to the minimum size set next.
    text.setIsAutoSizing(true);
    text.setFontSizeMin(UI::Style::minBodyTextSize);
    text.setRaycastTarget(false);
    group.push_back(&addPop(plate.getObject(), "experience"));
    return text;
}

void buildLogo(const std::shared_ptr<Engine::Object>& canvas, std::vector<Pop*>& group) {
    // Two nested objects, because two scales are at work: the pop animates the outer place, and
    // the inner picture holds the fixed scale that fits the skeleton. On one object the animation
    // would overwrite the fit.
    auto& place = Builder::rect("Logo", canvas, MainMenuScene::logoAnchor, MainMenuScene::logoAnchor, {0.5f, 0.5f}, {0, 0}, logoSize);
    auto& picture = Builder::rect("Picture", place.getObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, logoSize);
    auto skeleton = picture.getObject()->addComponent<Engine::Anim::SkeletonAnimation>();
    skeleton->setSkeletonData(Engine::Anim::SkeletonData::load(UI::MainMenu::Logo::skeletonPath));
    // The skeleton draws at its own size: scaled to the logo's place.
    if (skeleton->getSkeletonWidth() > 0.0f) {
        // Only the width decides: a skeleton 1800 wide gets 900 / 1800 = 0.5 on both axes, which
        // keeps its proportions. A width of 0 would divide by zero, so the scale then stays as it
        // is.
        const float scale = logoSize.x / skeleton->getSkeletonWidth();
        picture.setLocalScale({scale, scale, 1.0f});
    }
    picture.getObject()->addComponent<UI::MainMenu::Logo>(skeleton.get());
    group.push_back(&addPop(place.getObject(), "logo"));
}

} // namespace

// The references are mostly plain pointers into the tree made here, so they are good only as long
// as those objects live; the returned scene holds the canvas.
MainMenuScene MainMenuScene::build() {
    MainMenuScene scene;
    auto canvas = Engine::UI::Canvas::create("Canvas");
    scene.canvas_ = canvas;
    auto& refs = scene.references_;
    refs.music = Engine::Audio::Clip::load("Music/MainMenu");
    refs.uiBackgroundController = UI::Background::Controller::create(canvas).get();
    // Makes an empty list, which differs from none: the scene has a promo list, just without
    // entries.
    refs.uiPromoButtonDescs.emplace();

    std::vector<Pop*> group;
    refs.uiShopControlPanel = UI::Shop::ShopBuilder::buildControlPanel(canvas);
    // The panel and the universal buttons are pops themselves and join the group directly; other
    // elements get one through addPop.
    group.push_back(refs.uiShopControlPanel);
    refs.uiButtonSettings = &buildSettingsButton(canvas);
    group.push_back(refs.uiButtonSettings);
    refs.uiTextExperience = &buildExperience(canvas, group);
    buildLogo(canvas, group);

    refs.uiChestProgressBar = &MainMenuSceneStarChest::build(canvas, starChestAnchor);
    group.push_back(&addPop(refs.uiChestProgressBar->getObject(), "starChest"));

    const Engine::Vector2 faceSize{MainMenuSceneButtons::faceSide, MainMenuSceneButtons::faceSide};
    // The daily-word, tournament and backgrounds buttons stay out of the group, since whether they
    // appear depends on the player's level. The controller adds them when it gathers its menu
    // group.
    refs.uiButtonDailyWord = &MainMenuSceneDailyWord::buildButton(canvas, dailyWordAnchor);
    MainMenuSceneTutorial::markElement(*refs.uiButtonDailyWord->getObject(),
                                       frameOf(MainMenuSceneTutorial::dailyWordButtonID, dailyWordAnchor, faceSize));
    refs.uiRatingButton = &MainMenuSceneRating::buildButton(canvas, ratingAnchor);
    group.push_back(&addPop(refs.uiRatingButton->getObject(), "rating"));
    refs.uiButtonTournament = &MainMenuSceneTournament::buildButton(canvas, tournamentAnchor);
    MainMenuSceneTutorial::markElement(*refs.uiButtonTournament->getObject(),
                                       frameOf(MainMenuSceneTutorial::tournamentButtonID, tournamentAnchor, faceSize));

    // The lesson's ID doubles as the object's name. The position of 0, 0 counts from the anchor
    // set on the next line, so Play is placed by its anchor alone.
    auto& play = Builder::universalButton(canvas, MainMenuSceneTutorial::playButtonID, {0, 0}, playSize, "", false);
    RectTransform::of(play.getObject())->setAnchors(playAnchor, playAnchor);
    MainMenuSceneTutorial::markElement(*play.getObject(), frameOf(MainMenuSceneTutorial::playButtonID, playAnchor, playSize));
    refs.uiButtonPlay = &play;
    group.push_back(&play);

    refs.uiButtonBackground = &MainMenuSceneButtons::buildButtonBackground(canvas, backgroundsAnchor);
    MainMenuSceneTutorial::markElement(*refs.uiButtonBackground->getObject(),
                                       frameOf(MainMenuSceneTutorial::backgroundsButtonID, backgroundsAnchor, faceSize));
    // The local group is empty after this move, so an element that should pop with the menu must
    // be pushed before it.
    refs.uiEADs = std::move(group);

    // Made now, so the windows can hand their prizes to it; it goes over them all below.
    auto giftScreen = UI::Gift::GiftScreen::create(canvas);
    refs.uiGiftScreen = giftScreen.get();
    UI::ToolkitBuilder::windowStack(canvas);
    refs.uiDailyWordWindow = &MainMenuSceneDailyWord::buildWindow(canvas, refs.uiGiftScreen);
    // The same window under its second reference: the controller calls init on this one and the
    // daily word's own steps on the other.
    refs.uiDailyWordWindowCore = &refs.uiDailyWordWindow->getWindow();
    refs.uiTournamentWindow = &MainMenuSceneTournament::buildWindow(canvas, refs.uiGiftScreen);
    refs.uiRatingWindow = &MainMenuSceneRating::buildWindow(canvas);
    refs.uiSettingsWindow = &UI::Settings::SettingsWindow::create(canvas);
    refs.uiNameWindow = &MainMenuSceneTournament::buildNameWindow(canvas);
    refs.uiShopScreen = UI::Shop::ShopBuilder::buildScreen(canvas);
    // Nothing opens the battle pass yet: it stands closed with its sample.
    scene.battlePassScreen_ = UI::BattlePass::BattlePassBuilder::buildScreen(canvas);
    // The lessons cover the menu and its windows; their screen takes the taps while they run.
    auto tutorial = MainMenuSceneTutorial::build(canvas);
    refs.uiTutorialController = tutorial.getController();
    // Moves the gift screen to the last place among the children so far, for example index 19 of
    // 20. It has to come after the windows, shop and lessons are made, or they would cover the
    // prizes, and before the lock and banner, which belong above it.
    giftScreen->getObject()->setSiblingIndex(canvas->getChildren().size() - 1);
    // Over everything while a full chest pays: no tap reaches the menu then.
    auto& lock = Builder::screenCover("LockScreen", canvas);
    // The clear image shows nothing but gives taps something to hit.
    Builder::image(lock, Engine::Color::clear());
    // Starts switched off; left active, it would block the menu from the first frame.
    lock.getObject()->setActive(false);
    refs.uiRectTransformLockScreen = &lock;
    // Made last, so its messages lie above even the lock.
    refs.uiNotificationController = &Builder::banner(canvas, {0.0f, 300.0f}, 1000.0f);
    return scene;
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
