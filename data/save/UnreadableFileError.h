#pragma once

#include <filesystem>
#include <stdexcept>
#include <system_error>

namespace Korvalin::Lumetria::Game::Managers::Save {

// A file of the saved game (a save file, the journal, a tournament file) that is there but
// cannot be read: no right to it, a folder in its place, a read error. That is no damage:
// setting it aside or writing defaults over it would lose the progress it holds once the
// player mends it, so the start stops before it writes anything, saying what to do.
class UnreadableFileError : public std::runtime_error {
public:
    UnreadableFileError(std::filesystem::path path, std::error_code reason);

    const std::filesystem::path& getPath() const { return path_; }
    const std::error_code& getReason() const { return reason_; }

private:
    std::filesystem::path path_;
    std::error_code reason_;
};

} // namespace Korvalin::Lumetria::Game::Managers::Save
