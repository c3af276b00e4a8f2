/*
 * Turns the bytes of a key=value save file into an ordered map, either strictly, throwing at the
 * first bad line, or leniently, keeping what can be kept and listing the rest. Both ways hand a
 * callback to one line splitter, so they agree on where a line, a key and a value begin and end,
 * and differ only in what they do with the pair. The reads from a path or a stream fetch all the
 * bytes first and then parse strictly. The asynchronous ones run those same reads as a job on the
 * io worker.
 */
#include "data/save/Reader.h"

#include "common/extensions/StringExtensions.h"
#include "data/Constants.h"
#include "data/save/AtomicFile.h"
#include "engine/core/Worker.h"

#include "engine/text/Unicode.h"
#include "engine/text/Utf8.h"

#include <cstdint>
#include <istream>
#include <iterator>
#include <system_error>

namespace Korvalin::Lumetria::Game::Managers::Save {
namespace {

// The text is valid UTF-8 here; white space is what Unicode calls so (the space, line and
// paragraph separators and the controls U+0009 to U+000D and U+0085).
std::string_view trimWhiteSpace(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        Engine::Utf8::Step step = Engine::Utf8::next(text, begin);
        if (!Engine::Unicode::isWhiteSpace(step.codePoint)) break;
        begin += step.length;
    }
    std::size_t end = text.size();
    while (end > begin) {
        // Steps back over continuation bytes (10xxxxxx) to the first byte of the last character.
        // For U+3000, stored as E3 80 80, start moves from the last 80 to E3, and the whole
        // character is cut at once.
        std::size_t start = end - 1;
        while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        if (!Engine::Unicode::isWhiteSpace(Engine::Utf8::next(text, start).codePoint)) break;
        end = start;
    }
    return text.substr(begin, end - begin);
}

// Tested on the trimmed key, so a control character that counts as white space and stands at
// either end is already gone and refuses nothing.
bool isRefused(std::string_view key) { return Common::Extensions::StringExtensions::holdsControlCharacter(key); }

// The two views point into the decoded text that parseLines owns and die with it, so a callback
// copies whatever it keeps.
struct Line {
    std::size_t number;
    std::string_view key;
    std::string_view value;
    // True when a "=" follows the key: "a=" has one and an empty value, "a" has none, and neither
    // has "=a", as leading "=" do not count.
    bool hasSeparator;
};

template <typename OnLine>
void parseLines(std::string_view bytes, OnLine&& onLine) {
    const std::string text = Reader::decodeLenient(bytes);
    const std::string_view all = text;
    // The searches below mix "any of these characters" with "this whole string"; they agree only
    // while the separator is a single character.
    const std::string_view separator = Reader::nameAndValueSeparators[0];
    std::size_t position = 0;
    std::size_t number = 0;
    while (position < all.size()) {
        std::size_t lineEnd = all.find_first_of("\r\n", position);
        if (lineEnd == std::string_view::npos) lineEnd = all.size();
        std::string_view line = all.substr(position, lineEnd - position);
        // Counted before empty lines are dropped, so the numbers match the lines of the file.
        ++number;
        // Skip the break: CR LF counts as one.
        position = lineEnd;
        // A lone CR at the very end compares unequal to CR LF and moves on by one, so position
        // never passes the end of the text.
        if (position < all.size()) position += all.compare(position, 2, "\r\n") == 0 ? 2u : 1u;
        if (line.empty()) continue;

        std::size_t keyStart = line.find_first_not_of(separator);
        if (keyStart == std::string_view::npos) continue;
        // In "==a==b=c" the key starts at 2 and ends at 3, and the value starts at 5 and is "b=c":
        // only the first run of "=" after the key divides, later ones belong to the value.
        std::size_t keyEnd = line.find(separator, keyStart);
        std::string_view key = line.substr(keyStart, keyEnd == std::string_view::npos ? line.size() - keyStart : keyEnd - keyStart);
        std::string_view value;
        if (keyEnd != std::string_view::npos) {
            std::size_t valueStart = line.find_first_not_of(separator, keyEnd);
            if (valueStart != std::string_view::npos) value = line.substr(valueStart);
        }
        onLine(Line{number, trimWhiteSpace(key), trimWhiteSpace(value), keyEnd != std::string_view::npos});
    }
}

std::string readStream(std::istream& stream, std::string_view source) {
    std::string bytes{std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
    if (stream.bad()) {
        throw std::filesystem::filesystem_error("Managers::Save::Reader: cannot read " + std::string(source),
                                                std::make_error_code(std::errc::io_error));
    }
    return bytes;
}

} // namespace

// The message copies key and source before they are moved, because the base class is initialised
// ahead of the members.
Reader::DuplicateKeyError::DuplicateKeyError(std::string key, std::string source)
    : std::runtime_error("Managers::Save::Reader: the key \"" + key + "\" stands more than once in " + source),
      key_(std::move(key)), source_(std::move(source)) {}

Reader::RefusedLineError::RefusedLineError(std::size_t lineNumber, std::string source)
    : std::runtime_error("Managers::Save::Reader: line " + std::to_string(lineNumber) + " of " + source +
                         " has a key with a control character"),
      lineNumber_(lineNumber), source_(std::move(source)) {}

std::string Reader::decodeLenient(std::string_view bytes) {
    // A mark left in place would be an ordinary U+FEFF, which is not white space, and would stick
    // to the first line.
    return Engine::Utf8::sanitize(Engine::Utf8::skipByteOrderMark(bytes));
}

Parameters Reader::parse(std::string_view bytes, std::string_view source) {
    Parameters parameters;
    parseLines(bytes, [&](const Line& line) {
        if (isRefused(line.key)) throw RefusedLineError(line.number, std::string(source));
        // emplace leaves an existing pair alone and reports false, which is how a repetition is
        // noticed. The throw passes out through parseLines, and the half-filled map is dropped.
        if (!parameters.emplace(std::string(line.key), std::string(line.value)).second) {
            throw DuplicateKeyError(std::string(line.key), std::string(source));
        }
    });
    return parameters;
}

Reader::Salvaged Reader::parseKeepingFirst(std::string_view bytes) {
    Salvaged salvaged;
    parseLines(bytes, [&](const Line& line) {
        // Comes ahead of the test for a cut line, so a line that is both is listed once, as
        // refused.
        if (isRefused(line.key)) {
            salvaged.refusedLines.push_back(line.number);
            return;
        }
        // A line of blanks has no key to lose; it reads as parse reads it.
        if (!line.hasSeparator && !line.key.empty()) {
            salvaged.cutLines.push_back(line.number);
            return;
        }
        if (salvaged.parameters.emplace(std::string(line.key), std::string(line.value)).second) return;
        // Keeps each repeated key once: a=1, a=2, a=3 gives the pair a=1 and a single entry "a".
        for (const std::string& known : salvaged.repeatedKeys) {
            if (known == line.key) return;
        }
        salvaged.repeatedKeys.emplace_back(line.key);
    });
    return salvaged;
}

Parameters Reader::read(const std::filesystem::path& path) {
    auto bytes = AtomicFile::read(path, Constants::maxSaveFileSize);
    if (!bytes) {
        throw std::filesystem::filesystem_error("Managers::Save::Reader: no such file", path,
                                                std::make_error_code(std::errc::no_such_file_or_directory));
    }
    // Errors name the file without its folders.
    return parse(*bytes, path.filename().string());
}

Parameters Reader::read(std::istream& stream, std::string_view source) { return parse(readStream(stream, source), source); }

Engine::Async<Parameters> Reader::readAsync(const std::filesystem::path& path) {
    // The path is captured by value, since the caller's may be gone when the job runs.
    return Engine::Worker::io().run([path] { return read(path); });
}

Engine::Async<Parameters> Reader::readAsync(std::unique_ptr<std::istream> stream, std::string source) {
    // Shared so that the job stays copyable; the worker holds the only reference.
    std::shared_ptr<std::istream> owned(std::move(stream));
    return Engine::Worker::io().run([owned, source = std::move(source)]() mutable {
        Parameters parameters = read(*owned, source);
        owned.reset();
        return parameters;
    });
}

} // namespace Korvalin::Lumetria::Game::Managers::Save
