#pragma once

#include "engine/core/Math.h"
#include "ui/anim/Base.h"
#include "ui/lesson/Screen.h"

#include <memory>

namespace Engine {
class Object;
}

namespace Korvalin::Lumetria::Game::UI::Lesson {

// Builds the layers of a lesson screen in code, as a scene lays them out: the screen's clear
// full-screen image over everything made before it, the dark panel, the frames layer with its
// frame template and the layer the lifted elements go into, in that drawing order. The room
// adds its own parts and puts its screen on the object.
class LayerBuilder {
public:
    static constexpr Engine::Color darkColor{0.0f, 0.0f, 0.0f, 0.7f};
    static constexpr Engine::Color frameColor{1.0f, 0.86f, 0.25f, 1.0f};

    struct Layers {
        std::shared_ptr<Engine::Object> screenObject;
        Screen::Parts parts;
    };

    LayerBuilder() = delete;

    static Layers build(const std::shared_ptr<Engine::Object>& canvas, const char* screenName);
    // A lesson part that waits out of sight until its lesson shows it.
    static Anim::Base::Settings hiddenSettings();
};

} // namespace Korvalin::Lumetria::Game::UI::Lesson
