/*
 * Loads the reminder texts in the language the player model reports, then tells the registered
 * callbacks, except after the first successful load.
 */
#include "data/notificationlocalization/Manager.h"

#include "data/internaldata/Manager.h"
#include "data/utils/LanguageUtils.h"
#include "data/utils/ResourcePathUtils.h"

#include <stdexcept>

namespace Korvalin::Lumetria::Game::Managers::NotificationLocalization {
Manager::Manager() : internalDataManager_(InternalData::Manager::getInstance()) {
    if (!internalDataManager_) {
        throw std::logic_error("Managers::NotificationLocalization::Manager: the player model must be created first");
    }
}

Engine::Async<void> Manager::loadAsync() {
    isInitialized_ = false;

    languageID_ = internalDataManager_->getSysLanguageID();
    Engine::Async<void> load = table_.loadAsync(&Utils::ResourcePathUtils::getNotificationsPath, languageID_);
    co_await load;

    // A load that fails throws out of co_await: isInitialized_ stays false and isFirstInit_ keeps
    // its value, so the first load that succeeds still calls nobody.
    isInitialized_ = true;
    if (isFirstInit_) {
        isFirstInit_ = false;
        co_return;
    }
    updateEvents_.call();
}

} // namespace Korvalin::Lumetria::Game::Managers::NotificationLocalization
