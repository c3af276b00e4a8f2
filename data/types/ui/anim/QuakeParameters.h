#pragma once

namespace Korvalin::Lumetria::Game::Types::UI::Anim {

// One shake of an element: pointsCount directions on a circle of radius length, one hop of
// pointTime seconds per leg, totalTime seconds in all.
struct QuakeParameters {
    int pointsCount = 0;
    float length = 0.0f;
    float pointTime = 0.0f;
    float totalTime = 0.0f;

    constexpr bool operator==(const QuakeParameters&) const = default;
};

} // namespace Korvalin::Lumetria::Game::Types::UI::Anim
