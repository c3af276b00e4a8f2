#pragma once

#include "engine/core/Component.h"

#include <cstdint>

namespace Korvalin::Lumetria::Game::SceneInit {

// Keeps its object hidden while the scene initialises; the initialiser shows it again at the
// end. An object that was switched off in the scene stays off.
class WaitObject final : public Engine::Component {
public:
    enum class Mode : std::uint8_t { disableDuringInit = 0 };

    explicit WaitObject(Mode mode = Mode::disableDuringInit) : mode_(mode) {}

    // Records the object's own active flag and hides an active object.
    void onCreate() override;
    // Called by the scene's initialiser only.
    void finishInitialization();

    Mode getMode() const { return mode_; }
    bool getSaveActive() const { return saveActive_; }

private:
    Mode mode_;
    bool saveActive_ = false;
};

} // namespace Korvalin::Lumetria::Game::SceneInit
