#include "services/purchase/Manager.h"

#include "data/internaldata/Manager.h"

namespace Korvalin::Lumetria::Game::Managers::Purchase {

void Manager::init() {
    if (isInitStarted_) return;
    isInitStarted_ = true;
    internalDataManager_ = InternalData::Manager::getInstance();
    // The store service comes with the shop; until then no store is started.
}

} // namespace Korvalin::Lumetria::Game::Managers::Purchase
