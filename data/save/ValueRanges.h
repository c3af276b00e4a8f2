#pragma once

#include "data/save/Entity.h"

#include <string>
#include <string_view>

namespace Korvalin::Lumetria::Game::Managers::Save {

// What the plain values of the save files may hold: a counter (coins, experience, stars, hint
// stocks, the level's counters, the login count) is a whole number from 0 up, a flag is "true" or
// "false", a date is a cross time stamp. A value outside that, by damage or by hand, takes its
// key's default as the file is loaded, so no reader of the entity meets it. The level's pool and
// number, the language id and the daily word have rules of their own where they are read.
class ValueRanges {
public:
    ValueRanges() = delete;

    // Replaces in memory every value of the file's entity that is out of its range by its key's
    // default, each with one logged error naming the file, the key and the value; absent and
    // empty values stay as they are. The file takes the defaults at its next save. Returns how
    // many values were replaced; a file without such keys (or not a save file) has none.
    static int hold(Entity& entity, std::string_view file);

    // The value as a log line shows it, in double quotes: control characters as blanks, at most
    // 40 bytes, and the length of a longer one.
    static std::string preview(std::string_view value);
};

} // namespace Korvalin::Lumetria::Game::Managers::Save
