/*
 * Shows a smoothed frame time as text on a separate canvas. onStart builds the canvas, the strip
 * and the text; onUpdate then blends each frame's time into the average and rewrites the text, and
 * onDestroy destroys the canvas object.
 */
#include "data/FPSRenderer.h"

#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cstdio>
#include <limits>

namespace Korvalin::Lumetria::Game {

std::string FPSRenderer::format(float delta) {
    char buffer[48];
    // A delta of zero prints a rate of 0 instead of dividing by it.
    std::snprintf(buffer, sizeof buffer, "%.1f ms (%.0f fps)", static_cast<double>(delta) * 1000.0,
                  delta > 0.0f ? 1.0 / static_cast<double>(delta) : 0.0);
    return buffer;
}

void FPSRenderer::onStart() {
    // Its own canvas, sorted above every scene canvas, so the strip is never covered.
    overlay_ = Engine::UI::Canvas::create("FPSRendererCanvas", std::numeric_limits<int>::max());
    auto* canvas = overlay_->getComponent<Engine::UI::Canvas>().get();
    // Sizes below are divided by the scale so that textSize stays in screen pixels: at scale 2, 16
    // pixels become 8 canvas units.
    const float scale = canvas && canvas->getScaleFactor() > 0.0f ? canvas->getScaleFactor() : 1.0f;
    auto strip = Engine::UI::RectTransform::createObject("FPSText", overlay_);
    auto* rect = Engine::UI::RectTransform::of(strip);
    rect->setAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    rect->setPivot({0.5f, 1.0f});
    rect->setAnchoredPosition({0.0f, 0.0f});
    rect->setSizeDelta({0.0f, textSize / scale});
    text_ = strip->addComponent<Engine::UI::Text>();
    text_->setFontSize(textSize / scale);
    text_->setColor(textColor);
    text_->setHorizontalAlignment(textAlignment);
    text_->setVerticalAlignment(Engine::TextLayout::VerticalAlignment::top);
    text_->setRaycastTarget(false);
}

void FPSRenderer::onUpdate(float deltaTime) {
    // Moves a tenth of the way to the new value. The average starts at 0, so steady 0.020 s frames
    // read 0.002, then 0.0038, and climb from there.
    delta_ += (deltaTime - delta_) * 0.1f;
    if (text_) text_->setText(format(delta_));
}

void FPSRenderer::onDestroy() {
    if (overlay_) Engine::Object::destroy(overlay_);
    overlay_.reset();
    text_.reset();
}

} // namespace Korvalin::Lumetria::Game
