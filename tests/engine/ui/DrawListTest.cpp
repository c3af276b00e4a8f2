/*
 * Builds a DrawList from small scenes and checks which items it holds, in which order, and with
 * what alpha, clip and tint. Elements are laid out through UiScene, the list is built from the
 * host's world, and the items are compared with the rectangles that should be drawn. Rebuilding
 * the same list has to replace its earlier content.
 */
#include "engine/ui/DrawList.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"
#include "support/UiScene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using TestSupport::UiScene;

TEST(DrawList, ItemsComeBackToFrontWithGroupAndRendererAlphaApart) {
    UiScene scene(540, 960);
    auto& panel = scene.target("Panel", {0, 0}, {800, 800});
    auto group = panel.getObject()->addComponent<Engine::UI::CanvasGroup>();
    group->setAlpha(0.5f);
    auto& icon = scene.target("Icon", {0, 0}, {100, 100}, panel.getObject());
    auto iconImage = icon.getObject()->getComponent<Engine::UI::Image>();
    iconImage->setColor({1, 1, 1, 0.8f});
    // The renderer's 0.5 and the group's 0.5 multiply to the item's alpha of 0.25, while the
    // colour's own 0.8 stays with the graphic.
    iconImage->canvasRenderer()->setAlpha(0.5f);
    auto& viewport = scene.element("Viewport", {0, -300}, {200, 100}, panel.getObject());
    // The viewport has a mask but no graphic, so it clips Row without giving an item itself.
    viewport.getObject()->addComponent<Engine::UI::RectMask>();
    auto& row = scene.element("Row", {0, 0}, {300, 300}, viewport.getObject());
    row.getObject()->addComponent<Engine::UI::Text>()->setText("Ряд");
    // Band follows Panel under the canvas and so comes last. It has a bare renderer with one
    // triangle and no graphic.
    auto& band = scene.element("Band", {0, 0}, {10, 10});
    auto renderer = band.getObject()->addComponent<Engine::UI::CanvasRenderer>();
    Engine::UI::Mesh mesh;
    mesh.setVertices({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}});
    mesh.setTriangles({0, 1, 2});
    renderer->setMesh(mesh);
    renderer->setColor({0.898f, 0.5843f, 0.1725f, 1});
    scene.canvasObject()->findChild("Panel");
    icon.getObject()->setSiblingIndex(0);

    Engine::UI::DrawList list;
    list.build(scene.host().world());
    const auto& items = list.getItems();
    // Panel, Icon, Row and Band; Viewport draws nothing.
    ASSERT_EQ(items.size(), 4u);
    EXPECT_EQ(items[0].rect, &panel);
    EXPECT_EQ(items[1].rect, &icon);
    EXPECT_FLOAT_EQ(items[1].alpha, 0.25f);
    EXPECT_FLOAT_EQ(items[1].graphic->getColor().a, 0.8f);
    EXPECT_FALSE(items[1].isClipped);
    EXPECT_EQ(items[2].rect, &row);
    EXPECT_TRUE(items[2].isClipped);
    // The viewport's 200x100 units at half scale, centred 300 units below the screen centre.
    EXPECT_NEAR(items[2].clip.x, 270 - 50, 0.01f);
    EXPECT_NEAR(items[2].clip.y, 480 - 150 - 25, 0.01f);
    EXPECT_NEAR(items[2].clip.width, 100, 0.01f);
    // With no graphic to ask, the item points to the renderer and carries the renderer's colour as
    // its tint.
    EXPECT_EQ(items[3].graphic, nullptr);
    EXPECT_EQ(items[3].renderer, renderer.get());
    EXPECT_EQ(items[3].tint.r, 0.898f);

    // Clearing the mesh removes Band's item, and the inactive Panel takes Icon and Row with it, so
    // nothing is left.
    renderer->clear();
    panel.getObject()->setActive(false);
    list.build(scene.host().world());
    EXPECT_TRUE(list.getItems().empty());
}

TEST(DrawList, AGraphicWhollyOutsideItsMasksIsLeftOut) {
    UiScene scene(1080, 1920);
    auto& viewport = scene.element("Viewport", {0, 0}, {400, 200});
    viewport.getObject()->addComponent<Engine::UI::RectMask>();
    // Rows of 100 units down from the viewport's centre: the first two lie inside, the third
    // touches its lower edge, the fourth lies beyond it, and the last one's child reaches back in.
    std::vector<Engine::UI::RectTransform*> rows;
    // The centres are at 50, -50, -150 and -250, and the viewport reaches from 100 to -100. Row2
    // spans -100 to -200, so it shares an edge with the mask but no area and is left out.
    for (int i = 0; i < 4; ++i) {
        rows.push_back(&scene.target("Row" + std::to_string(i), {0, 50.0f - 100.0f * static_cast<float>(i)}, {400, 100},
                                     viewport.getObject()));
    }
    // The centre lies at -250 + 300 = 50 from the viewport's centre, inside the mask. Leaving out
    // Row3 must therefore not leave out its children.
    auto& badge = scene.target("Badge", {0, 300}, {50, 50}, rows[3]->getObject());

    Engine::UI::DrawList list;
    list.build(scene.host().world());
    std::vector<const Engine::UI::RectTransform*> drawn;
    for (const auto& item : list.getItems()) drawn.push_back(item.rect);
    // Comparing the whole sequence checks the order as well as the selection.
    EXPECT_EQ(drawn, (std::vector<const Engine::UI::RectTransform*>{rows[0], rows[1], &badge}));
}

} // namespace
