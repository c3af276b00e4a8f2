#pragma once

#include "data/save/Parameters.h"
#include "engine/core/Async.h"

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>

namespace Korvalin::Lumetria::Game::Managers::Save {

// Writes the key=value save files: the byte-order mark, then for each pair in ascending order
// of keys a line feed, the key, "=" and the value; no line break at the end. Nothing is
// escaped, so a value's CR, LF and other control characters are written as blanks (a name
// with a line break must not forge a second pair); every other value byte stands as it is.
class Writer {
public:
    // The file's bytes. Throws std::invalid_argument when a key holds a control character.
    static std::string serialize(const Parameters& parameters);

    // Through AtomicFile: done when it returns; the old file stays whole on any failure.
    static void write(const std::filesystem::path& path, const Parameters& parameters);
    static void write(std::ostream& stream, const Parameters& parameters);
    // The bytes are made at the call, from the pairs as they are then; written on the file
    // worker; the task completes on the main thread.
    static Engine::Async<void> writeAsync(const std::filesystem::path& path, const Parameters& parameters);
    // Takes the stream and closes it (destroys it) when done.
    static Engine::Async<void> writeAsync(std::unique_ptr<std::ostream> stream, const Parameters& parameters);
};

} // namespace Korvalin::Lumetria::Game::Managers::Save
