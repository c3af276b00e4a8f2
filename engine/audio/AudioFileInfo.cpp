/*
 * Reads channel count, sample rate and length in frames from the bytes of a WAV or Ogg Vorbis file
 * without decoding any sound. The first four bytes choose the parser. The WAV path walks the
 * chunks and works the length out afterwards, while the Ogg path reads the first page's header and
 * then steps through the pages to the end. Faults are thrown as std::runtime_error.
 */
#include "engine/audio/AudioFileInfo.h"

#include <stdexcept>
#include <string>

namespace Engine::Audio {
namespace {

[[noreturn]] void fail(const std::string& fault) {
    throw std::runtime_error("Engine::Audio::AudioFileInfo::parse(): " + fault);
}

// Little-endian: bytes 0x44 0xAC give 0xAC44, 44100. The casts to unsigned char keep bytes from
// 0x80 up from being sign-extended. No bounds are checked here, so the caller must have made sure
// the bytes exist.
std::uint16_t u16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}

std::uint32_t u32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(u16(b, at)) | static_cast<std::uint32_t>(u16(b, at + 2)) << 16;
}

std::uint64_t u64(std::string_view b, std::size_t at) {
    return static_cast<std::uint64_t>(u32(b, at)) | static_cast<std::uint64_t>(u32(b, at + 4)) << 32;
}

AudioFileInfo parseWav(std::string_view b) {
    if (b.size() < 12 || b.substr(8, 4) != "WAVE") fail("RIFF file is not WAVE");
    AudioFileInfo info;
    info.format = AudioFileInfo::Format::wav;
    bool hasFormat = false;
    std::uint16_t encoding = 0;
    std::uint16_t blockAlign = 0;
    std::uint64_t dataBytes = 0;
    bool hasData = false;
    std::uint64_t factFrames = 0;
    bool hasFact = false;
    std::size_t at = 12;
    // Goes on only while a whole 8-byte chunk header is left; unknown chunks are stepped over by
    // their size.
    while (at + 8 <= b.size()) {
        std::string_view id = b.substr(at, 4);
        std::uint64_t size = u32(b, at + 4);
        std::size_t body = at + 8;
        std::uint64_t available = b.size() - body;
        if (id == "fmt ") {
            if (size < 16 || available < 16) fail("truncated \"fmt \" chunk");
            encoding = u16(b, body);
            info.channels = u16(b, body + 2);
            info.sampleRate = u32(b, body + 4);
            blockAlign = u16(b, body + 12);
            hasFormat = true;
        } else if (id == "fact" && size >= 4 && available >= 4) {
            factFrames = u32(b, body);
            hasFact = true;
        } else if (id == "data") {
            // Writers that stream leave the size open; the file's end is the data's end.
            dataBytes = size < available ? size : available;
            hasData = true;
        }
        // Ends the walk at a chunk that reaches or overruns the end, which also keeps the next
        // position inside the data.
        if (size >= available) break;
        // Chunks are padded to even length: a body at 20 with size 5 puts the next header at 26.
        at = body + static_cast<std::size_t>(size) + (size & 1u);
    }
    if (!hasFormat) fail("no \"fmt \" chunk");
    if (!hasData) fail("no \"data\" chunk");
    if (info.channels == 0 || info.sampleRate == 0) fail("zero channels or sample rate");
    constexpr std::uint16_t pcm = 1, floatingPoint = 3, extensible = 0xFFFE;
    // The stored frame count is used for encodings whose bytes do not map evenly to frames. PCM
    // and float ignore it and divide: 176400 bytes in blocks of 4 are 44100 frames. The extensible
    // encoding divides only when no count was found.
    if (hasFact && encoding != pcm && encoding != floatingPoint) info.frames = factFrames;
    else if (encoding == pcm || encoding == floatingPoint || encoding == extensible) {
        if (blockAlign == 0) fail("zero block size");
        info.frames = dataBytes / blockAlign;
    } else fail("encoding " + std::to_string(encoding) + " without a \"fact\" chunk");
    return info;
}

struct OggPage {
    std::size_t bodyStart = 0;
    std::size_t bodySize = 0;
    std::size_t end = 0;
    std::uint64_t granule = 0;
    std::uint32_t serial = 0;
};

bool readPage(std::string_view b, std::size_t at, OggPage& page) {
    if (at + 27 > b.size() || b.substr(at, 4) != "OggS") return false;
    std::size_t segments = static_cast<unsigned char>(b[at + 26]);
    if (at + 27 + segments > b.size()) return false;
    std::size_t bodySize = 0;
    // The body's size is the sum of the segment table's bytes, so entries of 255 and 45 mean 300
    // bytes.
    for (std::size_t i = 0; i < segments; ++i) bodySize += static_cast<unsigned char>(b[at + 27 + i]);
    page.bodyStart = at + 27 + segments;
    page.bodySize = bodySize;
    page.end = page.bodyStart + bodySize;
    page.granule = u64(b, at + 6);
    page.serial = u32(b, at + 14);
    // False when the body runs past the data, although the page's fields are already filled in;
    // they count only on true.
    return page.end <= b.size();
}

AudioFileInfo parseOgg(std::string_view b) {
    OggPage first;
    if (!readPage(b, 0, first)) fail("truncated Ogg page");
    // The first packet of a Vorbis stream is its identification header.
    std::string_view head = b.substr(first.bodyStart, first.bodySize);
    // The length test also covers the fixed offsets read from the header below.
    if (head.size() < 30 || head[0] != 1 || head.substr(1, 6) != "vorbis") fail("Ogg stream is not Vorbis");
    AudioFileInfo info;
    info.format = AudioFileInfo::Format::oggVorbis;
    info.channels = static_cast<unsigned char>(head[11]);
    info.sampleRate = u32(head, 12);
    if (info.channels == 0 || info.sampleRate == 0) fail("zero channels or sample rate");
    // The last page of the stream carries the total sample count as its granule position.
    constexpr std::uint64_t noGranule = ~std::uint64_t{0};
    std::uint64_t last = 0;
    std::size_t at = first.end;
    OggPage page;
    while (at < b.size()) {
        if (!readPage(b, at, page)) fail("truncated Ogg page");
        // Pages of other streams in the file are skipped, as are those marked as having no
        // position. If no later page qualifies, the length stays 0.
        if (page.serial == first.serial && page.granule != noGranule) last = page.granule;
        at = page.end;
    }
    info.frames = last;
    return info;
}

} // namespace

AudioFileInfo AudioFileInfo::parse(std::string_view bytes) {
    if (bytes.size() >= 4 && bytes.substr(0, 4) == "RIFF") return parseWav(bytes);
    if (bytes.size() >= 4 && bytes.substr(0, 4) == "OggS") return parseOgg(bytes);
    fail("neither WAV nor Ogg data");
}

} // namespace Engine::Audio
