#include "data/notificationlocalization/Manager.h"

#include "data/awaiters/ResourceRequestAwaiter.h"
#include "data/internaldata/Manager.h"
#include "data/utils/LanguageUtils.h"
#include "data/utils/ResourcePathUtils.h"
#include "data/utils/TextResourceUtils.h"
#include "engine/resources/ResourceDatabase.h"

#include <stdexcept>

namespace Korvalin::Lumetria::Game::Managers::NotificationLocalization {
namespace {

constexpr const char* owner = "NotificationLocalization";

Engine::Async<std::shared_ptr<const Engine::TextAsset>> requestTexts(std::string languageID) {
    auto path = Utils::ResourcePathUtils::getNotificationsPath(languageID);
    if (!path) co_return nullptr;
    auto awaiter = Awaiters::ResourceRequestExtensions::getAwaiter(Engine::ResourceDatabase::loadAsync<Engine::TextAsset>(*path));
    co_return co_await awaiter;
}

} // namespace

Manager::Manager() : internalDataManager_(InternalData::Manager::getInstance()) {
    if (!internalDataManager_) {
        throw std::logic_error("Managers::NotificationLocalization::Manager: the player model must be created first");
    }
}

Engine::Async<void> Manager::loadAsync() {
    isInitialized_ = false;

    languageID_ = internalDataManager_->getSysLanguageID();
    Engine::Async<std::shared_ptr<const Engine::TextAsset>> request = requestTexts(languageID_);
    std::shared_ptr<const Engine::TextAsset> asset = co_await request;
    if (!asset && languageID_ != Utils::LanguageUtils::english) {
        languageID_ = std::string(Utils::LanguageUtils::english);
        Engine::Async<std::shared_ptr<const Engine::TextAsset>> fallback = requestTexts(languageID_);
        asset = co_await fallback;
    }

    table_.clear();
    Utils::TextResourceUtils::require(asset, *Utils::ResourcePathUtils::getNotificationsPath(Utils::LanguageUtils::english),
                                      owner);
    table_.parse(asset->getBytes(), languageID_);

    isInitialized_ = true;
    if (isFirstInit_) {
        isFirstInit_ = false;
        co_return;
    }
    updateEvents_.call();
}

} // namespace Korvalin::Lumetria::Game::Managers::NotificationLocalization
