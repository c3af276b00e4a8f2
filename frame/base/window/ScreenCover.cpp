/*
 * Builds a named rectangle that stretches with its parent, then adds a fitter in envelopeScreen
 * mode to take it over the whole screen.
 */
#include "frame/base/window/ScreenCover.h"

#include "engine/core/Object.h"
#include "engine/ui/AspectRatioFitter.h"
#include "engine/ui/RectTransform.h"

namespace Korvalin::Lumetria::Game::Managers::Window {

Engine::UI::RectTransform& ScreenCover::create(const std::string& name, const std::shared_ptr<Engine::Object>& parent) {
    auto object = Engine::UI::RectTransform::createObject(name, parent);
    auto& rect = *Engine::UI::RectTransform::of(object);
    // Anchors at opposite corners tie the size to the parent's, and the zero size delta below adds
    // nothing to it.
    rect.setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.setPivot({0.5f, 0.5f});
    rect.setSizeDelta({0.0f, 0.0f});
    object->addComponent<Engine::UI::AspectRatioFitter>()->setAspectMode(Engine::UI::AspectRatioFitter::AspectMode::envelopeScreen);
    return rect;
}

} // namespace Korvalin::Lumetria::Game::Managers::Window
