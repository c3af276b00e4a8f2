#pragma once

#include "engine/core/Async.h"
#include "server/network/http/server/Result.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace Korvalin::Lumetria::Game::Managers::Save {
class Manager;
}

namespace Korvalin::Lumetria::Game::Managers::Connection {

// What the data fronts share: the connection state as they read and switch it, their local
// answers, the save manager and the owed-upload mark of "Network.txt".
class Front {
public:
    Front() = delete;

    // False without a connection manager: nothing can be sent then.
    static bool getIsOnline();
    // Switches the connection manager (without suppressing its callback); nothing without one.
    static void setIsOnline(bool isOnline);

    // An answer from the device: all three codes ok and the given data.
    template <typename T>
    static Network::Http::Server::Result<T> localAnswer(std::optional<T> data) {
        Network::Http::Server::Result<T> result;
        result.data = std::move(data);
        result.isLocalAnswer = true;
        return result;
    }

    // Switches online after a success and offline after a network failure; true when the
    // front must give its local answer instead (the network failed).
    template <typename T>
    static bool settle(const Network::Http::Server::Result<T>& result) {
        if (result.checkSuccess()) {
            setIsOnline(true);
            return false;
        }
        if (result.networkCode != Network::Code::error) return false;
        setIsOnline(false);
        return true;
    }

    // Throws std::logic_error naming the caller when there is no save manager.
    static Save::Manager& saves(std::string_view caller);

    // "isNeedSync" of the network save; false before the saves are loaded.
    static bool getIsNeedSync();
    // Stores the mark and saves "Network.txt". A failing write is logged: the mark stays in
    // memory and the next save of the file writes it.
    static Engine::Async<void> setIsNeedSyncAsync(bool isNeedSync);

    // ASCII lower case of a language id from a server reply; none unless it is then "en" or "ru".
    static std::optional<std::string> normalizeServerLanguageID(std::string_view languageID);
    // A value the server sent, for a log line: its first 16 bytes, cut where a letter ends,
    // with control characters as blanks.
    static std::string previewServerValue(std::string_view value);
};

} // namespace Korvalin::Lumetria::Game::Managers::Connection
