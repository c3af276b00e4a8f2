/*
 * Checks that a scroll view can be moved so that a chosen row sits in the middle of its viewport.
 * The fixture builds view, viewport, content and rows, and the tests then compare world positions
 * or the normalized scroll position after rectTransformToCenter. Further cases cover the ends of
 * the list, content no taller than the view, and a view with nothing to scroll.
 */
#include "data/extensions/ScrollRectExtensions.h"

#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollRect.h"
#include "support/LogCapture.h"
#include "support/UiScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::UI::RectTransform;
using Engine::UI::ScrollRect;
using Korvalin::Lumetria::Game::Extensions::ScrollRectExtensions;
using TestSupport::UiScene;

// A 600x300 view over fifty rows of 100, the first at the top.
class ScrollRectExtensionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto& view = scene_.element("Table", {0, 0}, {600, 300});
        scroll_ = view.getObject()->addComponent<ScrollRect>().get();
        auto& viewport = UiScene::element("Viewport", view.getObject(), {0, 0}, {1, 1}, {}, {});
        viewport.getObject()->addComponent<Engine::UI::RectMask>();
        // The content hangs from the viewport's top edge and is 5000 high, which is 50 rows of
        // 100; with a pivot at its top, its anchored y is the distance scrolled down.
        auto& content = UiScene::element("Content", viewport.getObject(), {0, 1}, {1, 1}, {}, {0, 5000});
        content.setPivot({0.5f, 1});
        for (int i = 0; i < 50; ++i) {
            auto& row = UiScene::element("Row", content.getObject(), {0, 1}, {1, 1}, {0, -100.0f * static_cast<float>(i)}, {0, 100});
            row.setPivot({0.5f, 1});
            rows_.push_back(&row);
        }
        scroll_->setContent(&content);
        viewport_ = &viewport;
    }
    // Signed world distance from the viewport's middle to the row's middle; 0 means the row is
    // centred.
    float offsetFromCentre(const RectTransform& row) const {
        return row.localToWorld(Engine::Vector3(row.getRect().center())).y -
               viewport_->localToWorld(Engine::Vector3(viewport_->getRect().center())).y;
    }

    UiScene scene_;
    ScrollRect* scroll_ = nullptr;
    RectTransform* viewport_ = nullptr;
    std::vector<RectTransform*> rows_;
};

TEST_F(ScrollRectExtensionsTest, BringsARowToTheMiddleOfTheViewport) {
    // Row 29 has its middle 2950 below the content's top and the viewport's middle is 150 down, so
    // the content must move by 2800, well inside the range of 0 to 4700. Row 3 then needs 200,
    // which tests moving back up.
    ScrollRectExtensions::rectTransformToCenter(*scroll_, *rows_[29]);
    EXPECT_NEAR(offsetFromCentre(*rows_[29]), 0.0f, 0.01f);
    ScrollRectExtensions::rectTransformToCenter(*scroll_, *rows_[3]);
    EXPECT_NEAR(offsetFromCentre(*rows_[3]), 0.0f, 0.01f);
}

TEST_F(ScrollRectExtensionsTest, StopsAtTheEndsUnlessUnrestricted) {
    // Centring row 0 would need an offset of 50 - 150 = -100, so the view stops at the top. Row 49
    // would need 4950 - 150 = 4800, past the 4700 limit, so it stops at the bottom.
    ScrollRectExtensions::rectTransformToCenter(*scroll_, *rows_[0]);
    EXPECT_FLOAT_EQ(scroll_->getVerticalNormalizedPosition(), 1.0f);
    ScrollRectExtensions::rectTransformToCenter(*scroll_, *rows_[49]);
    EXPECT_NEAR(scroll_->getVerticalNormalizedPosition(), 0.0f, 1e-5f);
    // Without limits the offset of -100 is allowed, which puts the normalized position above 1.
    scroll_->setMovementType(ScrollRect::MovementType::unrestricted);
    ScrollRectExtensions::rectTransformToCenter(*scroll_, *rows_[0]);
    EXPECT_NEAR(offsetFromCentre(*rows_[0]), 0.0f, 0.01f);
    EXPECT_GT(scroll_->getVerticalNormalizedPosition(), 1.0f);
}

TEST_F(ScrollRectExtensionsTest, ContentAsLargeAsTheViewKeepsItsPosition) {
    // Content of 300 in a view of 300 leaves no distance to scroll, so the request to centre row 1
    // must not move it.
    scroll_->getContent()->setSizeDelta({0, 300});
    ScrollRectExtensions::rectTransformToCenter(*scroll_, *rows_[1]);
    EXPECT_FLOAT_EQ(scroll_->getContent()->getAnchoredPosition().y, 0.0f);
}

TEST(ScrollRectExtensions, AViewWithoutViewportIsReported) {
    UiScene scene;
    TestSupport::LogCapture log;
    auto& view = scene.element("Bare", {0, 0}, {600, 300});
    auto scroll = view.getObject()->addComponent<ScrollRect>();
    ScrollRectExtensions::rectTransformToCenter(*scroll, view);
    EXPECT_TRUE(log.contains("rectTransformToCenter", Engine::Log::Type::error));
}

} // namespace
