#pragma once

namespace Korvalin::Lumetria::Game::Utils {

// Whether an interstitial advertisement is due, by the player's level.
class AdvertisementUtils {
public:
    // True when every level of the language is passed. Otherwise, with n the current level
    // number (minus 1 when isLevelCompleted: the number has already moved past the level just
    // won): true above 20, for odd n from 11 to 20, never up to 10. Reads the model only.
    static bool getIsNeedToShowInterstitialAdvertisement(bool isLevelCompleted);
};

} // namespace Korvalin::Lumetria::Game::Utils
