#pragma once

#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace TestSupport {

struct ChildResult {
    // -1 when the program did not exit by itself.
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs a program to its end with this process's environment changed as asked (a variable
// mapped to nullopt is removed) in the given folder, and returns what it wrote.
inline ChildResult runChild(const std::string& program, const std::vector<std::string>& arguments,
                            const std::map<std::string, std::optional<std::string>>& environment = {},
                            const std::filesystem::path& folder = std::filesystem::current_path()) {
    TempDir output;
    std::string outFile = (output / "out").string();
    std::string errFile = (output / "err").string();
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (auto& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);
    std::vector<std::string> variables;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        if (!environment.count(entry.substr(0, entry.find('=')))) variables.push_back(entry);
    }
    for (const auto& [name, value] : environment) {
        if (value) variables.push_back(name + "=" + *value);
    }
    std::vector<char*> envp;
    for (auto& v : variables) envp.push_back(v.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    pid_t child = 0;
    int spawned = posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ChildResult result;
    if (spawned != 0) {
        ADD_FAILURE() << "cannot start " << program << ": " << std::strerror(spawned);
        return result;
    }
    int status = 0;
    if (waitpid(child, &status, 0) == child && WIFEXITED(status)) result.exitCode = WEXITSTATUS(status);
    result.out = readBytes(outFile);
    result.err = readBytes(errFile);
    return result;
}

} // namespace TestSupport
