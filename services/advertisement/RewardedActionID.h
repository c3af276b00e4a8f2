/*
 * Numbers the placements of rewarded advertisements and lists them for loops.
 */
#pragma once

#include <array>
#include <cstdint>

namespace Korvalin::Lumetria::Game::Managers::Advertisement {

// What a rewarded advertisement pays for.
enum class RewardedActionID : std::uint8_t {
    lightHint = 0,
    acquisitionAdditionalWords = 1,
    wordDescriptionDictionary = 2,
    shop = 3,
};

// Keep in step with the enum: AppLovinMax::init maps the placements listed here, and an unmapped
// one gets notReady.
inline constexpr std::array<RewardedActionID, 4> allRewardedActionIDs{
    RewardedActionID::lightHint,
    RewardedActionID::acquisitionAdditionalWords,
    RewardedActionID::wordDescriptionDictionary,
    RewardedActionID::shop,
};

} // namespace Korvalin::Lumetria::Game::Managers::Advertisement
