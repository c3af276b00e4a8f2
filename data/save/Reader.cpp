#include "data/save/Reader.h"

#include "data/save/AtomicFile.h"
#include "engine/core/Worker.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <cstdint>
#include <istream>
#include <iterator>
#include <system_error>

namespace Korvalin::Lumetria::Game::Managers::Save {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
constexpr std::string_view replacementCharacter = "\xEF\xBF\xBD";

// The code point that starts at `at` of valid UTF-8 text.
UChar32 codePointAt(std::string_view text, std::size_t at, std::size_t& next) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
    std::int64_t position = static_cast<std::int64_t>(at);
    UChar32 c = 0;
    U8_NEXT(bytes, position, static_cast<std::int64_t>(text.size()), c);
    next = static_cast<std::size_t>(position);
    return c;
}

// The text is valid UTF-8 here; white space is Unicode's White_Space.
std::string_view trimWhiteSpace(std::string_view text) {
    std::size_t begin = 0;
    while (begin < text.size()) {
        std::size_t next = 0;
        if (!u_isUWhiteSpace(codePointAt(text, begin, next))) break;
        begin = next;
    }
    std::size_t end = text.size();
    while (end > begin) {
        std::size_t start = end - 1;
        while (start > begin && (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) --start;
        std::size_t next = 0;
        if (!u_isUWhiteSpace(codePointAt(text, start, next))) break;
        end = start;
    }
    return text.substr(begin, end - begin);
}

template <typename OnPair>
void parseLines(std::string_view bytes, OnPair&& onPair) {
    const std::string text = Reader::decodeLenient(bytes);
    const std::string_view all = text;
    const std::string_view separator = Reader::nameAndValueSeparators[0];
    std::size_t position = 0;
    while (position < all.size()) {
        std::size_t lineEnd = all.find_first_of("\r\n", position);
        if (lineEnd == std::string_view::npos) lineEnd = all.size();
        std::string_view line = all.substr(position, lineEnd - position);
        // Skip the break: CR LF counts as one.
        position = lineEnd;
        if (position < all.size()) position += all.compare(position, 2, "\r\n") == 0 ? 2 : 1;
        if (line.empty()) continue;

        std::size_t keyStart = line.find_first_not_of(separator);
        if (keyStart == std::string_view::npos) continue;
        std::size_t keyEnd = line.find(separator, keyStart);
        std::string_view key = line.substr(keyStart, keyEnd == std::string_view::npos ? line.size() - keyStart : keyEnd - keyStart);
        std::string_view value;
        if (keyEnd != std::string_view::npos) {
            std::size_t valueStart = line.find_first_not_of(separator, keyEnd);
            if (valueStart != std::string_view::npos) value = line.substr(valueStart);
        }
        onPair(trimWhiteSpace(key), trimWhiteSpace(value));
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

Reader::DuplicateKeyError::DuplicateKeyError(std::string key, std::string source)
    : std::runtime_error("Managers::Save::Reader: the key \"" + key + "\" stands more than once in " + source),
      key_(std::move(key)), source_(std::move(source)) {}

std::string Reader::decodeLenient(std::string_view bytes) {
    if (bytes.substr(0, byteOrderMark.size()) == byteOrderMark) bytes.remove_prefix(byteOrderMark.size());
    const auto* data = reinterpret_cast<const std::uint8_t*>(bytes.data());
    const std::int64_t length = static_cast<std::int64_t>(bytes.size());
    std::string text;
    text.reserve(bytes.size());
    std::int64_t position = 0;
    while (position < length) {
        // ASCII runs are the common case.
        if (data[position] < 0x80) {
            text.push_back(static_cast<char>(data[position++]));
            continue;
        }
        std::int64_t start = position;
        UChar32 c = 0;
        U8_NEXT(data, position, length, c);
        if (c < 0) text += replacementCharacter;
        else text.append(bytes.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(position - start)));
    }
    return text;
}

Parameters Reader::parse(std::string_view bytes, std::string_view source) {
    Parameters parameters;
    parseLines(bytes, [&](std::string_view key, std::string_view value) {
        if (!parameters.emplace(std::string(key), std::string(value)).second) {
            throw DuplicateKeyError(std::string(key), std::string(source));
        }
    });
    return parameters;
}

Reader::Salvaged Reader::parseKeepingFirst(std::string_view bytes) {
    Salvaged salvaged;
    parseLines(bytes, [&](std::string_view key, std::string_view value) {
        if (salvaged.parameters.emplace(std::string(key), std::string(value)).second) return;
        for (const std::string& known : salvaged.repeatedKeys) {
            if (known == key) return;
        }
        salvaged.repeatedKeys.emplace_back(key);
    });
    return salvaged;
}

Parameters Reader::read(const std::filesystem::path& path) {
    auto bytes = AtomicFile::read(path);
    if (!bytes) {
        throw std::filesystem::filesystem_error("Managers::Save::Reader: no such file", path,
                                                std::make_error_code(std::errc::no_such_file_or_directory));
    }
    return parse(*bytes, path.filename().string());
}

Parameters Reader::read(std::istream& stream, std::string_view source) { return parse(readStream(stream, source), source); }

Engine::Async<Parameters> Reader::readAsync(const std::filesystem::path& path) {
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
