#pragma once

#include "engine/core/Async.h"
#include "server/network/http/server/Result.h"
#include "server/network/http/server/getdata/Data.h"

#include <string>
#include <utility>
#include <vector>

namespace Korvalin::Lumetria::Game::Managers::Connection::GetData {

// The front of the player's data. Online it fetches the server's copy, switches the game
// online and writes every value into the save files under the names of the setData table
// ("Common.txt", both level files, both daily-word files); offline, or after a network
// failure, it answers with the values of those five files and sends nothing. While a full
// upload is owed ("isNeedSync"), the device holds progress the server lacks: the server's
// reply is then neither written nor returned, and the answer is the one from the files.
// The front never changes the player model: its callers apply the data.
class Function {
public:
    Function() = delete;

    // A time-out of 0 means 15 seconds. HTTP and server errors come back unchanged and write
    // nothing. A reply's language id is lower-cased; one that is not "en" or "ru" is not
    // taken: the saved language stays, in the files and in the data returned. A save that fails
    // is logged and the server's data still come back, the entities holding them for the next
    // save. Fails with std::logic_error before the save files are loaded.
    static Engine::Async<Network::Http::Server::Result<Network::Http::Server::GetData::Data>> callAsync(float timeout);

    // The data as the five files hold it; unreadable dates are logged and read as the
    // earliest date.
    static Network::Http::Server::GetData::Data readFiles();
    // The values of the data under their setData names (dates as cross time stamps), in the
    // table's order.
    static std::vector<std::pair<std::string, std::string>> toParameters(const Network::Http::Server::GetData::Data& data);

private:
    static Network::Http::Server::Result<Network::Http::Server::GetData::Data> getData();
    // Writes the values into the entities and saves the five files.
    static Engine::Async<void> writeFilesAsync(Network::Http::Server::GetData::Data& data);
};

} // namespace Korvalin::Lumetria::Game::Managers::Connection::GetData
