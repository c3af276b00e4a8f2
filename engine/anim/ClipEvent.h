#pragma once

#include <cstdint>
#include <string>

namespace Engine::Anim {

// A mark on a clip's timeline: the element's started signal, a named signal, or its ended
// signal (the clip calls anStarted, anEvent(name) and anEnded on its element).
struct ClipEvent {
    enum class Kind : std::uint8_t { started, signal, ended };

    float time = 0.0f;
    Kind kind = Kind::signal;
    std::string name;
};

} // namespace Engine::Anim
