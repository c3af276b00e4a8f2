#pragma once

#include "engine/core/Async.h"
#include "server/network/http/server/Result.h"
#include "server/network/http/server/setdata/Data.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Korvalin::Lumetria::Game::Managers::Connection::SetData {

// The one road of every lasting change of the player's progress: each value goes into its
// save entity under the server's parameter name (52 names: the common values in
// "Common.txt", the level values of each language in its level file, the daily-word values
// in its daily-word file) and the five files are saved, before anything else happens. Then,
// if the game was online when the call began, the values go to the server with "setData".
// So the device always holds the newest values, and what the server missed travels with the
// full upload: after a network failure (which takes the game offline) and after a transient
// refusal (which marks the upload as owed).
class Function {
public:
    // Names and values in the order they are stored (and sent).
    using Parameters = std::vector<std::pair<std::string, std::string>>;
    using Result = Network::Http::Server::Result<Network::Http::Server::SetData::Data>;

    Function() = delete;

    // The values are stored before the first wait, so anything reading the entities afterwards
    // sees them; a name outside the table is stored nowhere but still sent. The result is the
    // server's, or an empty success answered from the device (offline at the start of the
    // call, or a network failure, which switches the game offline). An HTTP or server error
    // comes back unchanged; a transient one also sets "isNeedSync" in "Network.txt". The task
    // fails with the file error (or std::logic_error before the save files are loaded). A
    // time-out of 0 means 15 seconds.
    static Engine::Async<Result> callAsync(std::string name, std::string value, float timeout);
    static Engine::Async<Result> callAsync(Parameters parameters, float timeout);

    // A refusal that says the request itself is bad and would be refused again (the debug
    // codes invalidProtocolVersion, emptyValue, invalidValue, invalidLength, invalidType,
    // invalidStringCharacter, invalidStringRange, or an HTTP status of 400 to 499 other than 408
    // and 429). Every other failure but a network one is transient; token codes always are.
    static bool checkIsPermanentRefusal(const Result& result);

private:
    // Stores one value in its entity, added or replaced.
    static void setData(std::string_view name, const std::string& value);
    // Saves Common, LevelEn, LevelRu, DailyWordEn and DailyWordRu as one unit.
    static Engine::Async<void> saveData();
    // The empty success of an answer from the device.
    static Result getData();
};

} // namespace Korvalin::Lumetria::Game::Managers::Connection::SetData
