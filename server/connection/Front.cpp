/*
 * Stateless helpers that stand between the data fronts and two singletons, the connection manager
 * and the save manager. Both are looked up anew on each call, so a missing one is met at the point
 * of use: the readers answer false, the writers skip or log, and saves throws. The online flag
 * lives in the manager and the owed-upload mark in the network save's entity.
 */
#include "server/connection/Front.h"

#include "common/extensions/StringExtensions.h"
#include "data/save/Manager.h"
#include "data/utils/LanguageUtils.h"
#include "engine/core/Log.h"
#include "server/connection/Manager.h"

#include <exception>
#include <stdexcept>

namespace Korvalin::Lumetria::Game::Managers::Connection {

bool Front::getIsOnline() {
    auto* connection = Manager::getInstance();
    return connection && connection->getIsOnline();
}

void Front::setIsOnline(bool isOnline) {
    // The false lets the online event fire on a switch to online; a switch to offline fires it
    // whatever is passed here.
    if (auto* connection = Manager::getInstance()) connection->setIsOnline(isOnline, false);
}

Save::Manager& Front::saves(std::string_view caller) {
    auto* saves = Save::Manager::getInstance();
    if (!saves) throw std::logic_error(std::string(caller) + ": the save manager does not exist");
    return *saves;
}

bool Front::getIsNeedSync() {
    auto* saves = Save::Manager::getInstance();
    auto entity = saves ? saves->getNetworkEntity() : nullptr;
    return entity && entity->getBool("isNeedSync");
}

Engine::Async<void> Front::setIsNeedSyncAsync(bool isNeedSync) {
    auto* saves = Save::Manager::getInstance();
    auto entity = saves ? saves->getNetworkEntity() : nullptr;
    if (!entity) {
        Engine::Log::error("Managers::Connection: the network save is not loaded; the owed-upload mark is not stored");
        co_return;
    }
    // Changed before the save starts, so getIsNeedSync, which reads the same entity, need not wait
    // for the write.
    entity->addOrUpdate("isNeedSync", isNeedSync);
    try {
        Engine::Async<void> saving = saves->saveNetworkAsync();
        co_await saving;
    } catch (const std::exception& e) {
        Engine::Log::error(std::string("Managers::Connection: saving the owed-upload mark failed: ") + e.what());
    }
}

std::optional<std::string> Front::normalizeServerLanguageID(std::string_view languageID) {
    std::string lower(languageID);
    for (char& c : lower) {
        // Only A to Z change, whatever the locale: "EN" becomes "en", while "en-US" becomes
        // "en-us" and is refused below.
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    if (lower == Utils::LanguageUtils::english || lower == Utils::LanguageUtils::russian) return lower;
    return std::nullopt;
}

std::string Front::previewServerValue(std::string_view value) {
    using Common::Extensions::StringExtensions;
    return std::string(StringExtensions::truncateToLetters(StringExtensions::replaceControlCharacters(value), 16));
}

} // namespace Korvalin::Lumetria::Game::Managers::Connection
