#pragma once

#include "engine/core/Async.h"

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalin::Lumetria::Game::Managers::Save {

// Whole-file reads and writes of the save folder. A write never leaves a file empty or
// half-written, whenever the process dies: the bytes go to "<name>.tmp" (mode 0600), are
// flushed to the disk, and the temporary file is renamed over the old one, which is atomic.
// Writes of one file end with the content of the write that was started last: an
// asynchronous write overtaken by a later write of the same file (a synchronous one
// included) is dropped instead of renaming over it. Writes start on the main thread.
class AtomicFile {
public:
    // Done when it returns. Throws std::filesystem::filesystem_error (a missing folder, a
    // full disk); the old file is then untouched.
    static void write(const std::filesystem::path& path, std::string_view bytes);
    // The file's place in the order of writes is taken at the call; the bytes are written
    // on the file worker and the task completes on the main thread, failing as `write` does.
    static Engine::Async<void> writeAsync(const std::filesystem::path& path, std::string bytes);

    struct Part {
        std::filesystem::path path;
        std::string bytes;
    };
    // Files that land together whenever the process dies, the save files of the journal's folder
    // and the tournament files beside it (Journal::nameOf): the journal (Journal)
    // is written atomically first, then each file, then the journal is removed. Each file keeps
    // its place in the order of writes, taken at the call; a file already overtaken by a later
    // write is left out of the unit, as that write holds the newer content. Fails as `write`.
    static void writeTogether(const std::filesystem::path& journal, std::vector<Part> parts);
    static Engine::Async<void> writeTogetherAsync(std::filesystem::path journal, std::vector<Part> parts);
    // Removes the file, if there is one, and makes the removal last. Throws
    // std::filesystem::filesystem_error when it cannot.
    static void remove(const std::filesystem::path& path);

    // A file larger than a read takes: damage, as no game writes one. Its code is
    // std::errc::file_too_large.
    class TooLargeError : public std::filesystem::filesystem_error {
    public:
        TooLargeError(const std::filesystem::path& path, std::size_t maxSize);
        std::size_t getMaxSize() const { return maxSize_; }

    private:
        std::size_t maxSize_;
    };

    // The whole file; none when it does not exist. A file of more than maxSize bytes throws
    // TooLargeError, read no further than maxSize + 1 bytes, so junk of any size costs no
    // memory. Throws std::filesystem::filesystem_error when it exists but cannot be read.
    static std::optional<std::string> read(const std::filesystem::path& path, std::size_t maxSize);
    static Engine::Async<std::optional<std::string>> readAsync(const std::filesystem::path& path, std::size_t maxSize);
    // Opens the file and reads its first byte: false when it does not exist (nor its folder);
    // throws std::filesystem::filesystem_error naming it when it exists but cannot be read (no
    // right to it, a folder in its place, a read error).
    static bool checkIsReadable(const std::filesystem::path& path);

    static std::filesystem::path temporaryPath(const std::filesystem::path& path);
    // Removes the "<name>.tmp" a killed write left behind; true when there was one.
    static bool removeStrayTemporary(const std::filesystem::path& path);

    // Blocks until every write already started has finished; for quitting and tests.
    static void waitForPendingWrites();
};

} // namespace Korvalin::Lumetria::Game::Managers::Save
