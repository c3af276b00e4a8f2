#pragma once

#include "engine/core/Async.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvalin::Lumetria::Game::Managers::Connection::SetData {

// The one road of every lasting change of the player's progress: each value goes into its
// save entity under the server's parameter name (52 names: the common values in
// "Common.txt", the level values of each language in its level file, the daily-word values
// in its daily-word file) and the five files are saved, before anything else happens.
//
// This form keeps the values on the device only; sending them with "setData" while online,
// and the call's result, come with the connection manager.
class Function {
public:
    // Names and values in the order they are stored (and sent).
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    Function() = delete;

    // The value is stored before the first wait, so anything reading the entities afterwards
    // sees it; the task completes when the five files are saved and fails with the file error
    // (or std::logic_error before the save files are loaded). A name outside the table is
    // stored nowhere. A time-out of 0 means 15 seconds.
    static Engine::Async<void> callAsync(std::string name, std::string value, float timeout);
    static Engine::Async<void> callAsync(Parameters parameters, float timeout);

private:
    // Stores one value in its entity, added or replaced.
    static void setData(std::string_view name, const std::string& value);
    // Saves Common, LevelEn, LevelRu, DailyWordEn and DailyWordRu, one after another.
    static Engine::Async<void> saveData();
};

} // namespace Korvalin::Lumetria::Game::Managers::Connection::SetData
