#pragma once

#include "engine/core/Async.h"

#include <string>
#include <utility>
#include <vector>

namespace Korvalin::Lumetria::Game::Utils {

// The full upload: the whole progress of the player, all the values of the setData table for
// both languages, in one "setData" call through the setData front (which also saves them on
// the device first). It runs when the connection returns and at start-up when "Network.txt"
// says an upload is owed ("isNeedSync"); an upload that reached the server clears the mark.
// One upload runs at a time: asking for another while one runs makes it run once more when
// the first ends, from the values as they are then, so the server ends with the newest ones.
// Main thread only.
class SyncUtils {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    SyncUtils() = delete;

    // True when the values were sent, the server took them and the game is online afterwards;
    // then, unless isWithoutSyncMark, "isNeedSync" is false in "Network.txt". False otherwise:
    // offline (the values are only saved), a network failure, or a refusal, which leaves the
    // mark set, except a refusal that says the request itself is bad (logged, and the mark is
    // cleared, so one value the server never takes cannot hold back its data for good). While
    // an upload runs, the call waits for the rerun it asks for and gets the rerun's result.
    // Fails with the file error of the saves, or std::logic_error without the player model or
    // the save files.
    static Engine::Async<bool> syncAsync(bool isWithoutSyncMark);
    static bool getIsRunning();

    // The names and values of the setData table in the order of the upload: the language id
    // and the player table's profile values from the player model, the 9 "En" and the 9 "Ru"
    // values of the level files, the player table's tutorial flags from the model, then the 3
    // "En" and the 3 "Ru" values of the daily-word files. Integers are decimal
    // text, flags "true" or "false", dates cross time stamps (a stored daily-word time is read
    // and written out again; one that does not read is logged and sent as the earliest date).
    static Parameters buildParameters();

private:
    static Engine::Flow drive();
    static Engine::Async<bool> uploadAsync(bool isWithoutSyncMark);
};

} // namespace Korvalin::Lumetria::Game::Utils
