/*
 * Decides from the player model alone whether an interstitial is due, answering no when there is
 * no model.
 */
#include "services/utils/AdvertisementUtils.h"

#include "data/internaldata/Manager.h"

namespace Korvalin::Lumetria::Game::Utils {

bool AdvertisementUtils::getIsNeedToShowInterstitialAdvertisement(bool isLevelCompleted) {
    const auto* model = Managers::InternalData::Manager::getInstance();
    if (!model) return false;
    if (model->getIsLevelsPassed()) return true;
    // Level number 12 just after a win gives n = 11, odd, so true; without the win n = 12 gives
    // false.
    const int n = model->getLevelNumber() - (isLevelCompleted ? 1 : 0);
    if (n > 20) return true;
    if (n < 11) return false;
    return n % 2 == 1;
}

} // namespace Korvalin::Lumetria::Game::Utils
