#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace Korvalin::Lumetria::Game::Managers::Save {

// One game at a time on a data folder: two games writing the same saves would overwrite each
// other's progress. An advisory lock (flock) on the file "Lock" in the folder, held while the
// object lives; the system drops it with the process however it ends, so a game that was killed
// never keeps the next one out. The file stays, holding the last holder's process id.
class FolderLock {
public:
    enum class Status : std::uint8_t {
        // This process holds the folder.
        locked = 0,
        // Another process holds it.
        inUse = 1,
        // The file system takes no lock; nothing is held.
        unsupported = 2,
    };

    // Takes the lock of folder, which must exist, without waiting. Throws
    // std::filesystem::filesystem_error naming the lock file when it cannot be opened.
    explicit FolderLock(const std::filesystem::path& folder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    Status getStatus() const { return status_; }
    // When in use: the process that holds the folder, as it wrote itself down; 0 when the file
    // does not say.
    long getHolder() const { return holder_; }
    // When unsupported: the system's reason.
    const std::string& getProblem() const { return problem_; }

    static std::filesystem::path getPath(const std::filesystem::path& folder);

private:
    int fd_ = -1;
    Status status_ = Status::unsupported;
    long holder_ = 0;
    std::string problem_;
};

} // namespace Korvalin::Lumetria::Game::Managers::Save
