#include "puzzle/scenecontrollers/GameSceneAdditionalWords.h"

#include "data/localization/LocalizationTextComponent.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "puzzle/ui/game/hiddenwords/AdditionalWordsButton.h"
#include "puzzle/ui/game/hiddenwords/AdditionalWordsIntermediateChest.h"
#include "puzzle/ui/game/hiddenwords/AdditionalWordsMainChest.h"
#include "puzzle/ui/game/hiddenwords/AdditionalWordsProgressBar.h"
#include "puzzle/ui/game/hiddenwords/AdditionalWordsWindow.h"
#include "puzzle/ui/game/hiddenwords/AdditionalWordsWord.h"
#include "ui/DarknessScreen.h"
#include "ui/Style.h"
#include "ui/ToolkitBuilder.h"
#include "ui/anim/ElementClips.h"
#include "ui/gift/GiftScreen.h"

#include <string>

namespace Korvalin::Lumetria::Game::SceneControllers {
namespace {

using Builder = UI::ToolkitBuilder;
using Engine::UI::RectTransform;

constexpr Engine::Color frameColor{0.98f, 0.96f, 0.93f, 1.0f};
// The white count reads over the gold fill and the dark bar alike on a dark rim.
constexpr float progressOutlineWidth = 0.1f;
// The menu's star bar: its plate and fill, sliced across so their ends stay round at any length.
constexpr const char* barSprite = "Sprites/UI/MainMenu/StarBar";
constexpr const char* barFillSprite = "Sprites/UI/MainMenu/StarBarFill";
constexpr float barSlice = 40.0f;
constexpr float barFillSlice = 50.0f;
constexpr const char* titleIconSprite = "Sprites/Game/HiddenWordsTitle";
constexpr Engine::Vector2 titleIconSize{200.0f, 200.0f};
// The emblem stands a little above the frame's top edge, as on the toolkit's windows.
constexpr float titleIconRaise = 4.0f;

// A rectangle across the window from a distance below its top, between the side margins.
RectTransform& row(const std::string& name, const std::shared_ptr<Engine::Object>& window, float top, float height,
                   float left = 0.08f, float right = 0.92f) {
    return Builder::rect(name, window, {left, 1}, {right, 1}, {0.5f, 1}, {0, -top}, {0, height});
}

// The interface text, or its id while no texts are loaded (a scene built in a test).
Engine::UI::Text& description(RectTransform& rect, const std::string& textID) {
    auto& text = Builder::text(rect, Builder::textColor);
    text.setIsWordWrapping(false);
    text.setIsAutoSizing(true);
    text.setFontSizeMin(UI::Style::minBodyTextSize);
    // Filled when it starts, after the start-up has read the table.
    rect.getObject()->addComponent<Managers::Localization::LocalizationTextComponent>(textID);
    text.setRaycastTarget(false);
    return text;
}

} // namespace

GameSceneAdditionalWords GameSceneAdditionalWords::build(const std::shared_ptr<Engine::Object>& canvas) {
    GameSceneAdditionalWords parts;
    // Beside the ring, from the layout's bottom as the ring is.
    auto& rect = Builder::rect(UI::Game::AdditionalWordsButton::objectName, canvas, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.5f, 0.5f},
                               {-420.0f, 400.0f}, {buttonSide, buttonSide});
    // A clear picture takes the taps; the skeleton draws the button.
    Builder::image(rect, Engine::Color::clear());
    auto button = rect.getObject()->addComponent<Engine::UI::Button>();
    // The pop fades the skeleton with the rest of the button.
    rect.getObject()->addComponent<Engine::UI::CanvasGroup>();
    auto skeletonObject = RectTransform::createObject("Skeleton", rect.getObject());
    auto skeleton = skeletonObject->addComponent<Engine::Anim::SkeletonAnimation>();
    skeleton->setSkeletonData(Engine::Anim::SkeletonData::load(UI::Game::AdditionalWordsButton::skeletonPath));
    skeleton->setStartingAnimation("idle", true);
    UI::Anim::EmergenceAndDisappearance::Effect effect;
    effect.emergenceAndDisappearanceAnimType = Enums::UI::Anim::EmergenceAndDisappearanceAnimType::scale;
    UI::Anim::Base::Settings settings;
    settings.animations = UI::Anim::ElementClips::animations();
    UI::Anim::ElementClips::addAnimator(rect.getObject());
    parts.button_ =
        rect.getObject()->addComponent<UI::Game::AdditionalWordsButton>(skeleton.get(), button.get(), effect, settings).get();
    return parts;
}

