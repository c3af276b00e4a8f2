#pragma once

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <csignal>
#include <linux/capability.h>
#include <sys/prctl.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace TestSupport {

struct ChildResult {
    // -1 when the program did not exit by itself.
    int exitCode = -1;
    // Its peak resident memory; runChildWith only.
    long maxResidentKiB = 0;
    std::string out;
    std::string err;
};

using ChildEnvironment = std::map<std::string, std::optional<std::string>>;

// This process's environment changed as asked: a variable mapped to nullopt is removed.
inline std::vector<std::string> childVariables(const ChildEnvironment& environment) {
    std::vector<std::string> variables;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        if (!environment.count(entry.substr(0, entry.find('=')))) variables.push_back(entry);
    }
    for (const auto& [name, value] : environment) {
        if (value) variables.push_back(name + "=" + *value);
    }
    return variables;
}

// A null-terminated array over words, for exec.
inline std::vector<char*> pointersTo(std::vector<std::string>& words) {
    std::vector<char*> pointers;
    for (auto& w : words) pointers.push_back(w.data());
    pointers.push_back(nullptr);
    return pointers;
}

// Starts a program without waiting for it, with this process's environment changed as asked (a
// variable mapped to nullopt is removed) in the given folder; its output goes to the files out
// and err. Its pid, or -1 (with a failure) when it cannot start; the caller waits for it.
inline pid_t startChild(const std::string& program, const std::vector<std::string>& arguments,
                        const ChildEnvironment& environment, const std::filesystem::path& folder,
                        const std::filesystem::path& out, const std::filesystem::path& err) {
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = pointersTo(words);
    std::vector<std::string> variables = childVariables(environment);
    std::vector<char*> envp = pointersTo(variables);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = -1;
    const int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << program << ": " << std::strerror(spawned);
        return -1;
    }
    return child;
}

// Runs a program to its end with this process's environment changed as asked (a variable
// mapped to nullopt is removed) in the given folder, and returns what it wrote.
inline ChildResult runChild(const std::string& program, const std::vector<std::string>& arguments,
                            const ChildEnvironment& environment = {},
                            const std::filesystem::path& folder = std::filesystem::current_path()) {
    TempDir output;
    const std::filesystem::path outFile = output / "out";
    const std::filesystem::path errFile = output / "err";
    ChildResult result;
    const pid_t child = startChild(program, arguments, environment, folder, outFile, errFile);
    if (child < 0) return result;
    int status = 0;
    if (waitpid(child, &status, 0) == child && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    result.out = readBytes(outFile);
    result.err = readBytes(errFile);
    return result;
}

// What a child started by runChildWith gets besides its program: a file size limit (as ulimit -f
// sets it, SIGXFSZ ignored from before the exec), and, for what only an unprivileged player
// meets, the file rights held to: root loses the capabilities that pass over a file's mode, so a
// mode-000 file is refused to it as to its owner. Root stays root, so the child still reaches
// every folder of a tree that root made, wherever it lies.
struct ChildSetup {
    std::optional<rlim_t> fileSizeLimit;
    bool isHeldToFileRights = false;
};

// As runChild, set up as asked. Its output comes through pipes, which neither a file size limit
// nor another user's rights cover. Also tells the child's peak resident memory.
inline ChildResult runChildWith(const std::string& program, const std::vector<std::string>& arguments,
                                const ChildEnvironment& environment, const std::filesystem::path& folder,
                                const ChildSetup& setup) {
    ChildResult result;
    // Everything the child needs is made before the fork: after it, only exec-safe calls.
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv = pointersTo(words);
    std::vector<std::string> variables = childVariables(environment);
    std::vector<char*> envp = pointersTo(variables);
    const std::string where = folder.string();
    int out[2];
    int err[2];
    if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "no pipe: " << std::strerror(errno);
        return result;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        if (setup.fileSizeLimit) {
            // Ignored from before the exec: a sanitizer's runtime may write a file before the
            // game's main has ignored the signal itself.
            ::signal(SIGXFSZ, SIG_IGN);
            const rlimit limit{*setup.fileSizeLimit, *setup.fileSizeLimit};
            if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) ::_exit(127);
        }
        if (::dup2(out[1], 1) < 0 || ::dup2(err[1], 2) < 0 || ::chdir(where.c_str()) != 0) ::_exit(127);
        if (setup.isHeldToFileRights && ::geteuid() == 0) {
            // Dropped from the bounding set, they are not given back by the exec.
            for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH}) {
                if (::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0) {
                    static const char message[] = "runChildWith: root cannot give up its file rights capabilities\n";
                    (void)!::write(2, message, sizeof message - 1);
                    ::_exit(127);
                }
            }
        }
        ::execve(program.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    ::close(out[1]);
    ::close(err[1]);
    if (child < 0) {
        ::close(out[0]);
        ::close(err[0]);
        ADD_FAILURE() << "cannot start " << program << ": " << std::strerror(errno);
        return result;
    }
    // Both pipes are read as they fill, so a child that writes much to one never blocks.
    pollfd ends[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* texts[2] = {&result.out, &result.err};
    int openEnds = 2;
    while (openEnds > 0) {
        if (::poll(ends, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        for (int i = 0; i < 2; ++i) {
            if (ends[i].fd < 0 || ends[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t count = ::read(ends[i].fd, buffer, sizeof buffer);
            if (count > 0) {
                texts[i]->append(buffer, static_cast<std::size_t>(count));
                continue;
            }
            if (count < 0 && errno == EINTR) continue;
            ::close(ends[i].fd);
            ends[i].fd = -1;
            --openEnds;
        }
    }
    int status = 0;
    rusage usage {};
    if (::wait4(child, &status, 0, &usage) == child) {
        if (WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
        result.maxResidentKiB = usage.ru_maxrss;
    }
    return result;
}

} // namespace TestSupport
