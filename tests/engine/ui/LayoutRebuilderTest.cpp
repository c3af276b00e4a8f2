#include "engine/ui/LayoutRebuilder.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/UiScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::UI::LayoutRebuilder;
using Engine::UI::RectTransform;
using TestSupport::UiScene;

TEST(LayoutRebuilder, TheFramePassRelaysWhatChangedAndNothingWhenIdle) {
    UiScene scene;
    auto& column = scene.element("Column", {0, 0}, {400, 10});
    column.getObject()->addComponent<Engine::UI::VerticalLayoutGroup>();
    auto fitter = column.getObject()->addComponent<Engine::UI::ContentSizeFitter>();
    fitter->setVerticalFit(Engine::UI::ContentSizeFitter::FitMode::preferredSize);
    auto& a = UiScene::element("A", column.getObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100});
    auto& b = UiScene::element("B", column.getObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 50});
    auto label = UiScene::element("Label", column.getObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 0})
                     .getObject()
                     ->addComponent<Engine::UI::Text>();
    auto labelFitter = label->object()->addComponent<Engine::UI::ContentSizeFitter>();
    labelFitter->setVerticalFit(Engine::UI::ContentSizeFitter::FitMode::preferredSize);
    scene.step();
    EXPECT_NEAR(column.getSize().y, 150, 0.01f);
    EXPECT_FALSE(LayoutRebuilder::rebuildIfDirty());

    // Switching a child off is noticed without any call.
    a.getObject()->setActive(false);
    scene.step();
    EXPECT_NEAR(column.getSize().y, 50, 0.01f);
    // A text that grows takes its fitted height, and the column follows, in the same pass.
    label->setText("One\nTwo");
    scene.step();
    float twoLines = 2 * Engine::TextLayout::lineHeight(label->getFontSize());
    EXPECT_NEAR(label->rectTransform()->getSize().y, twoLines, 0.01f);
    EXPECT_NEAR(column.getSize().y, 50 + twoLines, 0.01f);
    // Moving a child is not a layout change; the group puts it back at the next real one.
    b.setAnchoredPosition({500, 500});
    EXPECT_FALSE(LayoutRebuilder::rebuildIfDirty());
    a.getObject()->setActive(true);
    scene.step();
    EXPECT_NEAR(b.getLocalPosition().x, -150, 0.01f);
}

TEST(LayoutRebuilder, GroupsStayWatchedWhenAnotherOneLeaves) {
    UiScene scene;
    std::vector<RectTransform*> columns;
    std::vector<RectTransform*> firstChildren;
    for (int i = 0; i < 3; ++i) {
        auto& column = scene.element("Column" + std::to_string(i), {0, 0}, {400, 10});
        column.getObject()->addComponent<Engine::UI::VerticalLayoutGroup>();
        column.getObject()->addComponent<Engine::UI::ContentSizeFitter>()->setVerticalFit(
            Engine::UI::ContentSizeFitter::FitMode::preferredSize);
        firstChildren.push_back(&UiScene::element("A", column.getObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 100}));
        UiScene::element("B", column.getObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {100, 50});
        columns.push_back(&column);
    }
    scene.step();
    Engine::Object::destroy(columns[0]->getObject());
    scene.step();
    // Each remaining column still sees its child switched off without any call.
    for (int i = 1; i < 3; ++i) {
        firstChildren[static_cast<std::size_t>(i)]->getObject()->setActive(false);
        scene.step();
        EXPECT_NEAR(columns[static_cast<std::size_t>(i)]->getSize().y, 50, 0.01f) << i;
    }
}

TEST(LayoutRebuilder, ATallerScreenRelaysStretchedContent) {
    UiScene scene(1080, 1920);
    auto& full = UiScene::element("Full", scene.canvasObject(), {0, 0}, {1, 1}, {}, {});
    scene.step();
    EXPECT_NEAR(full.getSize().y, 1920, 0.01f);
    Engine::Settings settings = Engine::Settings::get();
    settings.screenHeight = 2340;
    Engine::Settings::set(settings);
    scene.step();
    EXPECT_NEAR(full.getSize().y, 2340, 0.01f);
}

} // namespace
