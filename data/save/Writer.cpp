/*
 * Turns a map of parameters into the bytes of a save file and sends them to a path or a stream,
 * directly or as a task. The writes serialize the whole map first, so a refused key stops them
 * before any byte reaches the target. The asynchronous ones do so on the calling thread: the map
 * may change once they return, as only the finished bytes travel on.
 */
#include "data/save/Writer.h"

#include "common/extensions/StringExtensions.h"
#include "data/save/AtomicFile.h"
#include "engine/core/Worker.h"

#include <ostream>
#include <stdexcept>
#include <system_error>

namespace Korvalin::Lumetria::Game::Managers::Save {
namespace {

using Common::Extensions::StringExtensions;

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// Gives back a task that has already failed, so a caller of writeAsync meets a refused key where
// it meets a failed write.
Engine::Async<void> failedTask(std::exception_ptr error) {
    Engine::AsyncSource<void> failed;
    failed.setException(std::move(error));
    return failed.task();
}

} // namespace

std::string Writer::serialize(const Parameters& parameters) {
    std::size_t size = byteOrderMark.size();
    // Checks all keys before building anything, and adds up the size; the 2 is for the line feed
    // and the "=". The pair a=1 gives 3 + 1 + 1 + 2 = 7 bytes.
    for (const auto& [key, value] : parameters) {
        if (StringExtensions::holdsControlCharacter(key)) {
            throw std::invalid_argument("Managers::Save::Writer: a key holds a control character; nothing was saved");
        }
        size += key.size() + value.size() + 2;
    }
    std::string bytes;
    bytes.reserve(size);
    bytes += byteOrderMark;
    for (const auto& [key, value] : parameters) {
        // The line feed leads each pair, so the file's first line is empty and its last has no
        // break.
        bytes.push_back('\n');
        bytes += key;
        bytes.push_back('=');
        // A line break left in a value would make the reader see a new line there.
        bytes += StringExtensions::replaceControlCharacters(value);
    }
    return bytes;
}

std::string Writer::sanitizeValue(std::string_view value) { return StringExtensions::replaceControlCharacters(value); }

void Writer::write(const std::filesystem::path& path, const Parameters& parameters) {
    AtomicFile::write(path, serialize(parameters));
}

void Writer::write(std::ostream& stream, const Parameters& parameters) {
    const std::string bytes = serialize(parameters);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushed before the test, so that a failure to pass on buffered bytes is seen too.
    stream.flush();
    if (!stream) {
        throw std::filesystem::filesystem_error("Managers::Save::Writer: cannot write the stream",
                                                std::make_error_code(std::errc::io_error));
    }
}

Engine::Async<void> Writer::writeAsync(const std::filesystem::path& path, const Parameters& parameters) {
    std::string bytes;
    try {
        bytes = serialize(parameters);
    } catch (...) {
        return failedTask(std::current_exception());
    }
    return AtomicFile::writeAsync(path, std::move(bytes));
}

Engine::Async<void> Writer::writeAsync(std::unique_ptr<std::ostream> stream, const Parameters& parameters) {
    std::string bytes;
    try {
        bytes = serialize(parameters);
    } catch (...) {
        return failedTask(std::current_exception());
    }
    std::shared_ptr<std::ostream> owned(std::move(stream));
    return Engine::Worker::io().run([owned, bytes = std::move(bytes)]() mutable {
        owned->write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        owned->flush();
        // Read before the reset, after which owned is null.
        const bool isGood = static_cast<bool>(*owned);
        owned.reset();
        if (!isGood) {
            throw std::filesystem::filesystem_error("Managers::Save::Writer: cannot write the stream",
                                                    std::make_error_code(std::errc::io_error));
        }
    });
}

} // namespace Korvalin::Lumetria::Game::Managers::Save
