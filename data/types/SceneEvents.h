#pragma once

#include <functional>

namespace Korvalin::Lumetria::Game::Types::SceneEvents {

// Receives the progress of a background scene load, from 0 to 1 (1: loaded, held back).
using ProgressEvent = std::function<void(float progress)>;

} // namespace Korvalin::Lumetria::Game::Types::SceneEvents
