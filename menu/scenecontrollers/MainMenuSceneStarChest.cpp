/*
 * Builds the star-chest bar: background, fill, star, count, chest, timer and multiplier badge, all
 * children of the bar's object. Positions are given partly as shares of the bar and partly as
 * fixed offsets from its right end, so changing barSize moves the first kind and leaves the second
 * hanging on the edge. Pointers to the pieces are collected in Parts, and ChestProgressBar is
 * added once they all exist.
 */
#include "menu/scenecontrollers/MainMenuSceneStarChest.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "menu/ui/mainmenu/ChestProgressBar.h"
#include "menu/ui/mainmenu/Chest.h"
#include "ui/Style.h"
#include "ui/ToolkitBuilder.h"

namespace Korvalin::Lumetria::Game::SceneControllers {
namespace {

using Builder = UI::ToolkitBuilder;

// The white count reads over the gold fill and the dark bar alike on a dark rim.
constexpr float progressOutlineWidth = 0.1f;

} // namespace

UI::MainMenu::ChestProgressBar& MainMenuSceneStarChest::build(const std::shared_ptr<Engine::Object>& canvas, Engine::Vector2 anchor) {
    // Moved 40 left of the anchor, so the 720 bar reaches from -400 to 320 around it and leaves
    // room on the right for the chest.
    auto& bar = Builder::rect("StarChestBar", canvas, anchor, anchor, {0.5f, 0.5f}, {-40, 0}, barSize);
    Builder::image(bar, Engine::Color::white(), UI::Style::starBarSprite).setRaycastTarget(false);
    UI::MainMenu::ChestProgressBar::Parts parts;
    // The edges come from the anchors alone, since the size is zero: the fill starts 10.8 units in
    // and is 54.4 high. Its right anchor starts at the component's own minimum, so moving that
    // anchor is enough to lengthen the fill.
    auto& fill = Builder::rect("Fill", bar.getObject(), {0.015f, 0.16f}, {UI::MainMenu::ChestProgressBar::minAnchorMaxX, 0.84f},
                               {0, 0.5f}, {0, 0}, {0, 0});
    Builder::image(fill, Engine::Color::white(), UI::Style::starBarFillSprite).setRaycastTarget(false);
    parts.uiRectTransformActive = &fill;
    // The bar's star over the start of the fill, where the empty bar begins.
    auto& star = Builder::rect("Star", bar.getObject(), {0.07f, 0.5f}, {0.07f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {84, 84});
    Builder::image(star, Engine::Color::white(), "Sprites/UI/MainMenu/CounterStars").setRaycastTarget(false);
    // Starts at 100.8 units, just clear of the star, which is centred at 50.4 and 84 wide and so
    // ends at 92.4.
    auto& progress = Builder::rect("Progress", bar.getObject(), {0.14f, 0.1f}, {0.9f, 0.9f}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& progressText = Builder::text(progress, UI::Style::captionLight);
    progressText.setFontStyle(Engine::FontStyle::bold);
    progressText.setOutline(UI::Style::textOutline, progressOutlineWidth);
    progressText.setRaycastTarget(false);
    parts.uiTextProgress = &progressText;

    // A point without size, 30 beyond the bar's right end and 6 above its middle; the skeleton is
    // placed from there.
    auto& chestRect = Builder::rect("StarChest", bar.getObject(), {1, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {30, 6}, {0, 0});
    auto skeleton = chestRect.getObject()->addComponent<Engine::Anim::SkeletonAnimation>();
    skeleton->setSkeletonData(Engine::Anim::SkeletonData::load(UI::MainMenu::Chest::skeletonPath));
    skeleton->setStartingAnimation("idle", true);
    parts.uiChest = chestRect.getObject()->addComponent<UI::MainMenu::Chest>(skeleton.get()).get();

    // Shares the chest's offset of 30, so it is centred under it, with its top edge 4 below the
    // bar.
    auto& timer = Builder::rect("Timer", bar.getObject(), {1, 0}, {1, 0}, {0.5f, 1}, {30, -4}, {140, 44});
    parts.uiTextTimer = &Builder::text(timer, UI::Style::captionLight);
    // Switches off the object and not the component; parts keeps the pointer to its text.
    timer.getObject()->setActive(false);
    auto& badge = Builder::rect("Multiplier", bar.getObject(), {1, 1}, {1, 1}, {0.5f, 0.5f}, {-20, 0}, {64, 64});
    Builder::image(badge, Engine::Color::white(), "Sprites/UI/MainMenu/Multiplier").setRaycastTarget(false);
    auto& badgeText = Builder::stretched("Text", badge.getObject());
    parts.uiTextMultiplier = &Builder::text(badgeText, UI::Style::captionLight);
    parts.uiTextMultiplier->setFontStyle(Engine::FontStyle::bold);
    parts.uiRectTransformMultiplier = &badge;
    auto& made = *bar.getObject()->addComponent<UI::MainMenu::ChestProgressBar>(parts);
    made.setMultiplier(1);
    return made;
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
