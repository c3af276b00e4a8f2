#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <memory>

namespace Korvalin::Lumetria::Game::UI::Start {

class LoadingStageViewer;

// A strip on the loading screen that can show each loading stage as a coloured segment
// (a developer's view of where the start-up spends its time).
class LoadingStagesViewer final : public Engine::Component {
public:
    void enable();
    // A segment from start to end (fractions of the strip's width) in the colour.
    std::shared_ptr<LoadingStageViewer> add(float start, float end, Engine::Color color);
};

} // namespace Korvalin::Lumetria::Game::UI::Start
