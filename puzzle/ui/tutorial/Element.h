#pragma once

#include "ui/lesson/Element.h"

#include <optional>
#include <string>

namespace Korvalin::Lumetria::Game::UI::Tutorial {

// Marks a scene object that a level tutorial can lift above the dark layer and frame. Its id
// is the object's name unless the scene gives one; the frame sits at the object's position
// plus the offsets and is, unless sized by the scene, the object's size with some padding.
class Element final : public Lesson::Element {
public:
    static constexpr float paddingPercent = 0.1f;

    struct Settings {
        std::string id;
        float offsetX = 0.0f;
        float offsetY = 0.0f;
        std::optional<float> width;
        std::optional<float> height;
    };

    Element() : Element(Settings{}) {}
    explicit Element(Settings settings);

    // The element on the object, or null.
    static Element* of(const Engine::Object& object);

    float getOffsetX() const { return settings_.offsetX; }
    float getOffsetY() const { return settings_.offsetY; }
    float getWidth() const;
    float getHeight() const;
    FramePlace getFramePlace() const override;

private:
    Settings settings_;
};

} // namespace Korvalin::Lumetria::Game::UI::Tutorial
