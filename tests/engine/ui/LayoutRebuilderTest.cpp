#include "engine/ui/LayoutRebuilder.h"

#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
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

// A taller screen makes the layout taller and a wider one leaves bands beside it: what
// stretches across the layout and what covers the screen are laid out again to the new screen.
TEST(LayoutRebuilder, ANewScreenSizeRelaysTheLayoutAndWhatCoversTheScreen) {
    UiScene scene(1080, 1920);
    auto& full = UiScene::element("Full", scene.canvasObject(), {0, 0}, {1, 1}, {}, {});
    auto& cover = UiScene::element("Cover", scene.canvasObject(), {0, 0}, {1, 1}, {}, {});
    cover.getObject()->addComponent<Engine::UI::AspectRatioFitter>()->setAspectMode(
        Engine::UI::AspectRatioFitter::AspectMode::envelopeScreen);
    scene.step();
    EXPECT_NEAR(full.getSize().y, 1920, 0.01f);
    EXPECT_NEAR(cover.getSize().y, 1920, 0.01f);
    auto resize = [](int width, int height) {
        Engine::Settings settings = Engine::Settings::get();
        settings.screenWidth = width;
        settings.screenHeight = height;
        Engine::Settings::set(settings);
    };
    resize(1080, 2340);
    scene.step();
    EXPECT_NEAR(full.getSize().y, 2340, 0.01f);
    EXPECT_NEAR(cover.getSize().y, 2340, 0.01f);
    resize(1920, 1080);
    scene.step();
    EXPECT_NEAR(full.getSize().x, 1080, 0.01f);
    EXPECT_NEAR(full.getSize().y, 1920, 0.01f);
    EXPECT_NEAR(cover.getSize().x, 1920.0f / 0.5625f, 0.01f);
    EXPECT_NEAR(cover.getSize().y, 1920, 0.01f);
}

} // namespace

namespace {

// A column that sizes its children (a wrapped text and a row of a label, a fixed-width icon
// and a nested row); each case changes one thing a child asks of its group.
struct Column {
    explicit Column(UiScene& scene) {
        rect = &UiScene::element("Column", scene.canvasObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {400, 600});
        auto column = rect->getObject()->addComponent<Engine::UI::VerticalLayoutGroup>();
        column->setChildControlWidth(true);
        column->setChildControlHeight(true);
        column->setChildForceExpandWidth(true);
        wrapped = UiScene::element("Wrapped", rect->getObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {})
                      .getObject()
                      ->addComponent<Engine::UI::Text>();
        wrapped->setText("Words enough to wrap over more than one line in a narrower column");
        wrapped->setIsWordWrapping(true);
        auto& row = UiScene::element("Row", rect->getObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {});
        rowGroup = row.getObject()->addComponent<Engine::UI::HorizontalLayoutGroup>().get();
        rowGroup->setChildControlWidth(true);
        rowGroup->setChildControlHeight(true);
        name = UiScene::element("Name", row.getObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {}).getObject()->addComponent<Engine::UI::Text>();
        name->setText("Player");
        auto& icon = UiScene::element("Icon", row.getObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {});
        iconElement = icon.getObject()->addComponent<Engine::UI::LayoutElement>();
        iconElement->setPreferredWidth(35);
        iconElement->setPreferredHeight(35);
        auto& inner = UiScene::element("Inner", row.getObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {});
        innerGroup = inner.getObject()->addComponent<Engine::UI::HorizontalLayoutGroup>().get();
        innerGroup->setChildControlWidth(true);
        innerGroup->setChildControlHeight(true);
        auto& dot = UiScene::element("Dot", inner.getObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {});
        auto dotElement = dot.getObject()->addComponent<Engine::UI::LayoutElement>();
        dotElement->setPreferredWidth(20);
        dotElement->setPreferredHeight(50);
    }

    // Every rect's size and place, in tree order.
    static void collect(const Engine::Object& object, std::vector<float>& out) {
        if (const RectTransform* r = RectTransform::of(&object)) {
            Engine::Vector3 at = r->getLocalPosition();
            out.insert(out.end(), {r->getSize().x, r->getSize().y, at.x, at.y});
        }
        for (const auto& child : object.getChildren()) collect(*child, out);
    }
    std::vector<float> geometry() const {
        std::vector<float> out;
        collect(*rect->object(), out);
        return out;
    }

    RectTransform* rect = nullptr;
    std::shared_ptr<Engine::UI::Text> wrapped;
    std::shared_ptr<Engine::UI::Text> name;
    std::shared_ptr<Engine::UI::LayoutElement> iconElement;
    Engine::UI::HorizontalLayoutGroup* rowGroup = nullptr;
    Engine::UI::HorizontalLayoutGroup* innerGroup = nullptr;
};

struct AskedChange {
    const char* what;
    void (*apply)(Column&);
};

const AskedChange askedChanges[] = {
    {"a longer text", [](Column& c) { c.name->setText("A much longer player name"); }},
    {"a layout element's preferred width", [](Column& c) { c.iconElement->setPreferredWidth(80); }},
    {"a switched-off text", [](Column& c) { c.name->setEnabled(false); }},
    {"a switched-off nested group", [](Column& c) { c.innerGroup->setEnabled(false); }},
    {"a narrower column, so the text wraps more", [](Column& c) { c.rect->setSizeDelta({150, 600}); }},
};

} // namespace

// A relayout keeps what each child asked while nothing it depends on changed: after any
// change the tree must come out as it does once the structure moved and nothing is kept.
TEST(LayoutRebuilder, ARelayoutTakesEveryChangeOfWhatAChildAsks) {
    for (const AskedChange& change : askedChanges) {
        UiScene scene;
        Column column(scene);
        column.rect->forceRebuildLayoutImmediate();
        std::vector<float> before = column.geometry();
        change.apply(column);
        column.rect->forceRebuildLayoutImmediate();
        std::vector<float> relaid = column.geometry();
        EXPECT_NE(relaid, before) << change.what;

        // Switching an unrelated object off and on moves the structure: the next rebuild
        // asks every child again.
        auto& aside = UiScene::element("Aside", scene.canvasObject(), {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {10, 10});
        aside.getObject()->setActive(false);
        aside.getObject()->setActive(true);
        column.rect->forceRebuildLayoutImmediate();
        std::vector<float> asked = column.geometry();
        ASSERT_EQ(relaid.size(), asked.size()) << change.what;
        for (std::size_t i = 0; i < relaid.size(); ++i) EXPECT_NEAR(relaid[i], asked[i], 0.01f) << change.what << " at " << i;
    }
}
