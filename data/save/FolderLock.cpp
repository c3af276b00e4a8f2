#include "data/save/FolderLock.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Korvalin::Lumetria::Game::Managers::Save {
namespace {

long readHolder(int fd) {
    char text[32] = {};
    const ssize_t count = ::pread(fd, text, sizeof text, 0);
    long holder = 0;
    if (count <= 0 || std::from_chars(text, text + count, holder).ec != std::errc() || holder < 0) return 0;
    return holder;
}

} // namespace

std::filesystem::path FolderLock::getPath(const std::filesystem::path& folder) { return folder / "Lock"; }

FolderLock::FolderLock(const std::filesystem::path& folder) {
    const std::filesystem::path path = getPath(folder);
    // Not inherited: a browser the game opens must not hold the folder once the game is gone.
    fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd_ < 0) {
        throw std::filesystem::filesystem_error("Managers::Save::FolderLock: cannot open the lock file", path,
                                                std::error_code(errno, std::system_category()));
    }
    int result = 0;
    do {
        result = ::flock(fd_, LOCK_EX | LOCK_NB);
    } while (result != 0 && errno == EINTR);
    if (result == 0) {
        status_ = Status::locked;
        // Only for the message of the game kept out; the lock itself is what counts.
        const std::string pid = std::to_string(::getpid()) + "\n";
        if (::ftruncate(fd_, 0) == 0) (void)!::pwrite(fd_, pid.data(), pid.size(), 0);
        return;
    }
    const int error = errno;
    if (error == EWOULDBLOCK) {
        status_ = Status::inUse;
        holder_ = readHolder(fd_);
    } else {
        problem_ = std::strerror(error);
    }
    ::close(fd_);
    fd_ = -1;
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);
}

} // namespace Korvalin::Lumetria::Game::Managers::Save
