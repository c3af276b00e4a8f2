#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace Korvalin::Lumetria::Game::UI::Start {

// One coloured segment of the loading-stage strip: its horizontal anchors are the stage's
// start and end, its image has the stage's colour.
class LoadingStageViewer final : public Engine::Component {
public:
    void set(float start, float end, Engine::Color color);
};

} // namespace Korvalin::Lumetria::Game::UI::Start
