/*
 * Works out the place and size of a tutorial frame around a scene object. A size given in the
 * settings wins, and one they leave out is measured from the object's rectangle at each call.
 */
#include "puzzle/ui/tutorial/Element.h"

#include "data/extensions/RectTransformExtensions.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace Korvalin::Lumetria::Game::UI::Tutorial {

// The base is initialised first, so it reads the id before the settings are moved.
Element::Element(Settings settings) : Lesson::Element(settings.id), settings_(std::move(settings)) {}

Element* Element::of(const Engine::Object& object) { return object.getComponent<Element>().get(); }

// A width from the settings gets no padding; a measured 200 becomes 200 * 1.1 = 220.
float Element::getWidth() const {
    if (settings_.width) return *settings_.width;
    auto* rect = getRectTransform();
    return rect ? rect->getSize().x * (1.0f + paddingPercent) : 0.0f;
}

float Element::getHeight() const {
    if (settings_.height) return *settings_.height;
    auto* rect = getRectTransform();
    return rect ? rect->getSize().y * (1.0f + paddingPercent) : 0.0f;
}

Element::FramePlace Element::getFramePlace() const {
    Engine::Vector2 position{0.0f, 0.0f};
    if (auto* rect = getRectTransform()) position = Extensions::RectTransformExtensions::getGlobalPos(*rect);
    return {{position.x + settings_.offsetX, position.y + settings_.offsetY}, {getWidth(), getHeight()}};
}

} // namespace Korvalin::Lumetria::Game::UI::Tutorial
