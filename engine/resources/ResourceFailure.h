#pragma once

#include <cstdint>
#include <string>

namespace Engine {

// Why the resource database gave no asset for a path, with a message that names the path and
// the reason, for a caller to log in its own terms.
struct ResourceFailure {
    enum class Reason : std::uint8_t {
        // No file of the kind asked for (one of another kind may exist).
        missing,
        // The path names a folder.
        folder,
        // The file is larger than ResourceDatabase::maxFileBytes.
        tooLarge,
        unreadable,
        // The bytes are not of the kind asked for, or are out of its bounds.
        faulty,
        // The path could leave the resources folder.
        refused,
    };

    Reason reason = Reason::missing;
    std::string path;
    std::string message;

    // A missing resource and a folder are left to the caller, which may have a fallback; the
    // database has logged every other failure itself.
    bool isLogged() const { return reason != Reason::missing && reason != Reason::folder; }
    // For a caller without a fallback: logs the message as an error, unless already logged.
    void report() const;
};

} // namespace Engine
