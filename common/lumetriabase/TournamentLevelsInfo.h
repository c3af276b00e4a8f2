#pragma once

#include <cstdint>
#include <istream>
#include <string_view>
#include <unordered_map>

namespace Korvalin::Common::LumetriaBase {

// For every level number, how many crossword words, crossword letters and hidden words it has:
// what the tournament's simulated opponents score against.
class TournamentLevelsInfo {
public:
    struct Info {
        std::int32_t crosswordWordsCount = 0;
        std::int32_t crosswordLettersCount = 0;
        std::int32_t additionalWordsCount = 0;

        bool operator==(const Info&) const = default;
    };

    TournamentLevelsInfo() = default;

    // Throws std::invalid_argument when the level number is already present.
    void addInfo(std::int32_t levelNumber, Info info);
    // Throws std::out_of_range for a level number the table lacks.
    const Info& getInfo(std::int32_t levelNumber) const;
    bool hasInfo(std::int32_t levelNumber) const { return levelsInfo_.contains(levelNumber); }
    const std::unordered_map<std::int32_t, Info>& getLevelsInfo() const { return levelsInfo_; }

    // Reads the format: "tournamentLevelsInfo", the version 1, the record count and one record
    // per line of four integers separated by blanks (level number, crossword words, crossword
    // letters, hidden words). Lines after the records are not read. Throws FormatException.
    static TournamentLevelsInfo load(std::istream& stream);
    static TournamentLevelsInfo load(std::string_view bytes);

private:
    std::unordered_map<std::int32_t, Info> levelsInfo_;
};

} // namespace Korvalin::Common::LumetriaBase
