/*
 * Checks how rows and columns place and size their children, and the preferred size they report. A
 * test builds a group, adds children and forces a rebuild, then reads the result through a helper
 * that measures from the group's upper-left corner. Without child control the children keep their
 * own sizes and are just positioned; with it the group sets their sizes from what they prefer.
 * Changes made after a rebuild show once the next one is forced.
 */
#include "engine/ui/LinearLayoutGroup.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/UiScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::Vector2;
using Engine::UI::ContentSizeFitter;
using Engine::UI::HorizontalLayoutGroup;
using Engine::UI::LayoutGroup;
using Engine::UI::RectTransform;
using Engine::UI::VerticalLayoutGroup;
using TestSupport::UiScene;

// The child's rectangle relative to the group's upper-left corner, y downwards.
Engine::UI::Rect placed(const RectTransform& group, const RectTransform& child) {
    // Positions are those of pivots, so adding each rect's offset makes the result independent of
    // where the pivots are. In an 800x1000 group with a centred pivot, a 600x100 child at (-5,
    // 420) gives x = -5 - 300 + 400 = 95 and y = 500 - (420 + 50) = 30. The child's rotation and
    // scale are not taken into account.
    Engine::UI::Rect g = group.getRect();
    Engine::Vector3 p = child.getLocalPosition();
    Engine::UI::Rect c = child.getRect();
    return {p.x + c.x - g.x, g.yMax() - (p.y + c.yMax()), c.width, c.height};
}

// Calling column() sets group_, which stays null in the tests that build a row instead.
class LinearLayoutGroupTest : public ::testing::Test {
protected:
    RectTransform& column(Vector2 size) {
        auto& rect = scene_.element("Column", {0, 0}, size);
        group_ = rect.getObject()->addComponent<VerticalLayoutGroup>().get();
        return rect;
    }
    RectTransform& child(RectTransform& parent, const std::string& name, Vector2 size) {
        // Children start in the middle of their parent, so any other place comes from the group.
        return UiScene::element(name, parent.getObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, size);
    }

    UiScene scene_;
    VerticalLayoutGroup* group_ = nullptr;
};

TEST_F(LinearLayoutGroupTest, AColumnStacksBlocksWithPaddingSpacingAndAlignment) {
    auto& col = column({800, 1000});
    // The order is left, right, top, bottom.
    group_->setPadding({10, 20, 30, 40});
    group_->setSpacing(5);
    group_->setChildAlignment(LayoutGroup::Alignment::upperCenter);
    auto& a = child(col, "A", {600, 100});
    auto& b = child(col, "B", {400, 50});
    auto& hidden = child(col, "Hidden", {400, 500});
    hidden.getObject()->setActive(false);
    auto& c = child(col, "C", {770, 10});
    col.forceRebuildLayoutImmediate();

    // Inner width 770, centred: x = 10 + (770 - w) / 2; the inactive child takes no room.
    auto pa = placed(col, a);
    EXPECT_NEAR(pa.x, 95, 0.01f);
    EXPECT_NEAR(pa.y, 30, 0.01f);
    EXPECT_NEAR(placed(col, b).x, 195, 0.01f);
    // Below the top padding and A: 30 + 100 + 5 = 135. C follows at 135 + 50 + 5 = 190, so the
    // hidden child adds no spacing either.
    EXPECT_NEAR(placed(col, b).y, 135, 0.01f);
    EXPECT_NEAR(placed(col, c).y, 190, 0.01f);
    EXPECT_NEAR(placed(col, c).x, 10, 0.01f);
    EXPECT_NEAR(group_->getTotalPreferredSize(RectTransform::Axis::vertical), 30 + 100 + 5 + 50 + 5 + 10 + 40, 0.01f);
    // Across the axis the widest active child counts, not the sum: C's 770 plus the side padding.
    EXPECT_NEAR(group_->getTotalPreferredSize(RectTransform::Axis::horizontal), 770 + 30, 0.01f);
}

