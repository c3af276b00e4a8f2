#pragma once

#include "data/save/Parameters.h"
#include "engine/core/Async.h"

#include <array>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalin::Lumetria::Game::Managers::Save {

// Reads the key=value save files. The text is UTF-8 (a leading byte-order mark is skipped;
// ill-formed bytes become U+FFFD, which is no failure), cut into lines at CR LF, CR or LF;
// empty lines are dropped. A line gives one pair: leading "=" are skipped, the key runs to the
// next "=", the run of "=" after it is skipped, the rest is the value; both are trimmed of
// white space. A line made only of "=" holds no key and is skipped.
class Reader {
public:
    // Tried in this order at each position, so CR LF is one break.
    static constexpr std::array<std::string_view, 3> lineSeparators{"\r\n", "\r", "\n"};
    static constexpr std::array<std::string_view, 1> nameAndValueSeparators{"="};

    // A key that stands twice in one file fails the whole read.
    class DuplicateKeyError : public std::runtime_error {
    public:
        DuplicateKeyError(std::string key, std::string source);
        const std::string& getKey() const { return key_; }
        const std::string& getSource() const { return source_; }

    private:
        std::string key_;
        std::string source_;
    };

    // What a damaged file still holds: the first value of each key, and the keys that stood
    // more than once, in the order of their first repetition.
    struct Salvaged {
        Parameters parameters;
        std::vector<std::string> repeatedKeys;
    };

    // `source` names the file in the error.
    static Parameters parse(std::string_view bytes, std::string_view source);
    static Salvaged parseKeepingFirst(std::string_view bytes);

    // A missing or unreadable file throws std::filesystem::filesystem_error.
    static Parameters read(const std::filesystem::path& path);
    // Reads the stream to its end.
    static Parameters read(std::istream& stream, std::string_view source);
    // Read and parsed on the file worker; completes on the main thread.
    static Engine::Async<Parameters> readAsync(const std::filesystem::path& path);
    // Takes the stream and closes it (destroys it) when done.
    static Engine::Async<Parameters> readAsync(std::unique_ptr<std::istream> stream, std::string source);

    // The bytes as valid UTF-8 without a leading byte-order mark.
    static std::string decodeLenient(std::string_view bytes);
};

} // namespace Korvalin::Lumetria::Game::Managers::Save
