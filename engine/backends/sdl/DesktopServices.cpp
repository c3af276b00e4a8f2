/*
 * Starts one opener process for each address and keeps its process id until the process has been
 * collected, so that exited openers do not pile up as zombies.
 */
#include "engine/backends/sdl/DesktopServices.h"

#include "engine/core/Log.h"

#include <cerrno>
#include <cstring>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace Engine {

DesktopServices::DesktopServices(std::string program) : program_(std::move(program)) {}

DesktopServices::~DesktopServices() { reap(false); }

void DesktopServices::reap(bool wait) {
    std::erase_if(children_, [wait](pid_t child) {
        int status = 0;
        // With WNOHANG a child still running gives 0 and stays listed. An error means there is
        // nothing left to collect under that id, so it goes too.
        pid_t done = waitpid(child, &status, wait ? 0 : WNOHANG);
        return done == child || done < 0;
    });
}

bool DesktopServices::openUrl(const std::string& url) {
    reap(false);
    std::string program = program_;
    // argv takes pointers to writable characters, hence the copies.
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself instead of setting errno. Success only means
    // that the opener started, not that a page opened.
    int error = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
    if (error != 0) {
        Log::error("Engine::DesktopServices: cannot start " + program_ + ": " + std::strerror(error));
        return false;
    }
    children_.push_back(child);
    return true;
}

} // namespace Engine
