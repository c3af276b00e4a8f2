#pragma once

#include "engine/core/Component.h"

namespace Korvalin::Lumetria::Game::UI::Background {

// A decorative layer between the pictures and the vignette; it only marks its object.
class LayerAnim final : public Engine::Component {};

} // namespace Korvalin::Lumetria::Game::UI::Background
