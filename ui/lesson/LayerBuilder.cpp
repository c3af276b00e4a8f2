/*
 * Creates the screen object first, hangs the dark panel, frames and elements layers under it, and
 * gathers pointers to them in Screen::Parts for the caller's own Screen component. No frame is
 * made here: the parts carry a function that fills in the root object it is given. The dark panel
 * and the frames start from the same hidden settings.
 */
#include "ui/lesson/LayerBuilder.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/Style.h"
#include "ui/ToolkitBuilder.h"
#include "ui/anim/ElementClips.h"
#include "ui/lesson/DarkPanel.h"
#include "ui/lesson/Frame.h"

namespace Korvalin::Lumetria::Game::UI::Lesson {
namespace {

using Builder = ToolkitBuilder;
using Engine::UI::RectTransform;

Engine::Template frameTemplate() {
    return [](const std::shared_ptr<Engine::Object>& root) {
        auto& rect = *root->addComponent<RectTransform>();
        rect.setAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        // Anchors and pivot in the middle let the frame be placed by its centre, which is what an
        // element's FramePlace gives.
        rect.setPivot({0.5f, 0.5f});
        // A glow of the lifted control's own shape around it, not a box behind it.
        auto& glow = Builder::image(rect, LayerBuilder::frameColor, Style::highlightSprite);
        glow.setPreserveAspect(true);
        // The glow surrounds a lifted control, so it must not take the pointer.
        glow.setRaycastTarget(false);
        Anim::ElementClips::addAnimator(root);
        root->addComponent<Frame>(LayerBuilder::hiddenSettings());
    };
}

} // namespace

Anim::Base::Settings LayerBuilder::hiddenSettings() {
    Anim::Base::Settings settings;
    settings.animations = Anim::ElementClips::animations();
    settings.animVisibilityState = Enums::UI::Anim::VisibilityState::hidden;
    return settings;
}

LayerBuilder::Layers LayerBuilder::build(const std::shared_ptr<Engine::Object>& canvas, const char* screenName) {
    Layers layers;
    // Over the whole screen, the bands beside the portrait layout included.
    auto& screenRect = Builder::screenCover(screenName, canvas);
    layers.screenObject = screenRect.getObject();
    // Clear: it only takes the pointer while a lesson holds the input.
    layers.parts.uiImage = &Builder::image(screenRect, Engine::Color::clear());

    auto& darkRect = Builder::stretched("DarkPanel", layers.screenObject);
    // With the raycast off, a click on the darkness goes through to the screen's clear image
    // below, which is the one that captures input.
    Builder::image(darkRect, darkColor).setRaycastTarget(false);
    Anim::ElementClips::addAnimator(darkRect.getObject());
    layers.parts.uiDarkPanel = darkRect.getObject()->addComponent<DarkPanel>(hiddenSettings()).get();

    layers.parts.uiFramesContainer = &Builder::stretched("Frames", layers.screenObject);
    layers.parts.uiElementsContainer = &Builder::stretched("Elements", layers.screenObject);
    layers.parts.frameTemplate = frameTemplate();
    return layers;
}

} // namespace Korvalin::Lumetria::Game::UI::Lesson
