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
// white space. A line made only of "=" holds no key and is skipped. A key that holds a control
// character is refused (garbage or NUL bytes; the writer could not write it back).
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

    // A line whose key holds a control character fails the whole read. The key is not told:
    // it is garbage, and a log must not carry it.
    class RefusedLineError : public std::runtime_error {
    public:
        RefusedLineError(std::size_t lineNumber, std::string source);
        std::size_t getLineNumber() const { return lineNumber_; }
        const std::string& getSource() const { return source_; }

    private:
        std::size_t lineNumber_;
        std::string source_;
    };

    // What a damaged file still holds: the first value of each key, and the keys that stood
    // more than once, in the order of their first repetition. Lines are numbered from 1 as an
    // editor shows them (the writer's first line is the empty one after the byte-order mark).
    struct Salvaged {
        Parameters parameters;
        std::vector<std::string> repeatedKeys;
        // Refused lines give no pair.
        std::vector<std::size_t> refusedLines;
        // Lines with a key and no "=": the writer never makes one, a file cut short ends in
        // one. They give no pair here.
        std::vector<std::size_t> cutLines;

        bool isWhole() const { return repeatedKeys.empty() && refusedLines.empty() && cutLines.empty(); }
    };

    // `source` names the file in the error: DuplicateKeyError or RefusedLineError.
    static Parameters parse(std::string_view bytes, std::string_view source);
    static Salvaged parseKeepingFirst(std::string_view bytes);

    // A missing or unreadable file throws std::filesystem::filesystem_error, one larger than
    // Constants::maxSaveFileSize AtomicFile::TooLargeError; a damaged one fails as parse does.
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
