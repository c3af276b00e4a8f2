/*
 * Builds three kinds of window block in code: a text label, a countdown and a scrolling table.
 * Each builder makes a rectangle under the window's content, hangs child rectangles, pictures and
 * texts on it, gathers pointers to them in a Parts struct and adds the block's component last,
 * with that struct and its percentages. The table also needs rows: one routine builds both the
 * pinned player row, at once, and the list rows, through a callback handed to the table component.
 * Later siblings are drawn over earlier ones, so the order of creation is also the order of
 * layers.
 */
#include "ui/ToolkitBuilder.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonData.h"
#include "engine/core/Object.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "ui/Style.h"
#include "ui/mainmenu/TournamentChest.h"
#include "ui/universallabel/UniversalLabel.h"
#include "ui/universaltable/UniversalTable.h"
#include "ui/universaltable/UniversalTableLoading.h"
#include "ui/universaltable/UniversalTableRow.h"
#include "ui/universaltimer/UniversalTimer.h"
#include "ui/universalwindow/UniversalWindow.h"

namespace Korvalin::Lumetria::Game::UI {
namespace {

using Engine::Color;
using Engine::UI::RectTransform;

// The row's contents are sized to fit in this height: the prize area is 60 tall, the score plate
// 47 and the texts 31. Lowering it means lowering those too.
constexpr float rowHeight = 70.0f;
constexpr Color rowShadowColor{0.0f, 0.0f, 0.0f, 0.12f};
// Body and shadow share this picture, so the shadow has the body's outline and differs only in
// colour.
constexpr const char* rowSprite = "Sprites/UI/MainMenu/TableRow";
constexpr Color viewportColor{0.9f, 0.87f, 0.81f, 1.0f};
// The timer pill's round ends, in its picture's pixels: half its height.
constexpr float timerPillSlice = 32.0f;

// The 100 by 100 size is only a start: the wanted size goes to the block's component as
// percentages, so nothing built here should measure this rectangle.
RectTransform& blockRect(RectTransform& content, const std::string& name) {
    return ToolkitBuilder::rect(name, content.getObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {100, 100});
}

// The body or the shadow of a row: one plate of the row's shape, the row as wide as it is.
Engine::UI::Image& plate(RectTransform& parent, Color color) {
    // Both x anchors sit at the centre and the size is zero, so the plate takes its parent's
    // height but has no width yet. The width has to be set later through the image pointer kept in
    // the row's Parts.
    auto& part = ToolkitBuilder::rect("Plate", parent.getObject(), {0.5f, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& image = ToolkitBuilder::image(part, color, rowSprite);
    image.setRaycastTarget(false);
    return image;
}

// One line of text in a fixed box: with wrapping off, a text too long for the width shrinks, down
// to the smallest body size. The anchor serves as both minimum and maximum, so the box does not
// stretch with its parent and x counts from that one point.
Engine::UI::Text& rowText(RectTransform& parent, const char* name, Engine::Vector2 anchor, Engine::Vector2 pivot, float x, float width,
                          Engine::TextLayout::HorizontalAlignment alignment) {
    auto& r = ToolkitBuilder::rect(name, parent.getObject(), anchor, anchor, pivot, {x, 0}, {width, 31});
    auto& text = ToolkitBuilder::text(r, ToolkitBuilder::textColor);
    text.setHorizontalAlignment(alignment);
    text.setIsWordWrapping(false);
    text.setIsAutoSizing(true);
    text.setFontSizeMin(Style::minBodyTextSize);
    text.setRaycastTarget(false);
    return text;
}

// A row under root, width wide.
void buildRow(const std::shared_ptr<Engine::Object>& root, float width) {
    // The object may come with a rectangle, as the pinned row does from createObject, or without
    // one, so it is added only when absent.
    if (!RectTransform::of(root)) root->addComponent<RectTransform>();
    auto& r = *RectTransform::of(root);
    r.setAnchors({0.5f, 1}, {0.5f, 1});
    r.setPivot({0.5f, 1});
    r.setSizeDelta({width, rowHeight});
    UniversalTable::UniversalTableRow::Parts parts;
    // Made before the body so that it lies under it.
    auto& shadow = ToolkitBuilder::rect("Shadow", root, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {width, rowHeight});
    // Whole plates, not caps and a middle: no seam shows where the parts would meet.
    parts.uiRectTransformShadow = &shadow;
    parts.uiImageShadowMiddle = &plate(shadow, rowShadowColor);
    auto& body = ToolkitBuilder::stretched("Body", root);
    // First child of the body, so the texts and the prize are drawn over it. universalTable finds
    // this picture by the path "Body/Plate", so the two names must stay in step with that lookup.
    parts.uiImageMiddle = &plate(body, Color::white());
    using Align = Engine::TextLayout::HorizontalAlignment;
    parts.uiTextPlace = &rowText(body, "Place", {0, 0.5f}, {0, 0.5f}, 18, 66, Align::center);
    // The name takes what the fixed columns leave: it starts 96 from the left, 12 past the end of
    // the place column (18 + 66 = 84), and stops 280 short of the right edge. A row 800 wide gives
    // it 424; the width must be above 376 for the name to have any room.
    parts.uiTextName = &rowText(body, "Name", {0, 0.5f}, {0, 0.5f}, 96, width - 96 - 280, Align::left);
    // Columns on the right are measured from the right edge: the score plate covers 16 to 176 and
    // this area 188 to 248, which leaves 32 between it and the name.
    auto& prizeArea = ToolkitBuilder::rect("PrizeArea", body.getObject(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-188, 0}, {60, 60});
    parts.uiRectTransformPrizeArea = &prizeArea;
    auto& prize = ToolkitBuilder::stretched("Prize", prizeArea.getObject());
    parts.uiImagePrize = &ToolkitBuilder::image(prize, Color::white(), "Sprites/UI/MainMenu/PrizeMark");
    parts.uiImagePrize->setRaycastTarget(false);
    auto& chest = ToolkitBuilder::rect("TournamentChest", prizeArea.getObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0},
                                       {0, 0});
    // The skeleton goes on before the chest component, whose constructor takes a pointer to it.
    auto skeleton = chest.getObject()->addComponent<Engine::Anim::SkeletonAnimation>();
    skeleton->setSkeletonData(Engine::Anim::SkeletonData::load(MainMenu::TournamentChest::skeletonPath));
    skeleton->setStartingAnimation("idle", true);
    parts.uiTournamentChest = chest.getObject()->addComponent<MainMenu::TournamentChest>(skeleton.get()).get();
    // The chest shares the prize area with the prize mark, so it starts hidden and a new row shows
    // the mark.
    chest.getObject()->setActive(false);
    auto& counterBack = ToolkitBuilder::rect("CounterBackground", body.getObject(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-16, 0}, {160, 47});
    parts.uiImageCounterBackground = &ToolkitBuilder::image(counterBack, Style::cell, Style::pillSprite);
    parts.uiImageCounterBackground->setRaycastTarget(false);
    // Inside the 160 wide plate the score runs from 14 to 110, aligned right, and the square icon
    // from 114 to 150, so the digits end beside the icon.
    parts.uiTextCounterScore = &rowText(counterBack, "Score", {0, 0.5f}, {0, 0.5f}, 14, 96, Align::right);
    auto& counter = ToolkitBuilder::rect("Counter", counterBack.getObject(), {1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-10, 0}, {36, 36});
    parts.uiImageCounter = &ToolkitBuilder::image(counter, Color::white());
    parts.uiImageCounter->setRaycastTarget(false);
    auto fitter = counter.getObject()->addComponent<Engine::UI::AspectRatioFitter>();
    // The height stays 36 and the width follows the icon's aspect ratio. With its pivot on the
    // right edge, a wider icon grows to the left, towards the score.
    fitter->setAspectMode(Engine::UI::AspectRatioFitter::AspectMode::heightControlsWidth);
    parts.uiAspectRatioFitterCounter = fitter.get();
    // Added last, once the pointers in parts are filled. They are raw pointers into this row's own
    // objects, so they hold only as long as those objects do.
    root->addComponent<UniversalTable::UniversalTableRow>(parts);
}

} // namespace

// The text fills the block, so the block's height decides how far it wraps and shrinks.
UniversalLabel::UniversalLabel& ToolkitBuilder::universalLabel(RectTransform& content, const std::string& name, float heightPercent,
                                                               const std::string& localizationID) {
    auto& block = blockRect(content, name);
    auto& textRect = stretched("Text", block.getObject());
    UniversalLabel::UniversalLabel::Parts parts;
    parts.uiText = &text(textRect, textColor);
    parts.uiText->setIsWordWrapping(true);
    parts.uiText->setIsAutoSizing(true);
    parts.uiText->setFontSizeMin(Style::minBodyTextSize);
    parts.uiText->setRaycastTarget(false);
    // An empty id means no interface text is tied to the label.
    parts.isLocalization = !localizationID.empty();
    parts.localizationID = localizationID;
    return *block.getObject()->addComponent<UniversalLabel::UniversalLabel>(
        parts, UniversalWindow::UniversalWindowBlock::Settings{nullptr, UniversalWindow::UniversalWindowBlock::defaultWidthPercent,
                                                               heightPercent});
}

// The layout column stacks its direct children in the order they are made, so the caption comes
// above the pill. The digits are a child of the pill, not of the column, and stretch with it as
// its width changes.
UniversalTimer::UniversalTimer& ToolkitBuilder::universalTimer(RectTransform& content, const std::string& name, float heightPercent,
                                                               const std::string& captionID) {
    auto& block = blockRect(content, name);
    auto column = block.getObject()->addComponent<Engine::UI::VerticalLayoutGroup>();
    column->setChildAlignment(Engine::UI::LayoutGroup::Alignment::upperCenter);
    auto& caption = rect("Caption", block.getObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {100, 40});
    auto& background = rect("TimerBackground", block.getObject(), {0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {100, 40});
    auto& backgroundImage = image(background, Color::white(), "Sprites/UI/TimerBackground");
    // Its round ends keep their shape as the pill widens for a longer text.
    backgroundImage.setBorder({timerPillSlice, 0.0f, timerPillSlice, 0.0f});
    auto& digits = stretched("Digits", background.getObject());
    UniversalTimer::UniversalTimer::Parts parts;
    parts.uiVerticalLayoutGroup = column.get();
    parts.uiTextCaption = &text(caption, textColor);
    parts.uiTextCaption->setIsWordWrapping(false);
    parts.uiTextCaption->setIsAutoSizing(true);
    parts.uiTextCaption->setFontSizeMin(Style::minBodyTextSize);
    parts.uiImageTimerBackground = &backgroundImage;
    parts.uiTextTimer = &text(digits, Style::captionLight);
    parts.uiTextTimer->setFontStyle(Engine::FontStyle::bold);
    // "Time is up" is longer than the digits: the pill widens for it.
    parts.uiTextTimer->setIsWordWrapping(false);
    parts.uiTextTimer->setIsAutoSizing(true);
    parts.uiTextTimer->setFontSizeMin(Style::minBodyTextSize);
    // The caption is taken as an interface text id in every case; this builder has no way to pass
    // a literal caption.
    parts.isCaptionLocalization = true;
    parts.captionLocalizationID = captionID;
    return *block.getObject()->addComponent<UniversalTimer::UniversalTimer>(
        parts, UniversalWindow::UniversalWindowBlock::Settings{nullptr, UniversalWindow::UniversalWindowBlock::defaultWidthPercent,
                                                               heightPercent});
}

UniversalTable::UniversalTable& ToolkitBuilder::universalTable(RectTransform& content, const std::string& name, float heightPercent,
                                                               float widthPercent) {
    // Worked out from the layout's constants, because the block still has its starting size and
    // cannot be measured. A window 1120 wide with widthPercent 80 gives 896, and 896 / 1.12 makes
    // rows 800 wide.
    const float windowWidth = UI::Style::layoutWidth * UniversalWindow::UniversalWindow::windowWidthPercentFromScreenWidth / 100.0f;
    // A row's shadow is a tenth wider than the row: both stay inside the viewport.
    const float rowWidth = windowWidth * widthPercent / 100.0f / 1.12f;
    auto& block = blockRect(content, name);
    auto& viewport = stretched("Viewport", block.getObject());
    image(viewport, viewportColor);
    viewport.getObject()->addComponent<Engine::UI::RectMask>();
    // Anchored along the viewport's top edge with its pivot there: the list is as wide as the
    // viewport, and the fitter makes it grow downwards as rows are added.
    auto& rows = rect("Rows", viewport.getObject(), {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
    auto column = rows.getObject()->addComponent<Engine::UI::VerticalLayoutGroup>();
    column->setChildAlignment(Engine::UI::LayoutGroup::Alignment::upperCenter);
    auto fitter = rows.getObject()->addComponent<Engine::UI::ContentSizeFitter>();
    fitter->setVerticalFit(Engine::UI::ContentSizeFitter::FitMode::preferredSize);
    auto scroll = block.getObject()->addComponent<Engine::UI::ScrollRect>();
    scroll->setViewport(&viewport);
    scroll->setContent(&rows);
    scroll->setHorizontal(false);
    // A child of the block, not of the list, so neither the scrolling nor the column layout moves
    // it. Made after the viewport, it is drawn over the rows.
    auto pinnedObject = RectTransform::createObject("RowPlayer", block.getObject());
    buildRow(pinnedObject, rowWidth);
    // The pinned row lies over the list: what it covers is not seen and not touched.
    RectTransform::of(pinnedObject->findByPath("Body/Plate"))->getObject()->getComponent<Engine::UI::Image>()->setRaycastTarget(true);
    // Must follow buildRow, which anchors a row at the top of its parent; this moves the pinned
    // one to the foot of the block.
    RectTransform::of(pinnedObject)->setAnchors({0.5f, 0}, {0.5f, 0});
    RectTransform::of(pinnedObject)->setPivot({0.5f, 0});
    pinnedObject->setActive(false);
    auto& loading = rect("Loading", block.getObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {96, 96});
    auto loadingSkeleton = loading.getObject()->addComponent<Engine::Anim::SkeletonAnimation>();
    loadingSkeleton->setSkeletonData(Engine::Anim::SkeletonData::load("Skeletons/TableLoading"));
    loadingSkeleton->setStartingAnimation(UniversalTable::UniversalTableLoading::loopAnimation, true);
    auto loadingComponent = loading.getObject()->addComponent<UniversalTable::UniversalTableLoading>();
    loading.getObject()->setActive(false);
    UniversalTable::UniversalTable::Parts parts;
    parts.uiVerticalLayoutGroup = column.get();
    parts.uiContentSizeFitter = fitter.get();
    parts.uiScrollRect = scroll.get();
    // The width is captured by value because the callback is used after this function has
    // returned. List rows and the pinned row thus get the same width.
    parts.uiRowTemplate = [rowWidth](const std::shared_ptr<Engine::Object>& o) { buildRow(o, rowWidth); };
    parts.uiRowTemplateName = "Row";
    parts.uiRectTransformRowContainer = &rows;
    // buildRow put this component on the object, so the row must be built before the lookup.
    parts.uiRowPlayer = pinnedObject->getComponent<UniversalTable::UniversalTableRow>().get();
    parts.uiLoading = loadingComponent.get();
    return *block.getObject()->addComponent<UniversalTable::UniversalTable>(
        parts, UniversalWindow::UniversalWindowBlock::Settings{nullptr, widthPercent, heightPercent});
}

} // namespace Korvalin::Lumetria::Game::UI
