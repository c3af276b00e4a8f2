/*
 * Replaces the level and the daily word after a language change. The server is asked first and the
 * saved files second; both fill the same optional, and the model is written only if one of them
 * delivered.
 */
#include "frame/base/LanguageChangeUtils.h"

#include "engine/core/Log.h"
#include "server/connection/getdata/Function.h"
#include "server/utils/DailyWordUtils.h"
#include "server/utils/LevelUtils.h"

#include <exception>
#include <optional>
#include <utility>

namespace Korvalin::Lumetria::Game::Utils::LanguageChangeUtils {

Engine::Async<void> takeNewLanguageProgressAsync(std::string caller) {
    std::optional<Network::Http::Server::GetData::Data> data;
    try {
        auto result = co_await Managers::Connection::GetData::Function::callAsync(0.0f);
        // A reply that succeeded but carries no data counts as a failure too, so it also falls
        // back to the saved files.
        if (result.checkSuccess() && result.data) data = std::move(result.data);
        else Engine::Log::warning(caller + ": the player data did not come: " + result.getErrorMessage());
    } catch (const std::exception& error) {
        Engine::Log::error(caller + ": the player data did not come: " + error.what());
    }
    if (!data) {
        // As offline: the new language's progress as this device saved it. Keeping the old
        // level would write its progress under the new language's names.
        try {
            data = Managers::Connection::GetData::Function::readFiles();
        } catch (const std::exception& error) {
            Engine::Log::error(caller + ": the saved progress cannot be read: " + error.what());
        }
    }
    // Empty only when both sources failed; the level and the daily word are then left untouched.
    if (data) {
        LevelUtils::setLevel(*data);
        DailyWordUtils::setDailyWord(*data);
    }
}

} // namespace Korvalin::Lumetria::Game::Utils::LanguageChangeUtils
