/*
 * Builds a fixed tree of UI objects under one canvas, with separate objects for sprites, a
 * gradient material, rotation, a hand-made mesh, animated text, a masked scroll list and a
 * skeleton. The helpers create an object with its rect, or add a component to one, and return a
 * reference for build() to go on with. Parents come before children, since a child is created
 * under its parent. The class keeps no state; after build() what remains is the tree and the click
 * listener, which reads the caption's animator.
 */
#include "app/RenderTestScene.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/resources/ResourceDatabase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "ui/StockClips.h"

#include <cmath>
#include <numbers>

namespace Lumetria::App {
namespace {

using namespace Engine;
using UI::RectTransform;

// The local pointer to the object ends with the call, so the returned reference relies on the tree
// under parent to keep the object alive.
RectTransform& element(const std::string& name, const std::shared_ptr<Object>& parent, Vector2 position, Vector2 size) {
    auto object = RectTransform::createObject(name, parent);
    auto& rect = *RectTransform::of(object);
    rect.setAnchoredPosition(position);
    rect.setSizeDelta(size);
    return rect;
}

// Anchors on opposite corners of the parent and a size delta of zero make the rect as large as its
// parent: under the 800 by 560 list the viewport is 800 by 560 too.
RectTransform& stretched(const std::string& name, const std::shared_ptr<Object>& parent) {
    auto object = RectTransform::createObject(name, parent);
    auto& rect = *RectTransform::of(object);
    rect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.setSizeDelta({0.0f, 0.0f});
    return rect;
}

// Returns the component so that a caller can chain a sprite or a material onto it, as the picture
// and the gradient do.
UI::Image& image(RectTransform& rect, Color color) {
    auto image = rect.getObject()->addComponent<UI::Image>();
    image->setColor(color);
    return *image;
}

UI::Text& text(RectTransform& rect, const std::string& content, float size, Color color) {
    auto text = rect.getObject()->addComponent<UI::Text>();
    text->setText(content);
    text->setFontSize(size);
    text->setColor(color);
    text->setHorizontalAlignment(TextLayout::HorizontalAlignment::center);
    text->setVerticalAlignment(TextLayout::VerticalAlignment::middle);
    return *text;
}

// Makes a flat ring around the origin from pairs of vertices, the inner one at an even index and
// the outer one after it. There is one pair more than there are segments, so the last quad closes
// the ring without wrapping its indices. With 48 segments that is 98 vertices and 96 triangles.
// segments must be above zero, as the angle is divided by it.
UI::Mesh ring(float inner, float outer, int segments) {
    std::vector<Vector3> vertices;
    std::vector<int> triangles;
    for (int i = 0; i <= segments; ++i) {
        // For i = 12 of 48 this is a quarter turn, which puts the pair at about (0, 150) and (0,
        // 210) for the radii used below.
        float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        vertices.push_back({inner * std::cos(a), inner * std::sin(a), 0.0f});
        vertices.push_back({outer * std::cos(a), outer * std::sin(a), 0.0f});
        // The last pair only closes the ring: a quad starting from it would use indices past the
        // end of the vertices.
        if (i == segments) break;
        int k = 2 * i;
        // Two triangles make the quad between this pair and the next. For i = 0 they are 0, 1, 3
        // and 0, 3, 2, sharing the diagonal from 0 to 3.
        triangles.insert(triangles.end(), {k, k + 1, k + 3, k, k + 3, k + 2});
    }
    UI::Mesh mesh;
    mesh.setVertices(vertices);
    mesh.setTriangles(triangles);
    return mesh;
}

} // namespace

void RenderTestScene::build() {
    auto canvas = UI::Canvas::create("Canvas");
    image(stretched("Background", canvas), {0.08f, 0.09f, 0.15f});

    auto& picture = element("Picture", canvas, {-270.0f, 600.0f}, {400.0f, 400.0f});
    image(picture, Color::white()).setSprite(ResourceDatabase::loadSprite("Sprites/Engine/TestPattern"));

    auto& gradientRect = element("Gradient", canvas, {270.0f, 600.0f}, {400.0f, 400.0f});
    auto gradient = std::make_shared<UI::Material>("UI/LinearGradient");
    gradient->setColor("_Color1", {1.0f, 1.0f, 0.0f});
    gradient->setColor("_Color2", {1.0f, 0.0f, 1.0f});
    gradient->setFloat("_Angle", 0.0f);
    image(gradientRect, Color::white()).setMaterial(gradient);

    auto& diamond = element("Diamond", canvas, {0.0f, 600.0f}, {80.0f, 80.0f});
    // Turned by 45 degrees, the square of side 80 reaches about 113 units from corner to corner.
    diamond.setLocalRotation(45.0f);
    image(diamond, {0.2f, 0.9f, 0.9f});

    auto& ringRect = element("Ring", canvas, {0.0f, 170.0f}, {440.0f, 440.0f});
    auto renderer = ringRect.getObject()->addComponent<UI::CanvasRenderer>();
    renderer->setColor({1.0f, 0.55f, 0.1f});
    // The outer radius makes the ring 420 units across, which leaves 10 on each side of its 440
    // rect when centred there.
    renderer->setMesh(ring(150.0f, 210.0f, 48));

    auto& captionRect = element("Caption", canvas, {0.0f, -120.0f}, {1000.0f, 140.0f});
    captionRect.getObject()->addComponent<UI::CanvasGroup>();
    text(captionRect, caption, 80.0f, Color::white());
    auto animator = captionRect.getObject()->addComponent<Anim::Animator>();
    animator->setController(Korvalin::Lumetria::Game::UI::StockClips::elementController());
    animator->play("Show");

    // A click on the picture fades the caption out or in, so a window can be seen to answer.
    auto toggle = picture.getObject()->addComponent<UI::Button>();
    toggle->addClickListener([animator] {
        // The direction is read from the animator at each click and not kept in a flag. Any state
        // other than "Hide" counts as shown, so the first click after the opening "Show" hides the
        // caption.
        bool isShown = animator->getCurrentStateName() != "Hide";
        Log::info(std::string("App::RenderTestScene: picture clicked, caption ") + (isShown ? "hides" : "shows"));
        animator->play(isShown ? "Hide" : "Show");
    });

    auto& list = element("List", canvas, {0.0f, -560.0f}, {800.0f, 560.0f});
    auto scroll = list.getObject()->addComponent<UI::ScrollRect>();
    scroll->setHorizontal(false);
    auto& viewport = stretched("Viewport", list.getObject());
    viewport.getObject()->addComponent<UI::RectMask>();
    image(viewport, {0.2f, 0.2f, 0.22f});
    auto contentObject = RectTransform::createObject("Content", viewport.getObject());
    auto& content = *RectTransform::of(contentObject);
    // The content is as wide as the viewport and hangs from its top edge; with the pivot at the
    // top too, its height grows downwards.
    content.setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content.setPivot({0.5f, 1.0f});
    constexpr float rowHeight = 110.0f;
    // Ten rows of 110 make 1100 units against a viewport of 560, so 540 are left to scroll.
    content.setSizeDelta({0.0f, rowHeight * rowCount});
    for (int i = 0; i < rowCount; ++i) {
        auto rowObject = RectTransform::createObject("Row" + std::to_string(i), contentObject);
        auto& row = *RectTransform::of(rowObject);
        row.setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
        row.setPivot({0.5f, 1.0f});
        // Rows are placed by their top edges, with y pointing up: row 3 lies at -330. The size
        // below leaves a gap of 10 under each row and makes it 20 narrower than the content.
        row.setAnchoredPosition({0.0f, -rowHeight * static_cast<float>(i)});
        row.setSizeDelta({-20.0f, rowHeight - 10.0f});
        image(row, i % 2 == 0 ? Color{0.1f, 0.6f, 0.6f} : Color{0.6f, 0.3f, 0.6f});
        auto& label = stretched("Label", rowObject);
        // Labels count from one and object names from zero, so "Row0" shows "Row 1".
        text(label, "Строка " + std::to_string(i + 1) + " · Row " + std::to_string(i + 1), 44.0f, Color::white());
    }
    scroll->setViewport(&viewport);
    scroll->setContent(&content);
    // The position is a share of the height by which the content exceeds the viewport, so both are
    // set first. At 0.5, 270 of the 540 spare units lie above the view and 270 below.
    scroll->setVerticalNormalizedPosition(0.5f);

    auto& loader = element("Loader", canvas, {0.0f, -900.0f}, {300.0f, 80.0f});
    auto skeleton = loader.getObject()->addComponent<Anim::SkeletonAnimation>();
    // The skeleton is described in place and needs no resource file. Its animation name has to
    // match the one started below.
    skeleton->setSkeletonData(Anim::SkeletonData::parse(
        R"({"width": 300, "height": 80, "animations": [{"name": "loading", "duration": 1.0}]})", "Loader"));
    skeleton->setStartingAnimation("loading", true);
    skeleton->setColor({0.95f, 0.8f, 0.2f});
}

} // namespace Lumetria::App
