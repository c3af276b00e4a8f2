#pragma once

#include "ui/lesson/Element.h"

#include <string>

namespace Korvalin::Lumetria::Game::UI::Tutorial2 {

// Marks a button of the main menu that a menu tutorial can lift above the dark layer and
// frame. Its id is the object's name unless the scene gives one. The frame stands on the
// button's x at y, a share of the layout's height from its bottom; it is width shares of the
// layout's width wide and heightRatio times narrower than that in height.
class Element final : public Lesson::Element {
public:
    struct Settings {
        std::string id;
        float y = 0.5f;
        float width = 0.3f;
        float heightRatio = 1.0f;
    };

    Element() : Element(Settings{}) {}
    explicit Element(Settings settings);

    void onCreate() override;

    // The element on the object, or null.
    static Element* of(const Engine::Object& object);

    float getY() const { return settings_.y; }
    float getWidth() const { return settings_.width; }
    float getHeightRatio() const { return settings_.heightRatio; }
    FramePlace getFramePlace() const override;

private:
    Settings settings_;
};

} // namespace Korvalin::Lumetria::Game::UI::Tutorial2