TEST_F(LinearLayoutGroupTest, AFittedColumnIsAsHighAsItsBlocks) {
    auto& col = column({800, 10});
    col.setPivot({0.5f, 1.0f});
    auto fitter = col.getObject()->addComponent<ContentSizeFitter>();
    fitter->setVerticalFit(ContentSizeFitter::FitMode::preferredSize);
    std::vector<RectTransform*> blocks;
    for (float h : {100.0f, 250.0f, 36.5f}) blocks.push_back(&child(col, "Block", {650, h}));
    col.forceRebuildLayoutImmediate();
    // The blocks add up to 100 + 250 + 36.5, which replaces the starting height of 10.
    EXPECT_NEAR(col.getSize().y, 386.5f, 0.01f);

    // A block that grows is taken in by the next rebuild.
    blocks[1]->setSizeWithCurrentAnchors(RectTransform::Axis::vertical, 270);
    col.forceRebuildLayoutImmediate();
    EXPECT_NEAR(col.getSize().y, 406.5f, 0.01f);
    // The block below moves down with the growth, to 100 + 270.
    EXPECT_NEAR(placed(col, *blocks[2]).y, 370, 0.01f);
}

TEST_F(LinearLayoutGroupTest, ControlledChildrenTakeTheirPreferredSizesOrStretchAcross) {
    auto& row = scene_.element("Row", {0, 0}, {1000, 200});
    auto group = row.getObject()->addComponent<HorizontalLayoutGroup>();
    group->setChildControlWidth(true);
    group->setChildControlHeight(true);
    group->setChildForceExpandHeight(true);
    group->setSpacing(10);
    auto& icon = child(row, "Icon", {0, 0});
    auto element = icon.getObject()->addComponent<Engine::UI::LayoutElement>();
    // Only a width is asked for; the icon's height of 200 comes from the forced expansion across
    // the row.
    element->setPreferredWidth(120);
    auto& caption = child(row, "Caption", {0, 0});
    auto text = caption.getObject()->addComponent<Engine::UI::Text>();
    text->setText("Caption");
    auto& capped = child(row, "Capped", {0, 0});
    auto cappedText = capped.getObject()->addComponent<Engine::UI::Text>();
    cappedText->setText("A very long caption that needs a limit");
    auto limit = capped.getObject()->addComponent<Engine::UI::LayoutElement>();
    // The cap applies to a preferred width that comes from another component, here the text.
    limit->setMaxWidth(200);
    row.forceRebuildLayoutImmediate();

    EXPECT_EQ(icon.getSize(), (Vector2{120, 200}));
    EXPECT_NEAR(caption.getSize().x, text->getPreferredWidth(), 0.01f);
    EXPECT_NEAR(capped.getSize().x, 200, 0.01f);
    EXPECT_NEAR(placed(row, caption).x, 130, 0.01f);
    // The caption starts at 120 + 10 = 130, so the next child starts at 130 plus the caption's
    // width plus 10.
    EXPECT_NEAR(placed(row, capped).x, 140 + text->getPreferredWidth(), 0.01f);
}

TEST_F(LinearLayoutGroupTest, ForceExpandSharesTheFreeSpaceAlongTheAxis) {
    auto& row = scene_.element("Row", {0, 0}, {300, 50});
    auto group = row.getObject()->addComponent<HorizontalLayoutGroup>();
    group->setChildControlWidth(true);
    group->setChildForceExpandWidth(true);
    // Neither child asks for a width, so all 300 units are free and split evenly.
    auto& a = child(row, "A", {0, 50});
    auto& b = child(row, "B", {0, 50});
    row.forceRebuildLayoutImmediate();
    EXPECT_NEAR(a.getSize().x, 150, 0.01f);
    EXPECT_NEAR(placed(row, b).x, 150, 0.01f);
}

TEST_F(LinearLayoutGroupTest, ASwitchedOffGroupLeavesItsChildrenAlone) {
    auto& col = column({400, 400});
    auto& a = child(col, "A", {100, 100});
    auto& b = child(col, "B", {100, 100});
    col.forceRebuildLayoutImmediate();
    group_->setEnabled(false);
    // The first rebuild had moved B away from the middle. Putting it back by hand shows whether
    // the next one touches it.
    b.setAnchoredPosition({0, 0});
    // Another child gives the group something new to lay out, yet while switched off it must not
    // act on it.
    child(col, "C", {100, 100});
    col.forceRebuildLayoutImmediate();
    EXPECT_EQ(b.getAnchoredPosition(), (Vector2{0, 0}));
    group_->setEnabled(true);
    col.forceRebuildLayoutImmediate();
    EXPECT_NEAR(placed(col, b).y, 100, 0.01f);
    EXPECT_NEAR(placed(col, a).y, 0, 0.01f);
}

} // namespace
