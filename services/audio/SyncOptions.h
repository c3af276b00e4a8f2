#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Korvalin::Lumetria::Game::Managers::Audio {

// The sync rules of a playback: the sync name it takes, the playbacks that refuse it (one
// with a name still assigned, or one started in this very frame) and the playbacks it stops
// first (those of earlier frames, or the one whose sync counter it names).
struct SyncOptions {
    struct RestrictingPlayback {
        enum class Type : std::uint8_t { assigned = 0, parallel = 1 };
        std::string name;
        Type type = Type::assigned;
    };
    struct StoppingPlayback {
        enum class Type : std::uint8_t { exceptParallel = 0, equalCounter = 1 };
        StoppingPlayback(std::string name_, Type type_) : name(std::move(name_)), type(type_) {}
        StoppingPlayback(std::string name_, Type type_, int counter_)
            : name(std::move(name_)), type(type_), counter(counter_) {}
        std::string name;
        Type type;
        int counter = 0;
    };

    std::string name;
    std::optional<std::vector<RestrictingPlayback>> restrictingPlaybackItems;
    std::optional<std::vector<StoppingPlayback>> stoppingPlaybackItems;
};

} // namespace Korvalin::Lumetria::Game::Managers::Audio
