/*
 * Assembles the scene objects of the scrolling pack list and hands their components the pointers
 * they work through. Templates are closures run on a fresh root: the Container gets the pack
 * template, a pack's BlockLevels gets the row template, and a row makes its levels from the level
 * template. Sprites and the chest skeleton are loaded while a template is being made and then
 * captured, so its instances share them. Inside a template the children come first and the root's
 * own class last, because that class is constructed from the pointers gathered on the way. Sizes
 * are mostly left at zero here, to be set once the panel's measures are known.
 */
#include "menu/ui/backgrounds/BackgroundsBuilder.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "menu/ui/backgrounds/BlockLevels.h"
#include "menu/ui/backgrounds/Chest.h"
#include "menu/ui/backgrounds/Container.h"
#include "menu/ui/backgrounds/Level.h"
#include "menu/ui/backgrounds/LevelsRow.h"
#include "menu/ui/backgrounds/MiniBackground.h"
#include "menu/ui/backgrounds/Pack.h"
#include "ui/LinearGradient.h"
#include "ui/Style.h"
#include "ui/ToolkitBuilder.h"
#include "ui/anim/ElementClips.h"

#include <string>

namespace Korvalin::Lumetria::Game::UI::Backgrounds {
namespace {

using Builder = UI::ToolkitBuilder;
using Engine::Color;
using Engine::Vector2;
using Engine::UI::RectTransform;

// The captions are white with the dark rim, so they read on the light end of any gradient.
constexpr float captionOutlineWidth = 0.08f;

// The rectangle starts as a zero-sized point at its parent's centre, so the picture covers no area
// until it is given a size. It takes no raycasts, which leaves drags that start on it to the
// viewport's image behind.
Engine::UI::Image& picture(const std::shared_ptr<Engine::Object>& parent, const char* name) {
    auto& rect = Builder::rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
    auto& image = Builder::image(rect, Color::white());
    image.setRaycastTarget(false);
    return image;
}

// Sets up text that fits itself to its rectangle, wrapping over several lines and shrinking no
// further than the minimum body size. A caller that needs a single line switches the wrapping off
// afterwards.
Engine::UI::Text& outlinedText(RectTransform& rect) {
    auto& text = Builder::text(rect, Style::captionLight);
    text.setFontStyle(Engine::FontStyle::bold);
    text.setOutline(Style::textOutline, captionOutlineWidth);
    text.setIsAutoSizing(true);
    text.setFontSizeMin(Style::minBodyTextSize);
    text.setIsWordWrapping(true);
    text.setRaycastTarget(false);
    return text;
}

MiniBackground* miniBackground(const std::shared_ptr<Engine::Object>& parent, int index, const MiniBackground::Parts& sprites) {
    // Evenly from the row's left edge to its right one.
    const float at = static_cast<float>(index) / static_cast<float>(Pack::miniBackgroundsCount - 1);
    // Anchor and pivot share the same x, so the first picture sits flush with the row's left edge
    // and the last with its right one, neither sticking out. In a row of three the values would be
    // 0, 0.5 and 1. The count has to be above one, or the division above is by zero.
    auto& rect = Builder::rect("MiniBackground" + std::to_string(index + 1), parent, {at, 0.5f}, {at, 0.5f}, {at, 0.5f},
                               {0.0f, 0.0f}, {0.0f, 0.0f});
    // A copy for this picture: the three status sprites are shared by the whole row, while the
    // image pointers filled in below belong to this one object.
    MiniBackground::Parts parts = sprites;
    parts.uiImageBackground = &picture(rect.getObject(), "Background");
    // The background may stretch to whatever rectangle it is given; the other two images keep the
    // helper's setting.
    parts.uiImageBackground->setPreserveAspect(false);
    parts.uiImageAdditional = &picture(rect.getObject(), "Additional");
    parts.uiImageActive = &picture(rect.getObject(), "Active");
    return rect.getObject()->addComponent<MiniBackground>(std::move(parts)).get();
}

// The skeleton data is captured by shared pointer, so it lives as long as the template does and
// all levels made from it use the same data. A level gets both a number on a plate and a chest
// here; Level::init later hides whichever it does not need.
Engine::Template levelTemplate(std::shared_ptr<const Engine::Anim::SkeletonData> chestSkeleton) {
    return [chestSkeleton](const std::shared_ptr<Engine::Object>& root) {
        auto& rect = *root->addComponent<RectTransform>();
        rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        Level::Parts parts;
        auto& plate = Builder::stretched("Plate", root);
        parts.uiImagePlate = &Builder::image(plate, Style::panel, Style::letterCircleSprite);
        parts.uiImagePlate->setRaycastTarget(false);
        auto& number = Builder::stretched("Number", root);
        parts.uiTextLevelNumber = &Builder::text(number, Color::white());
        parts.uiTextLevelNumber->setFontStyle(Engine::FontStyle::bold);
        parts.uiTextLevelNumber->setIsWordWrapping(false);
        parts.uiTextLevelNumber->setRaycastTarget(false);
        auto& chest = Builder::rect("Chest", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
        auto skeleton = chest.getObject()->addComponent<Engine::Anim::SkeletonAnimation>();
        skeleton->setSkeletonData(chestSkeleton);
        skeleton->setStartingAnimation("idle", true);
        parts.uiChest = chest.getObject()->addComponent<Chest>(skeleton.get()).get();
        // Added after the children, since Level is constructed from a copy of these parts: a
        // pointer filled in later would not reach it.
        root->addComponent<Level>(parts);
    };
}

} // namespace

Engine::Template BackgroundsBuilder::levelsRowTemplate() {
    // Loaded once per row template, not once per row or level; the closure below carries the
    // result along inside the level template.
    auto level = levelTemplate(Engine::Anim::SkeletonData::load(chestSkeletonPath));
    return [level](const std::shared_ptr<Engine::Object>& root) {
        auto& rect = *root->addComponent<RectTransform>();
        rect.setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        // Hung by the middle of its top edge, so a change of the row's height moves its bottom
        // edge and leaves the top in place.
        rect.setPivot({0.5f, 1.0f});
        std::array<Level*, LevelsRow::levelsCount> levels{};
        for (int k = 0; k < LevelsRow::levelsCount; ++k) {
            // The levels are named from Level1 up and stored at k, so the array order is the order
            // of creation that LevelsRow receives.
            auto object = Engine::instantiate(level, "Level" + std::to_string(k + 1), root);
            levels[static_cast<std::size_t>(k)] = object->getComponent<Level>().get();
        }
        root->addComponent<LevelsRow>(levels);
    };
}

Engine::Template BackgroundsBuilder::packTemplate() {
    // These sprites are loaded when the template is made and captured by value, so making a
    // further panel loads none of them again.
    MiniBackground::Parts sprites;
    sprites.spriteActiveBackground = Engine::ResourceDatabase::loadSprite(frameSpritePath);
    sprites.spriteInaccessibleBackground = Engine::ResourceDatabase::loadSprite(lockedSpritePath);
    sprites.spriteLoadingBackground = Engine::ResourceDatabase::loadSprite(loadingSpritePath);
    auto row = levelsRowTemplate();
    return [sprites, row](const std::shared_ptr<Engine::Object>& root) {
        auto& rect = *root->addComponent<RectTransform>();
        rect.setAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        // The pivot is the panel's centre although the anchor is the parent's top edge.
        // Container::create relies on this when it places a panel half its height below the point
        // where its top should be.
        rect.setPivot({0.5f, 0.5f});
        Anim::ElementClips::addAnimator(root);
        Pack::Parts parts;

        // The shadow is the panel's shape a few pixels down.
        auto& shadow = Builder::stretched("Shadow", root);
        shadow.setAnchoredPosition({0.0f, -Style::shadowOffset});
        Builder::image(shadow, Style::shadow).setRaycastTarget(false);
        auto& gradientRect = Builder::stretched("Gradient", root);
        auto& gradientImage = Builder::image(gradientRect, Color::white());
        // Made inside the closure, so each panel has a material of its own and one pack's colours
        // cannot show on another.
        gradientImage.setMaterial(std::make_shared<Engine::UI::Material>("UI/LinearGradient"));
        gradientImage.setRaycastTarget(false);
        LinearGradient::Settings gradient;
        gradient.uiImage = &gradientImage;
        gradient.angle = gradientAngle;
        // No start on awake: the template knows the angle but not the colours, which differ from
        // pack to pack and arrive with the pack's info.
        gradient.isInitOnAwake = false;
        parts.uiLinearGradientBackground = gradientRect.getObject()->addComponent<LinearGradient>(gradient).get();

        auto& caption = Builder::rect("Caption", root, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
        parts.uiRectTransformCaption = &caption;
        parts.uiTextCaption = &outlinedText(caption);
        // Overrides the helper's wrapping: the pack's name stays on one line and shrinks to fit
        // instead.
        parts.uiTextCaption->setIsWordWrapping(false);

        auto& minis = Builder::rect("MiniBackgrounds", root, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
        parts.uiRectTransformMiniBackgrounds = &minis;
        for (int i = 0; i < Pack::miniBackgroundsCount; ++i) {
            parts.uiMiniBackground[static_cast<std::size_t>(i)] = miniBackground(minis.getObject(), i, sprites);
        }

        // Anchored to fractions of the panel, 5 to 95 % of its width and 10 to 90 % of its height,
        // so it follows the panel's size without being laid out again.
        auto& comingSoon = Builder::rect("ComingSoon", root, {0.05f, 0.1f}, {0.95f, 0.9f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {0.0f, 0.0f});
        parts.uiTextComingSoon = &outlinedText(comingSoon);

        // Anchor and pivot are both at the top centre, which is why BlockLevels::setY can treat
        // the anchored y as the block's top edge.
        auto& block = Builder::rect("BlockLevels", root, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f});
        auto layout = block.getObject()->addComponent<Engine::UI::VerticalLayoutGroup>();
        // The layout group only places the rows one under another. Their sizes are worked out in
        // BlockLevels::init, and letting the group control or expand its children would override
        // them.
        layout->setChildControlWidth(false);
        layout->setChildControlHeight(false);
        layout->setChildForceExpandWidth(false);
        layout->setChildForceExpandHeight(false);
        layout->setChildAlignment(Engine::UI::LayoutGroup::Alignment::upperCenter);
        BlockLevels::Parts blockParts;
        blockParts.uiVerticalLayoutGroup = layout.get();
        blockParts.uiLevelsRowTemplate = row;
        blockParts.levelsRowName = levelsRowName;
        parts.uiBlockLevels = block.getObject()->addComponent<BlockLevels>(std::move(blockParts)).get();
        // Off until BlockLevels::init switches it on, so a panel whose block is never filled shows
        // nothing of it.
        block.getObject()->setActive(false);

        Anim::EmergenceAndDisappearance::Effect effect;
        effect.emergenceAndDisappearanceName = "pack";
        effect.emergenceAndDisappearanceAnimType = Enums::UI::Anim::EmergenceAndDisappearanceAnimType::scale;
        Anim::Base::Settings settings;
        settings.animations = Anim::ElementClips::animations();
        // Last for the same reason as in the level template: Pack takes its parts by value, so
        // they must be complete by now.
        root->addComponent<Pack>(parts, std::move(effect), std::move(settings));
    };
}

Container* BackgroundsBuilder::buildContainer(const std::shared_ptr<Engine::Object>& parent, float topInset) {
    auto& view = Builder::stretched(containerName, parent);
    auto& viewport = Builder::stretched(viewportName, view.getObject());
    viewport.setOffsetMax({0.0f, -topInset});
    // Takes the drags anywhere on the list, between the panels too.
    Builder::image(viewport, Color::clear());
    viewport.getObject()->addComponent<Engine::UI::RectMask>();
    // Stretched over the viewport's width and pinned to its top, with the pivot on the top edge:
    // when Container::create sets the height, the content grows downwards. Until then its height
    // is zero.
    auto& content = Builder::rect(contentName, viewport.getObject(), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.5f, 1.0f}, {0.0f, 0.0f},
                                  {0.0f, 0.0f});
    auto scroll = view.getObject()->addComponent<Engine::UI::ScrollRect>();
    scroll->setViewport(&viewport);
    scroll->setContent(&content);
    scroll->setHorizontal(false);
    scroll->setMovementType(Engine::UI::ScrollRect::MovementType::clamped);
    Container::Parts parts;
    parts.uiScrollRect = scroll.get();
    parts.uiRectTransformContent = &content;
    // Making the template here loads the sprites and the chest skeleton, even though no panel
    // exists before Container::init runs.
    parts.uiPackTemplate = packTemplate();
    parts.packName = packName;
    return view.getObject()->addComponent<Container>(std::move(parts)).get();
}

} // namespace Korvalin::Lumetria::Game::UI::Backgrounds
