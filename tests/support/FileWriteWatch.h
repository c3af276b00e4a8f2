#pragma once

#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace TestSupport {

// Counts the times a file is put in place in its folder (written whole, or renamed over), as
// the atomic saves do it. Read after the writes have finished.
class FileWriteWatch {
public:
    explicit FileWriteWatch(const std::filesystem::path& file) : name_(file.filename().string()) {
        fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (fd_ < 0) throw std::runtime_error("FileWriteWatch: no inotify");
        std::filesystem::create_directories(file.parent_path());
        if (::inotify_add_watch(fd_, file.parent_path().c_str(), IN_MOVED_TO | IN_CLOSE_WRITE) < 0) {
            throw std::runtime_error("FileWriteWatch: cannot watch " + file.parent_path().string());
        }
    }
    ~FileWriteWatch() { ::close(fd_); }
    FileWriteWatch(const FileWriteWatch&) = delete;
    FileWriteWatch& operator=(const FileWriteWatch&) = delete;

    // The writes since the last call.
    int takeCount() {
        alignas(inotify_event) char buffer[4096];
        int count = 0;
        for (;;) {
            const ssize_t length = ::read(fd_, buffer, sizeof buffer);
            if (length <= 0) break;
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0 && name_ == event->name) ++count;
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return count;
    }

private:
    std::string name_;
    int fd_ = -1;
};

} // namespace TestSupport
