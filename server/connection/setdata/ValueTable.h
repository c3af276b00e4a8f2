#pragma once

#include "data/internaldata/PlayerFields.h"
#include "data/save/Entity.h"
#include "engine/core/Async.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

namespace Korvalin::Lumetria::Game::Managers::Connection::SetData {

// The names of the player's progress on the server, each with the save file and key it lives
// under on the device: the language id and the player table's values in "Common.txt" under
// their own names, the level values of each language in its level file and the daily-word
// values in its daily-word file. The setData and getData fronts and the full upload all go
// through it.
class ValueTable {
public:
    enum class Target : std::uint8_t { common, levelEn, levelRu, dailyWordEn, dailyWordRu };

    struct Place {
        std::string_view name;
        Target target;
        std::string_view key;
    };

    // Nine level values and three daily-word values for each of the two languages.
    static constexpr std::size_t perLanguageCount = 2 * (9 + 3);
    static constexpr std::size_t count = 1 + InternalData::PlayerFields::count + perLanguageCount;

    ValueTable() = delete;

    static const std::array<Place, count>& getPlaces();
    // Exact, case-sensitive match; none for a name outside the table.
    static const Place* find(std::string_view name);

    // The entity of a target; none before the save files are loaded. Throws std::logic_error
    // when there is no save manager.
    static std::shared_ptr<Save::Entity> getEntity(Target target);
    // The entity and key of a name; a null entity for a name outside the table or before the
    // save files are loaded.
    static std::pair<std::shared_ptr<Save::Entity>, std::string_view> locate(std::string_view name);

    // Adds or replaces the value under the name's key; false (and nothing stored) for a name
    // outside the table or before the save files are loaded.
    static bool store(std::string_view name, std::string_view value);

    // Saves "Common.txt", "LevelEn.txt", "LevelRu.txt", "DailyWordEn.txt" and
    // "DailyWordRu.txt" as one unit, each as it is at the call (Save::Manager::saveTogetherAsync);
    // fails with the file error.
    static Engine::Async<void> saveAllAsync();
    // The five files, for a log line: "Common.txt, LevelEn.txt, ... and DailyWordRu.txt".
    static std::string describeFiles();
};

} // namespace Korvalin::Lumetria::Game::Managers::Connection::SetData
