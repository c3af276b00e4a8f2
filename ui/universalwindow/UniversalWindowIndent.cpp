/*
 * Sizes an empty gap in the content column from the window's pseudo height, using the rectangle
 * found at creation.
 */
#include "ui/universalwindow/UniversalWindowIndent.h"

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

#include <stdexcept>

namespace Korvalin::Lumetria::Game::UI::UniversalWindow {

void UniversalWindowIndent::onCreate() {
    uiRectTransform_ = Engine::UI::RectTransform::of(object());
    if (!uiRectTransform_) throw std::logic_error("UI::UniversalWindow::UniversalWindowIndent: the indent's object has no rectangle");
}

// The default 5 percent of a pseudo height of 1000 gives a gap of 50.
void UniversalWindowIndent::calcHeight(float pseudoWindowHeight) {
    uiRectTransform_->setSizeWithCurrentAnchors(Engine::UI::RectTransform::Axis::vertical, heightPercent_ / 100.0f * pseudoWindowHeight);
}

} // namespace Korvalin::Lumetria::Game::UI::UniversalWindow
