#include "data/save/Writer.h"

#include "data/save/AtomicFile.h"
#include "engine/core/Worker.h"

#include <ostream>
#include <stdexcept>
#include <system_error>

namespace Korvalin::Lumetria::Game::Managers::Save {
namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

bool isControlByte(unsigned char c) { return c < 0x20 || c == 0x7F; }

// U+0080 to U+009F, the C1 controls, are C2 80 to C2 9F in UTF-8.
bool isC1Control(std::string_view text, std::size_t at) {
    return static_cast<unsigned char>(text[at]) == 0xC2 && at + 1 < text.size() &&
           static_cast<unsigned char>(text[at + 1]) >= 0x80 && static_cast<unsigned char>(text[at + 1]) <= 0x9F;
}

bool holdsControl(std::string_view text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (isControlByte(static_cast<unsigned char>(text[i])) || isC1Control(text, i)) return true;
    }
    return false;
}

void appendSanitized(std::string& out, std::string_view value) {
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (isControlByte(static_cast<unsigned char>(value[i]))) {
            out.push_back(' ');
        } else if (isC1Control(value, i)) {
            out.push_back(' ');
            ++i;
        } else {
            out.push_back(value[i]);
        }
    }
}

Engine::Async<void> failedTask(std::exception_ptr error) {
    Engine::AsyncSource<void> failed;
    failed.setException(std::move(error));
    return failed.task();
}

} // namespace

std::string Writer::serialize(const Parameters& parameters) {
    std::size_t size = byteOrderMark.size();
    for (const auto& [key, value] : parameters) {
        if (holdsControl(key)) {
            throw std::invalid_argument("Managers::Save::Writer: a key holds a control character; nothing was saved");
        }
        size += key.size() + value.size() + 2;
    }
    std::string bytes;
    bytes.reserve(size);
    bytes += byteOrderMark;
    for (const auto& [key, value] : parameters) {
        bytes.push_back('\n');
        bytes += key;
        bytes.push_back('=');
        appendSanitized(bytes, value);
    }
    return bytes;
}

void Writer::write(const std::filesystem::path& path, const Parameters& parameters) {
    AtomicFile::write(path, serialize(parameters));
}

void Writer::write(std::ostream& stream, const Parameters& parameters) {
    const std::string bytes = serialize(parameters);
    stream.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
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
        const bool isGood = static_cast<bool>(*owned);
        owned.reset();
        if (!isGood) {
            throw std::filesystem::filesystem_error("Managers::Save::Writer: cannot write the stream",
                                                    std::make_error_code(std::errc::io_error));
        }
    });
}

} // namespace Korvalin::Lumetria::Game::Managers::Save
