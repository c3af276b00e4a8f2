/*
 * Builds the message for a saved file that cannot be read, from its path and the system's reason,
 * and keeps both for the catcher.
 */
#include "data/save/UnreadableFileError.h"

#include <string>
#include <utility>

namespace Korvalin::Lumetria::Game::Managers::Save {
namespace {

std::string describe(const std::filesystem::path& path, const std::error_code& reason) {
    return "the saved game's file " + path.string() + " cannot be read (" + reason.message() +
           "); nothing was changed: let the game read and write it again (as its owner: chmod u+rw '" + path.string() +
           "') or move it away, and start again";
}

} // namespace

// The message is made before path is moved, as the base class comes first.
UnreadableFileError::UnreadableFileError(std::filesystem::path path, std::error_code reason)
    : std::runtime_error(describe(path, reason)), path_(std::move(path)), reason_(reason) {}

} // namespace Korvalin::Lumetria::Game::Managers::Save
