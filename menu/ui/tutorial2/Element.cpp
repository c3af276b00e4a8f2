/*
 * Checks the frame settings when the element is created and turns them into a size and a position
 * on demand. The size comes from the reference width, the x from the button and the y from the
 * canvas.
 */
#include "menu/ui/tutorial2/Element.h"

#include "data/utils/ScreenUtils.h"
#include "engine/core/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <stdexcept>

namespace Korvalin::Lumetria::Game::UI::Tutorial2 {

Element::Element(Settings settings) : Lesson::Element(settings.id), settings_(std::move(settings)) {}

void Element::onCreate() {
    Lesson::Element::onCreate();
    // Written as a negated comparison so that NaN is refused along with zero and negatives;
    // heightRatio is a divisor later.
    if (!(settings_.width > 0.0f) || !(settings_.heightRatio > 0.0f)) {
        throw std::logic_error("UI::Tutorial2::Element: \"" + getID() + "\" needs a frame width and a width-to-height ratio above 0");
    }
}

Element* Element::of(const Engine::Object& object) { return object.getComponent<Element>().get(); }

Element::FramePlace Element::getFramePlace() const {
    FramePlace place;
    // A share of 0.3 on a reference width of 1000 gives 300; with a heightRatio of 2 the height is
    // 150.
    const float width = settings_.width * static_cast<float>(Utils::ScreenUtils::getSizeInReferenceSpace().x);
    place.size = {width, width / settings_.heightRatio};
    auto* rect = getRectTransform();
    if (!rect) return place;
    // y is a share of the layout the buttons stand on, which is the canvas's rectangle.
    float bottom = 0.0f;
    float height = 0.0f;
    if (auto* canvas = Engine::UI::Canvas::of(object()); canvas && canvas->rectTransform()) {
        const auto corners = canvas->rectTransform()->getWorldCorners();
        bottom = corners[0].y;
        height = corners[1].y - corners[0].y;
    }
    // With the canvas bottom at 100, a height of 1000 and y = 0.5, the frame stands at 600.
    place.globalPos = {rect->getPosition().x, bottom + settings_.y * height};
    return place;
}

} // namespace Korvalin::Lumetria::Game::UI::Tutorial2
