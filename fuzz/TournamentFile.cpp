// Feeds arbitrary bytes to the tournament file's reader: it refuses what is off the format with
// a FormatException and nothing else, never crashes, reads no negative score, and a tournament it
// reads is written as a text that reads back to the same text.
#include "common/FormatException.h"
#include "data/utils/TimeUtils.h"
#include "meta/tournaments/Tournament.h"
#include "fuzz/QuietLog.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using Korvalin::Lumetria::Game::Managers::Tournaments::Tournament;

const Korvalin::Lumetria::Game::Types::DateTime& now() {
    static const auto time = Korvalin::Lumetria::Game::Utils::TimeUtils::fromCrossTimeStampString("2026 3 14 12 0 0");
    return time;
}

void requireScoresFromZero(const Tournament& tournament) {
    for (const auto& participant : tournament.getParticipants()) {
        if (participant->getScore() < 0) __builtin_trap();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Every negative score is logged.
    Fuzz::quietLog();
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::unique_ptr<Tournament> read;
    try {
        read = Tournament::fromText("en", bytes, now());
    } catch (const Korvalin::Common::FormatException&) {
        return 0;
    }
    requireScoresFromZero(*read);
    const std::string written = read->toText();
    std::unique_ptr<Tournament> again = Tournament::fromText("en", written, now());
    requireScoresFromZero(*again);
    if (again->toText() != written) __builtin_trap();
    return 0;
}
