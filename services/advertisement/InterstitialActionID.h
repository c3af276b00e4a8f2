/*
 * Numbers the six placements of an interstitial advertisement and lists them in one array for
 * loops.
 */
#pragma once

#include <array>
#include <cstdint>

namespace Korvalin::Lumetria::Game::Managers::Advertisement {

// Why an interstitial advertisement is shown.
enum class InterstitialActionID : std::uint8_t {
    victory = 0,
    additionalWords = 1,
    chest = 2,
    dailyWord = 3,
    background = 4,
    tournament = 5,
};

// A new enumerator needs an entry here, since Manager::onCreate makes its listener lists from this
// array.
inline constexpr std::array<InterstitialActionID, 6> allInterstitialActionIDs{
    InterstitialActionID::victory,   InterstitialActionID::additionalWords, InterstitialActionID::chest,
    InterstitialActionID::dailyWord, InterstitialActionID::background,      InterstitialActionID::tournament,
};

} // namespace Korvalin::Lumetria::Game::Managers::Advertisement
