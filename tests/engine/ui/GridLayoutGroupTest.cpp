/*
 * Lays out grids of fixed-size cells on a test canvas and checks where the cells land and what
 * size the grid asks for. Each test adds the group, creates the children and then forces a
 * rebuild, since the expected numbers hold only after that pass. One grid derives its columns from
 * the width, the other is told how many to use.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/ContentSizeFitter.h"
#include "support/UiScene.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Engine::UI::GridLayoutGroup;
using Engine::UI::RectTransform;
using TestSupport::UiScene;

TEST(GridLayoutGroup, TheHiddenWordsListFillsTwoColumnsRowByRow) {
    UiScene scene;
    // The word list rectangle W x H with cells of W x 0.5 - 0.0771 W by H / 5, 0.0771 W apart.
    const float w = 800.0f;
    const float h = 600.0f;
    auto& list = scene.element("List", {0, 0}, {w, h});
    // With the pivot in the upper-left corner, child positions count from there, and a change of
    // the fitted height does not shift them.
    list.setPivot({0.0f, 1.0f});
    auto grid = list.getObject()->addComponent<GridLayoutGroup>();
    // Cells are 338.32 wide and the gap 61.68: two take 738.32 of the 800, a third would need
    // 1138.32.
    grid->setCellSize({w * 0.5f - 0.0771f * w, h / 5});
    grid->setSpacing({0.0771f * w, 0});
    auto fitter = list.getObject()->addComponent<Engine::UI::ContentSizeFitter>();
    fitter->setVerticalFit(Engine::UI::ContentSizeFitter::FitMode::preferredSize);
    std::vector<RectTransform*> words;
    for (int i = 0; i < 5; ++i) words.push_back(&UiScene::element("Word", list.getObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {10, 10}));
    list.forceRebuildLayoutImmediate();

    EXPECT_EQ(grid->getColumnCount(), 2);
    float cell = w * 0.5f - 0.0771f * w;
    for (int i = 0; i < 5; ++i) {
        Engine::Vector3 p = words[static_cast<std::size_t>(i)]->getLocalPosition();
        EXPECT_NEAR(p.x, static_cast<float>(i % 2) * (cell + 0.0771f * w) + cell / 2, 0.01f) << i;
        // Integer division gives the row: word 3 is in row 1, at -120 - 60 = -180.
        EXPECT_NEAR(p.y, -static_cast<float>(i / 2) * (h / 5) - h / 10, 0.01f) << i;
        EXPECT_NEAR(words[static_cast<std::size_t>(i)]->getSize().x, cell, 0.001f);
        EXPECT_NEAR(words[static_cast<std::size_t>(i)]->getSize().y, h / 5, 0.001f);
    }
    EXPECT_NEAR(list.getSize().y, 3 * h / 5, 0.01f);
}

TEST(GridLayoutGroup, PaddingAndAFixedColumnCountSetThePreferredSize) {
    UiScene scene;
    auto& list = scene.element("List", {0, 0}, {1000, 1000});
    auto grid = list.getObject()->addComponent<GridLayoutGroup>();
    grid->setConstraint(GridLayoutGroup::Constraint::fixedColumnCount);
    grid->setConstraintCount(3);
    grid->setCellSize({100, 40});
    grid->setSpacing({10, 6});
    grid->setPadding({5, 5, 8, 8});
    for (int i = 0; i < 7; ++i) UiScene::element("Cell", list.getObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {1, 1});
    list.forceRebuildLayoutImmediate();
    // Seven cells in three columns make three rows, so the grid asks for 330 by 148, whatever the
    // list's own size.
    EXPECT_NEAR(grid->getTotalPreferredSize(RectTransform::Axis::horizontal), 10 + 3 * 100 + 2 * 10, 0.01f);
    EXPECT_NEAR(grid->getTotalPreferredSize(RectTransform::Axis::vertical), 16 + 3 * 40 + 2 * 6, 0.01f);
}

} // namespace
