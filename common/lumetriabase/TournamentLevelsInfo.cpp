/*
 * Keeps a table from level number to three integers and fills it from text, using LineReader and
 * IntegerParser directly. load checks the header and the count, then checks each row before adding
 * it. The table stays local until the end, so a failure throws without handing back a partial one.
 * addInfo refuses a level already present and getInfo one that is absent, both by exception.
 */
#include "common/lumetriabase/TournamentLevelsInfo.h"

#include "common/FormatException.h"
#include "common/io/IntegerParser.h"
#include "common/io/LineReader.h"

#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace Korvalin::Common::LumetriaBase {
namespace {

constexpr const char* reader = "Korvalin.Common.LumetriaBase.TournamentLevelsInfo.load(): ";

// Since fault is a std::string, the plus joins text and does not move the pointer.
[[noreturn]] void fail(const std::string& fault) { throw FormatException(reader + fault); }

// A missing line is shown as "", just like an empty one.
std::string quote(std::optional<std::string_view> line) { return "\"" + std::string(line.value_or("")) + "\""; }

// Cut at blanks, runs of blanks counting as one, none at either end.
std::vector<std::string_view> splitAtBlanks(std::string_view line) {
    std::vector<std::string_view> pieces;
    std::size_t i = 0;
    while (i < line.size()) {
        // Skipping blanks one at a time lets columns be padded: " 12  5 " gives "12" and "5". Only
        // the blank separates; a tab stays in its piece.
        if (line[i] == ' ') {
            ++i;
            continue;
        }
        std::size_t end = line.find(' ', i);
        if (end == std::string_view::npos) end = line.size();
        pieces.push_back(line.substr(i, end - i));
        i = end;
    }
    return pieces;
}

} // namespace

void TournamentLevelsInfo::addInfo(std::int32_t levelNumber, Info info) {
    // emplace leaves an existing entry untouched and reports false, so the first info is still
    // there after the throw.
    if (!levelsInfo_.emplace(levelNumber, info).second) {
        throw std::invalid_argument("Korvalin.Common.LumetriaBase.TournamentLevelsInfo.addInfo(): level " +
                                    std::to_string(levelNumber) + " is already present");
    }
}

const TournamentLevelsInfo::Info& TournamentLevelsInfo::getInfo(std::int32_t levelNumber) const {
    auto found = levelsInfo_.find(levelNumber);
    if (found == levelsInfo_.end()) {
        throw std::out_of_range("Korvalin.Common.LumetriaBase.TournamentLevelsInfo.getInfo(): no level " +
                                std::to_string(levelNumber));
    }
    // A reference into the table, so it must not outlive it.
    return found->second;
}

TournamentLevelsInfo TournamentLevelsInfo::load(std::istream& stream) {
    std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    return load(std::string_view(bytes));
}

TournamentLevelsInfo TournamentLevelsInfo::load(std::string_view bytes) {
    IO::LineReader lines(bytes);
    auto type = lines.readLine();
    if (!type || *type != "tournamentLevelsInfo") fail("Invalid format type " + quote(type) + "!");
    auto version = lines.readLine();
    auto versionNumber = version ? IO::IntegerParser::parse(*version) : std::nullopt;
    if (!versionNumber || *versionNumber != 1) fail("Invalid format version " + quote(version) + "!");
    auto countLine = lines.readLine();
    auto count = countLine ? IO::IntegerParser::parse(*countLine) : std::nullopt;
    // A count of 0 is accepted and gives an empty table.
    if (!count || *count < 0) fail("Invalid value count " + quote(countLine) + "!");

    TournamentLevelsInfo table;
    for (std::int32_t i = 0; i < *count; ++i) {
        auto line = lines.readLine();
        std::string number = std::to_string(lines.getLineNumber() + (line ? 0 : 1));
        if (!line) fail("The data ends before line " + number + "!");
        auto pieces = splitAtBlanks(*line);
        // Exactly four, so a surplus value is refused as well as a missing one.
        if (pieces.size() != 4) fail("An invalid data on line " + number + "!");
        std::int32_t values[4];
        for (std::size_t p = 0; p < 4; ++p) {
            auto value = IO::IntegerParser::parse(pieces[p]);
            if (!value) fail("Invalid number \"" + std::string(pieces[p]) + "\" on line " + number + "!");
            // A failed parse has thrown by now, so all four values are set once the loop ends.
            values[p] = *value;
        }
        // Tested before addInfo so that a repeat in the data is a FormatException with its line
        // number and not addInfo's std::invalid_argument.
        if (table.hasInfo(values[0])) fail("Level " + std::to_string(values[0]) + " is repeated on line " + number + "!");
        table.addInfo(values[0], Info{values[1], values[2], values[3]});
    }
    return table;
}

} // namespace Korvalin::Common::LumetriaBase