void GameSceneAdditionalWords::buildLayers(const std::shared_ptr<Engine::Object>& canvas) {
    darknessScreen_ = &UI::DarknessScreen::create(canvas, "AdditionalWordsDarkness");

    auto& root = Builder::rect("AdditionalWordsWindow", canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                               {windowWidth, windowHeight});
    Builder::image(root, frameColor, "Sprites/UI/WindowFrame");
    auto window = root.getObject();
    UI::Game::AdditionalWordsWindow::Parts windowParts;

    // The round emblem the other windows carry, on the frame's top edge.
    auto& titlePlace = Builder::rect("PlaceTitleIcon", window, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, titleIconRaise}, titleIconSize);
    auto& titleIcon = Builder::stretched("TitleIcon", titlePlace.getObject());
    Builder::image(titleIcon, Engine::Color::white(), titleIconSprite).setPreserveAspect(true);

    auto& closePlace = Builder::rect("ButtonClose", window, {1, 1}, {1, 1}, {0.5f, 0.5f}, {-30, -30}, {100, 100});
    Builder::image(closePlace, Engine::Color::white(), "Sprites/UI/ButtonClose");
    windowParts.uiButtonClose = closePlace.getObject()->addComponent<Engine::UI::Button>().get();

    windowParts.uiTextDescription1 =
        &description(row("Description1", window, titleTop, titleHeight), "game.additionalWords.description1");

    // The bar: its fill grows from the left, the count in the middle, the chests over it.
    auto& bar = row("ProgressBar", window, barTop, barHeight, 0.08f, 0.78f);
    auto& barImage = Builder::image(bar, Engine::Color::white(), barSprite);
    barImage.setBorder({barSlice, 0.0f, barSlice, 0.0f});
    barImage.setRaycastTarget(false);
    auto& fill = Builder::rect("Fill", bar.getObject(), {0.015f, 0.16f}, {UI::Game::AdditionalWordsProgressBar::minAnchorMaxX, 0.84f},
                               {0, 0.5f}, {0, 0}, {0, 0});
    auto& fillImage = Builder::image(fill, Engine::Color::white(), barFillSprite);
    fillImage.setBorder({barFillSlice, 0.0f, barFillSlice, 0.0f});
    fillImage.setRaycastTarget(false);
    auto& progress = Builder::rect("Progress", bar.getObject(), {0.1f, 0.1f}, {0.9f, 0.9f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& progressText = Builder::text(progress, UI::Style::captionLight);
    progressText.setFontStyle(Engine::FontStyle::bold);
    progressText.setOutline(UI::Style::textOutline, progressOutlineWidth);
    progressText.setRaycastTarget(false);
    // The small chests stand on the bar's top edge, clear of the count.
    auto& chests = Builder::rect("Chests", bar.getObject(), {0, 1}, {1, 1}, {0.5f, 0}, {0, -6}, {0, 90});
    auto& mainPlace = Builder::rect("MainChestPlace", bar.getObject(), {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {70, 0}, {170, 170});
    auto& mainChestRect = Builder::stretched("AdditionalWordsMainChest", mainPlace.getObject());
    auto mainSkeleton = mainChestRect.getObject()->addComponent<Engine::Anim::SkeletonAnimation>();
    mainSkeleton->setSkeletonData(Engine::Anim::SkeletonData::load(UI::Game::AdditionalWordsMainChest::skeletonPath));
    mainSkeleton->setStartingAnimation("idle", true);
    auto mainChest = mainChestRect.getObject()->addComponent<UI::Game::AdditionalWordsMainChest>(mainSkeleton.get());
    UI::Game::AdditionalWordsProgressBar::Parts barParts;
    barParts.uiRectTransformFill = &fill;
    barParts.uiTextProgress = &progressText;
    barParts.uiMainChest = mainChest.get();
    barParts.uiIntermediateChestTemplate = UI::Game::AdditionalWordsIntermediateChest::stockTemplate();
    barParts.uiRectTransformChests = &chests;
    windowParts.uiProgressBar = bar.getObject()->addComponent<UI::Game::AdditionalWordsProgressBar>(std::move(barParts)).get();

    windowParts.uiTextDescription2 =
        &description(row("Description2", window, description2Top, description2Height), "game.additionalWords.description2");

    // The list: two columns of found words scrolling inside their rectangle, which the window
    // fits to the lines it holds, five at most.
    auto& words = row("Words", window, wordsTop, wordsMaxHeight);
    auto& viewport = Builder::stretched("Viewport", words.getObject());
    viewport.getObject()->addComponent<Engine::UI::RectMask>();
    auto& content = Builder::rect("Content", viewport.getObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto grid = content.getObject()->addComponent<Engine::UI::GridLayoutGroup>();
    grid->setConstraint(Engine::UI::GridLayoutGroup::Constraint::fixedColumnCount);
    grid->setConstraintCount(2);
    grid->setChildAlignment(Engine::UI::LayoutGroup::Alignment::upperCenter);
    content.getObject()->addComponent<Engine::UI::ContentSizeFitter>()->setVerticalFit(
        Engine::UI::ContentSizeFitter::FitMode::preferredSize);
    auto scroll = words.getObject()->addComponent<Engine::UI::ScrollRect>();
    scroll->setViewport(&viewport);
    scroll->setContent(&content);
    scroll->setHorizontal(false);
    windowParts.uiRectTransformWords = &words;
    windowParts.uiScrollRect = scroll.get();
    windowParts.uiGridLayoutGroup = grid.get();
    windowParts.uiWordTemplate = UI::Game::AdditionalWordsWord::stockTemplate();
    windowParts.uiRectTransformContent = &content;
    windowParts.wordsMaxHeight = wordsMaxHeight;
    windowParts.windowHeightBesideWords = wordsTop + bottomMargin;

    UI::Anim::ElementClips::addAnimator(window);
    UI::Anim::Base::Settings settings;
    settings.animations = UI::Anim::ElementClips::animations();
    settings.animVisibilityState = Enums::UI::Anim::VisibilityState::hidden;
    // The gift screen comes last, so it is drawn over the window.
    giftScreen_ = UI::Gift::GiftScreen::create(canvas).get();
    windowParts.uiGiftScreen = giftScreen_;
    window_ = window->addComponent<UI::Game::AdditionalWordsWindow>(std::move(windowParts), settings).get();
}

void GameSceneAdditionalWords::initElements() {
    if (button_) button_->init();
    if (giftScreen_) giftScreen_->init();
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
