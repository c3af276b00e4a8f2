/*
 * Places a segment by its anchors, so it scales with its parent, and tints its image if there is
 * one.
 */
#include "ui/start/LoadingStageViewer.h"

#include "engine/core/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Korvalin::Lumetria::Game::UI::Start {

void LoadingStageViewer::set(float start, float end, Engine::Color color) {
    if (auto* rect = Engine::UI::RectTransform::of(object())) {
        rect->setAnchors({start, 0.0f}, {end, 1.0f});
        // Zero size delta makes the rect fill the span between its anchors exactly: 0.2 to 0.5
        // covers 30 percent.
        rect->setSizeDelta({0.0f, 0.0f});
        rect->setAnchoredPosition({0.0f, 0.0f});
    }
    if (auto image = object() ? object()->getComponent<Engine::UI::Image>() : nullptr) image->setColor(color);
}

} // namespace Korvalin::Lumetria::Game::UI::Start
