/*
 * Runs a vertical scroll list through simulated drags, clicks and position writes, then checks the
 * normalized position, the change reports and the clicks on its rows. The fixture builds the list
 * and steps the scene before a test body starts; its listeners append to two vectors the tests
 * read back. Content of 1000 in a 300 viewport leaves 700 to scroll, the divisor in the expected
 * positions.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/UiScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::Vector2;
using Engine::UI::RectTransform;
using Engine::UI::ScrollRect;
using TestSupport::UiScene;

// A 600x300 list of ten rows 100 high, scrolling vertically, content pinned to the top.
class ScrollRectTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& view = scene_.target("List", {0, 0}, {600, 300});
        scroll_ = view.getObject()->addComponent<ScrollRect>().get();
        scroll_->setHorizontal(false);
        auto& viewport = UiScene::element("Viewport", view.getObject(), {0, 0}, {1, 1}, {}, {});
        viewport.getObject()->addComponent<Engine::UI::RectMask>();
        // Both anchors lie on the viewport's top edge, so the content takes the viewport's width;
        // its height comes from the fitter.
        auto& content = UiScene::element("Content", viewport.getObject(), {0, 1}, {1, 1}, {}, {0, 0});
        // With the pivot on the top edge, a change of height by the fitter extends the content
        // downwards and leaves its top in place.
        content.setPivot({0.5f, 1.0f});
        auto group = content.getObject()->addComponent<Engine::UI::VerticalLayoutGroup>();
        group->setChildControlWidth(true);
        group->setChildForceExpandWidth(true);
        auto fitter = content.getObject()->addComponent<Engine::UI::ContentSizeFitter>();
        fitter->setVerticalFit(Engine::UI::ContentSizeFitter::FitMode::preferredSize);
        for (int i = 0; i < 10; ++i) {
            auto& row = UiScene::element("Row" + std::to_string(i), content.getObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {0, 100});
            row.getObject()->addComponent<Engine::UI::Image>();
            auto button = row.getObject()->addComponent<Engine::UI::Button>();
            button->addClickListener([this, i] { clicks_.push_back(i); });
        }
        scroll_->setContent(&content);
        content_ = &content;
        view_ = &view;
        // The step lets layout size the content first. The change listener is added afterwards, so
        // nothing reported during that step can reach changes_.
        scene_.step();
        scroll_->addValueChangedListener([this](Vector2 p) { changes_.push_back(p.y); });
    }

    Vector2 centre() const { return Engine::UI::Driver::centreOf(*view_); }

    UiScene scene_;
    ScrollRect* scroll_ = nullptr;
    RectTransform* content_ = nullptr;
    RectTransform* view_ = nullptr;
    std::vector<float> changes_;
    std::vector<int> clicks_;
};

TEST_F(ScrollRectTest, StartsAtTheTopAndDraggingUpReportsTheNewPosition) {
    EXPECT_FLOAT_EQ(content_->getSize().y, 1000.0f);
    EXPECT_NEAR(scroll_->getVerticalNormalizedPosition(), 1.0f, 1e-5f);
    scene_.driver().dragAt(centre(), centre() + Vector2{0, 200}, 4);
    EXPECT_NEAR(scroll_->getVerticalNormalizedPosition(), 1.0f - 200.0f / 700.0f, 1e-4f);
    ASSERT_FALSE(changes_.empty());
    EXPECT_NEAR(changes_.back(), 1.0f - 200.0f / 700.0f, 1e-4f);
    // The press became a drag: the row under it was not clicked.
    EXPECT_TRUE(clicks_.empty());
}

TEST_F(ScrollRectTest, ClampedMovementStopsAtTheEndsAndUnrestrictedDoesNot) {
    // A drag of 900 exceeds the 700 there is to scroll, so the position has to stop at 0.
    scene_.driver().dragAt(centre(), centre() + Vector2{0, 900}, 3);
    EXPECT_NEAR(scroll_->getVerticalNormalizedPosition(), 0.0f, 1e-4f);
    scroll_->setVerticalNormalizedPosition(1.5f);
    EXPECT_NEAR(scroll_->getVerticalNormalizedPosition(), 1.0f, 1e-4f);
    scroll_->setMovementType(ScrollRect::MovementType::unrestricted);
    // The list is at 1 from the write above, so 100 further down lies beyond the top: 1 + 100/700,
    // about 1.143.
    scene_.driver().dragAt(centre(), centre() + Vector2{0, -100}, 2);
    EXPECT_NEAR(scroll_->getVerticalNormalizedPosition(), 1.0f + 100.0f / 700.0f, 1e-4f);
}

TEST_F(ScrollRectTest, APositionSetByCodeIsReportedOnceInTheNextFrame) {
    scroll_->setVerticalNormalizedPosition(0.42f);
    EXPECT_NEAR(scroll_->getVerticalNormalizedPosition(), 0.42f, 1e-4f);
    // The setter moves the content at once, but the report waits for a step. Three steps are then
    // run to show that it is not repeated.
    EXPECT_TRUE(changes_.empty());
    scene_.step(3);
    ASSERT_EQ(changes_.size(), 1u);
    EXPECT_NEAR(changes_[0], 0.42f, 1e-4f);
    // The horizontal axis is off and its content fits: it stays.
    scroll_->setHorizontalNormalizedPosition(0.5f);
    EXPECT_NEAR(content_->getAnchoredPosition().x, 0.0f, 1e-4f);
}

TEST_F(ScrollRectTest, ALockedListRefusesDragsAndItsRowsStillClick) {
    scroll_->setIsLocked(true);
    scene_.driver().dragAt(centre(), centre() + Vector2{0, 200}, 4);
    EXPECT_NEAR(scroll_->getVerticalNormalizedPosition(), 1.0f, 1e-5f);
    // The centre is 150 below the list's top. Going up 100 leaves 50, which is inside the first
    // row's 0 to 100.
    scene_.driver().clickAt(centre() + Vector2{0, 100});
    EXPECT_EQ(clicks_, (std::vector<int>{0}));
}

} // namespace
