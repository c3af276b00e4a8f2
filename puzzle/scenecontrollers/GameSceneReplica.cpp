/*
 * Assembles the ribbon screen as a tree of rects and hands the pieces to one ScreenReplica
 * component on its root. The blocker and the ribbon are children of the root, and the ribbon
 * stacks its rows through a vertical layout group. Pointers to the pieces are gathered in Parts
 * along the way, so the component is added last, when they are all known. The tree owns the
 * objects; the caller gets a raw pointer.
 */
#include "puzzle/scenecontrollers/GameSceneReplica.h"

#include "engine/anim/Animator.h"
#include "engine/core/Object.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "puzzle/ui/game/ScreenReplica.h"
#include "puzzle/ui/game/ScreenReplicaParam.h"
#include "ui/Style.h"
#include "ui/ToolkitBuilder.h"
#include "ui/anim/ElementClips.h"

#include <string>

namespace Korvalin::Lumetria::Game::SceneControllers {
namespace {

using Builder = UI::ToolkitBuilder;
using Engine::UI::RectTransform;

// White on the orange banner needs the dark rim to read, as the ring's selected letters do.
constexpr float outlineWidth = 0.06f;

// Text shared by the message and the amounts. It is no raycast target, so a tap on the letters
// goes through to what lies beneath.
Engine::UI::Text& outlinedText(RectTransform& rect) {
    auto& text = Builder::text(rect, Engine::Color::white());
    text.setFontStyle(Engine::FontStyle::bold);
    text.setOutline(UI::Style::textOutline, outlineWidth);
    text.setIsWordWrapping(false);
    text.setRaycastTarget(false);
    return text;
}

// Makes a centred rect of zero height. Without a width it is a mere point, whose size has to be
// set later by whoever receives it.
RectTransform& row(const std::string& name, const std::shared_ptr<Engine::Object>& parent, float width = 0.0f) {
    return Builder::rect(name, parent, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {width, 0.0f});
}

// The icon is created before the text because the horizontal group lays out its children in order,
// which puts the icon on the left. Group, text and image go to the component so that it can reach
// them without searching the tree.
UI::Game::ScreenReplicaParam* amount(const std::string& name, const std::shared_ptr<Engine::Object>& parent, const char* icon) {
    auto& column = row(name, parent);
    auto group = column.getObject()->addComponent<Engine::UI::HorizontalLayoutGroup>();
    group->setChildAlignment(Engine::UI::LayoutGroup::Alignment::middleCenter);
    auto& iconRect = row("Icon", column.getObject());
    auto& image = Builder::image(iconRect, Engine::Color::white(), icon);
    image.setRaycastTarget(false);
    auto& textRect = row("Text", column.getObject());
    auto& text = outlinedText(textRect);
    return column.getObject()->addComponent<UI::Game::ScreenReplicaParam>(group.get(), &text, &image).get();
}

} // namespace

UI::Game::ScreenReplica* GameSceneReplica::build(const std::shared_ptr<Engine::Object>& canvas) {
    auto& root = Builder::stretched(objectName, canvas);
    // The controller and the settings' animations below both come from ElementClips, so the two
    // have to be changed together.
    root.getObject()->addComponent<Engine::Anim::Animator>()->setController(UI::Anim::ElementClips::controller());

    // Made before the ribbon, so it lies beneath it. Its image is invisible but, unlike the others
    // here, stays a raycast target: that is what stops the taps once the object is switched on.
    auto& blocker = Builder::stretched("Blocker", root.getObject());
    Builder::image(blocker, Engine::Color::clear());
    blocker.getObject()->setActive(false);

    auto& ribbon = Builder::rect("Ribbon", root.getObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, ribbonY},
                                 {0.0f, 0.0f});
    auto& ribbonImage = Builder::image(ribbon, UI::Style::accent, UI::Style::bannerSprite);
    // The same slice on all four sides keeps the rounded corners in shape while the ribbon is
    // stretched.
    ribbonImage.setBorder({UI::Style::plateSlice, UI::Style::plateSlice, UI::Style::plateSlice, UI::Style::plateSlice});
    ribbonImage.setRaycastTarget(false);
    // The rows one under the other in the ribbon's middle, each at the height the ribbon gives it.
    auto column = ribbon.getObject()->addComponent<Engine::UI::VerticalLayoutGroup>();
    column->setChildAlignment(Engine::UI::LayoutGroup::Alignment::middleCenter);

    // The ribbon sets the rows' heights; they are as wide as its row width.
    const float rowWidth = UI::Game::ScreenReplica::rowWidthPercent / 100.0f * UI::Style::layoutWidth;
    UI::Game::ScreenReplica::Parts parts;
    parts.uiRectTransformImageRibbon = &ribbon;
    // The row width is a percentage of the layout's width: 80 percent of 1000, for example, would
    // give 800. Creation order is the order from top to bottom: text, spacing, amounts, bottom.
    auto& textRow = row("PlaceText", ribbon.getObject(), rowWidth);
    auto& text = outlinedText(Builder::stretched("Text", textRow.getObject()));
    // Wrapping is off, so a long message is fitted to its row by a smaller font, down to the
    // minimum below, and not by a second line.
    text.setIsAutoSizing(true);
    text.setFontSizeMin(UI::Style::minBodyTextSize);
    parts.uiRectTransformPlaceText = &textRow;
    parts.uiTextReplica = &text;
    // An empty row: its height alone makes the gap between the message and the amounts.
    // PlaceBottom does the same under the amounts.
    parts.uiRectTransformPlaceSpacing = &row("PlaceSpacing", ribbon.getObject(), rowWidth);
    auto& params = row("PlaceParams", ribbon.getObject(), rowWidth);
    auto paramsGroup = params.getObject()->addComponent<Engine::UI::HorizontalLayoutGroup>();
    paramsGroup->setChildAlignment(Engine::UI::LayoutGroup::Alignment::middleCenter);
    parts.uiRectTransformPlaceParams = &params;
    parts.uiHorizontalLayoutGroupParams = paramsGroup.get();
    parts.uiParamExperience = amount("Experience", params.getObject(), UI::Style::experienceIcon);
    parts.uiParamCoins = amount("Coins", params.getObject(), UI::Style::coinIcon);
    parts.uiRectTransformPlaceBottom = &row("PlaceBottom", ribbon.getObject(), rowWidth);
    parts.uiRectTransformScreenBlocker = &blocker;

    UI::Anim::Base::Settings settings;
    settings.animations = UI::Anim::ElementClips::animations();
    // Starts in the hidden state, so the ribbon has to be shown before it is seen.
    settings.animVisibilityState = Enums::UI::Anim::VisibilityState::hidden;
    return root.getObject()->addComponent<UI::Game::ScreenReplica>(parts, settings).get();
}

} // namespace Korvalin::Lumetria::Game::SceneControllers
