// Feeds arbitrary bytes to the tournament level table reader: it loads or throws its own
// FormatException, and a table it loads holds exactly the records its count announced.
#include "common/FormatException.h"
#include "common/io/IntegerParser.h"
#include "common/io/LineReader.h"
#include "common/lumetriabase/TournamentLevelsInfo.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

using Korvalin::Common::LumetriaBase::TournamentLevelsInfo;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const TournamentLevelsInfo table = TournamentLevelsInfo::load(bytes);
        Korvalin::Common::IO::LineReader lines(bytes);
        (void)lines.readLine();
        (void)lines.readLine();
        auto count = Korvalin::Common::IO::IntegerParser::parse(lines.readLine().value_or(""));
        if (!count || table.getLevelsInfo().size() != static_cast<std::size_t>(*count)) __builtin_trap();
        for (const auto& [number, info] : table.getLevelsInfo()) {
            if (!table.hasInfo(number) || table.getInfo(number) != info) __builtin_trap();
        }
    } catch (const std::exception& e) {
        if (std::string_view(e.what()).find("TournamentLevelsInfo.load(): ") == std::string_view::npos) __builtin_trap();
    }
    return 0;
}
