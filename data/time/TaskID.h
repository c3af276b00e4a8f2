#pragma once

#include <cstddef>
#include <functional>

namespace Korvalin::Lumetria::Game::Managers::Time {

// The key of a frame-timer task. Ids come from one process-wide counter and never repeat.
struct TaskID {
    int id = 0;
    // Never set and never read; kept for the record's shape, outside equality.
    float time = 0.0f;

    static TaskID create() { return TaskID{globalID++, 0.0f}; }

    bool operator==(const TaskID& other) const { return id == other.id; }
    bool operator!=(const TaskID& other) const { return id != other.id; }

    static inline int globalID = 0;
};

} // namespace Korvalin::Lumetria::Game::Managers::Time

template <>
struct std::hash<Korvalin::Lumetria::Game::Managers::Time::TaskID> {
    std::size_t operator()(const Korvalin::Lumetria::Game::Managers::Time::TaskID& key) const noexcept {
        return static_cast<std::size_t>(key.id);
    }
};
