/*
 * Replaces save files whole and keeps the newest content when writes overlap. A write takes a
 * ticket at the call, then commit or commitTogether, under one mutex for all files, drops it if a
 * higher ticket has already been written under the same key, and otherwise passes it to
 * replaceFile. The async forms do that second half on the io worker. Several files at once go
 * through a journal, written before the first file and removed after the last. Reads take neither
 * ticket nor mutex, as rename shows them either the old file or the new one.
 */
#include "data/save/AtomicFile.h"

#include "data/save/Journal.h"
#include "engine/core/Worker.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <map>
#include <mutex>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Korvalin::Lumetria::Game::Managers::Save {
namespace {

namespace fs = std::filesystem;

// Tickets order the writes by when they were started, over all files.
std::atomic<std::uint64_t> nextTicket{1};

struct Commits {
    // Held during a write, so that two writes of one file never interleave.
    std::mutex mutex;
    // By keyOf's text, the ticket of the last content put in place. A file not yet written in this
    // run gets 0 from operator[], below the first ticket, 1, so its first write passes.
    std::map<std::string, std::uint64_t> lastWritten;
};

Commits& commits() {
    static Commits instance;
    return instance;
}

[[noreturn]] void fail(const char* what, const fs::path& path, int error) {
    throw fs::filesystem_error(std::string("Managers::Save::AtomicFile: ") + what, path,
                               std::error_code(error, std::system_category()));
}

// Gives the spellings of one path one key: in the folder /a, both "b/../c" and "/a/c" become
// "/a/c". Symbolic links are not resolved.
std::string keyOf(const fs::path& path) { return fs::absolute(path).lexically_normal().string(); }

void writeAll(int fd, std::string_view bytes, const fs::path& path) {
    while (!bytes.empty()) {
        // May take fewer bytes than asked: if 4096 of 10000 are written, the loop goes on with the
        // other 5904. After EINTR nothing was taken, so the same bytes are offered again.
        ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            fail("cannot write", path, errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
}

// A rename or removal changes the folder, so it is sure to outlast a power cut only once the
// folder itself is flushed.
void syncFolder(const fs::path& path) {
    fs::path folder = path.parent_path();
    if (folder.empty()) folder = ".";
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    // The rename is done either way; some file systems cannot sync a folder.
    (void)::fsync(fd);
    ::close(fd);
}

void replaceFile(const fs::path& path, std::string_view bytes) {
    const fs::path temporary = AtomicFile::temporaryPath(path);
    // O_TRUNC empties a leftover temporary file, and O_NOFOLLOW makes the call fail on a symbolic
    // link rather than write through it.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) fail("cannot create", temporary, errno);
    try {
        // A stray temporary file may have been made with other rights.
        if (::fchmod(fd, 0600) != 0) fail("cannot restrict", temporary, errno);
        writeAll(fd, bytes, temporary);
        // Must come before the rename: otherwise a power cut could leave the new name on content
        // that never reached the disk.
        if (::fsync(fd) != 0) fail("cannot flush", temporary, errno);
    } catch (...) {
        ::close(fd);
        ::unlink(temporary.c_str());
        throw;
    }
    if (::close(fd) != 0) {
        int error = errno;
        ::unlink(temporary.c_str());
        fail("cannot close", temporary, error);
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        int error = errno;
        ::unlink(temporary.c_str());
        fail("cannot replace", path, error);
    }
    syncFolder(path);
}

void commit(const fs::path& path, const std::string& key, std::uint64_t ticket, std::string_view bytes) {
    auto& state = commits();
    std::lock_guard lock(state.mutex);
    auto& last = state.lastWritten[key];
    // A write started later has already put its content in place.
    if (ticket < last) return;
    replaceFile(path, bytes);
    // Set only after success: if ticket 6 fails, a waiting ticket 5 still gets written; if 6
    // succeeded, 5 is dropped.
    last = ticket;
}

// Takes no lock, because its callers already hold the mutex and std::mutex cannot be locked twice
// by one thread. A file already gone counts as removed.
void removeFile(const fs::path& path) {
    if (::unlink(path.c_str()) != 0) {
        if (errno == ENOENT) return;
        fail("cannot remove", path, errno);
    }
    syncFolder(path);
}

struct Ticketed {
    AtomicFile::Part part;
    std::string key;
    // What the journal calls the file.
    std::string name;
    std::uint64_t ticket = 0;
};

void commitTogether(const fs::path& journal, std::vector<Ticketed>& parts) {
    auto& state = commits();
    // Held for the whole unit: no other write of these files comes between the journal and them.
    std::lock_guard lock(state.mutex);
    std::vector<Ticketed*> due;
    for (Ticketed& part : parts) {
        if (part.ticket >= state.lastWritten[part.key]) due.push_back(&part);
    }
    if (due.empty()) return;
    const bool isJournalled = due.size() > 1;
    if (isJournalled) {
        std::vector<Journal::Entry> entries;
        for (const Ticketed* part : due) entries.push_back({part->name, part->part.bytes});
        replaceFile(journal, Journal::encode(entries));
    }
    try {
        for (Ticketed* part : due) {
            replaceFile(part->part.path, part->part.bytes);
            // Noted file by file, so that if a later part fails, the parts already replaced still
            // keep older writes out.
            state.lastWritten[part->key] = part->ticket;
        }
    } catch (...) {
        // The game goes on and saves again: a journal kept now would be older than those saves
        // at the next start.
        if (isJournalled) ::unlink(journal.c_str());
        throw;
    }
    if (isJournalled) removeFile(journal);
}

} // namespace

void AtomicFile::write(const fs::path& path, std::string_view bytes) {
    std::uint64_t ticket = nextTicket.fetch_add(1);
    commit(path, keyOf(path), ticket, bytes);
}

Engine::Async<void> AtomicFile::writeAsync(const fs::path& path, std::string bytes) {
    std::uint64_t ticket = nextTicket.fetch_add(1);
    std::string key;
    try {
        key = keyOf(path);
    } catch (...) {
        // A failure of keyOf reaches the caller through the task, like a failed write, not as a
        // throw from the call.
        Engine::AsyncSource<void> failed;
        failed.setException(std::current_exception());
        return failed.task();
    }
    return Engine::Worker::io().run([path, key = std::move(key), ticket, bytes = std::move(bytes)] {
        commit(path, key, ticket, bytes);
    });
}

namespace {

// Checks every part before any is written, so one refused path fails the whole unit with the disk
// untouched. Tickets already taken are then lost, which does no harm: only their order counts.
std::vector<Ticketed> takeTickets(const fs::path& journal, std::vector<AtomicFile::Part> parts) {
    std::vector<Ticketed> ticketed;
    for (AtomicFile::Part& part : parts) {
        std::optional<std::string> name = Journal::nameOf(journal.parent_path(), part.path);
        if (!name) {
            throw fs::filesystem_error("Managers::Save::AtomicFile: a unit holds only the save files of its journal's folder "
                                       "and the tournament files beside it",
                                       part.path, journal, std::make_error_code(std::errc::invalid_argument));
        }
        std::string key = keyOf(part.path);
        ticketed.push_back({std::move(part), std::move(key), std::move(*name), nextTicket.fetch_add(1)});
    }
    return ticketed;
}

} // namespace

void AtomicFile::writeTogether(const fs::path& journal, std::vector<Part> parts) {
    std::vector<Ticketed> ticketed = takeTickets(journal, std::move(parts));
    commitTogether(journal, ticketed);
}

Engine::Async<void> AtomicFile::writeTogetherAsync(fs::path journal, std::vector<Part> parts) {
    std::vector<Ticketed> ticketed;
    try {
        ticketed = takeTickets(journal, std::move(parts));
    } catch (...) {
        Engine::AsyncSource<void> failed;
        failed.setException(std::current_exception());
        return failed.task();
    }
    return Engine::Worker::io().run([journal = std::move(journal), ticketed = std::move(ticketed)]() mutable {
        commitTogether(journal, ticketed);
    });
}

void AtomicFile::remove(const fs::path& path) {
    std::lock_guard lock(commits().mutex);
    removeFile(path);
}

AtomicFile::TooLargeError::TooLargeError(const fs::path& path, std::size_t maxSize)
    : fs::filesystem_error("Managers::Save::AtomicFile: it holds more than " + std::to_string(maxSize) + " bytes", path,
                           std::make_error_code(std::errc::file_too_large)),
      maxSize_(maxSize) {}

namespace {

// The open file; -1 when it does not exist, nor the folder it would stand in.
int openForReading(const fs::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) return fd;
    if (errno == ENOENT || errno == ENOTDIR) return -1;
    fail("cannot open", path, errno);
}

// Appends to bytes until it holds maxSize bytes (true) or the file ends (false).
bool readUpTo(int fd, std::string& bytes, std::size_t maxSize, const fs::path& path) {
    char buffer[4096];
    while (true) {
        const std::size_t wanted = std::min(sizeof buffer, maxSize - bytes.size());
        if (wanted == 0) return true;
        const ssize_t count = ::read(fd, buffer, wanted);
        if (count < 0) {
            if (errno == EINTR) continue;
            // The descriptor is closed here on failure, so callers close it only when this
            // returns.
            const int error = errno;
            ::close(fd);
            fail("cannot read", path, error);
        }
        if (count == 0) return false;
        bytes.append(buffer, static_cast<std::size_t>(count));
    }
}

} // namespace

std::optional<std::string> AtomicFile::read(const fs::path& path, std::size_t maxSize) {
    const int fd = openForReading(path);
    if (fd < 0) return std::nullopt;
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && static_cast<std::uintmax_t>(status.st_size) > maxSize) {
        ::close(fd);
        throw TooLargeError(path, maxSize);
    }
    std::string bytes;
    // One byte past the limit tells a file that grew since, or one whose size the system does
    // not tell.
    const bool isLonger = readUpTo(fd, bytes, maxSize + 1, path);
    ::close(fd);
    // With maxSize 100, a file of 100 bytes ends before the limit of 101 and is returned; one of
    // 101 bytes reaches it and is refused.
    if (isLonger) throw TooLargeError(path, maxSize);
    return bytes;
}

Engine::Async<std::optional<std::string>> AtomicFile::readAsync(const fs::path& path, std::size_t maxSize) {
    return Engine::Worker::io().run([path, maxSize] { return read(path, maxSize); });
}

bool AtomicFile::checkIsReadable(const fs::path& path) {
    const int fd = openForReading(path);
    if (fd < 0) return false;
    std::string first;
    // Opening a folder for reading succeeds, so only the read shows that it is no file. The result
    // is ignored: an empty file is readable too.
    readUpTo(fd, first, 1, path);
    ::close(fd);
    return true;
}

fs::path AtomicFile::temporaryPath(const fs::path& path) {
    fs::path temporary = path;
    // Same folder as the target, which keeps the rename within one file system.
    temporary += ".tmp";
    return temporary;
}

bool AtomicFile::removeStrayTemporary(const fs::path& path) {
    // Under the write lock: a write in progress owns its temporary file.
    std::lock_guard lock(commits().mutex);
    return ::unlink(temporaryPath(path).c_str()) == 0;
}

// Waits for the whole io worker, so reads queued there hold it up too.
void AtomicFile::waitForPendingWrites() { Engine::Worker::io().waitIdle(); }

} // namespace Korvalin::Lumetria::Game::Managers::Save
