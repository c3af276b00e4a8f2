/*
 * Checks that format, sample rate, channels and length are read from the bytes of WAV and Ogg
 * Vorbis files, and that unusable bytes raise a std::runtime_error naming the parser and the
 * fault. WAV input is built in memory and damaged from there; the good Ogg is a fixture file, and
 * the bad Ogg pages are put together by hand.
 */
#include "engine/audio/AudioFileInfo.h"
#include "support/CaseNames.h"
#include "support/WavBytes.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

using Engine::Audio::AudioFileInfo;

// A path that cannot be opened yields an empty string, so the relative fixture path needs the
// tests to run from the directory that holds tests/.
std::string readFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

TEST(AudioFileInfo, AWavLengthComesFromItsDataChunk) {
    auto info = AudioFileInfo::parse(TestSupport::wavBytes(22050, 2, 11025, 16, true));
    EXPECT_EQ(info.format, AudioFileInfo::Format::wav);
    EXPECT_EQ(info.sampleRate, 22050u);
    EXPECT_EQ(info.channels, 2);
    EXPECT_EQ(info.frames, 11025u);
    EXPECT_DOUBLE_EQ(info.getLength(), 0.5);
}

// The samples take two bytes each, so cutting 4000 bytes leaves 6000 of 8000 frames, or 0.75 s,
// although the header still promises a full second.
TEST(AudioFileInfo, AWavWhoseDataRunsShortEndsWithTheFile) {
    std::string bytes = TestSupport::wavBytes(8000, 1, 8000);
    bytes.resize(bytes.size() - 4000);
    EXPECT_DOUBLE_EQ(AudioFileInfo::parse(bytes).getLength(), 0.75);
}

TEST(AudioFileInfo, AnOggVorbisLengthComesFromItsLastGranule) {
    auto info = AudioFileInfo::parse(readFile("tests/fixtures/audio/Tone.ogg"));
    EXPECT_EQ(info.format, AudioFileInfo::Format::oggVorbis);
    EXPECT_EQ(info.sampleRate, 22050u);
    EXPECT_EQ(info.channels, 1);
    EXPECT_NEAR(info.getLength(), 0.75, 0.001);
}

// The bytes are a std::string because several rows contain zero bytes, which would end a C string
// early; literals with zeros need an explicit length for the same reason.
struct Fault {
    const char* name;
    std::string bytes;
    const char* said;
};

class AudioFileInfoFaults : public ::testing::TestWithParam<Fault> {};

TEST_P(AudioFileInfoFaults, NameTheParserAndTheFault) {
    try {
        AudioFileInfo::parse(GetParam().bytes);
        FAIL() << "accepted";
    } catch (const std::runtime_error& e) {
        std::string message = e.what();
        // rfind from position 0 can match only at the start, so the message must begin with the
        // parser's name.
        EXPECT_EQ(message.rfind("Engine::Audio::AudioFileInfo::parse(): ", 0), 0u) << message;
        EXPECT_NE(message.find(GetParam().said), std::string::npos) << message;
    }
}

// The new id is as long as the old one, so sizes and offsets stay true and only the search for the
// chunk fails. The id must be present, or replace would throw on npos.
std::string withoutChunk(const char* id) {
    std::string bytes = TestSupport::wavBytes(8000, 1, 10);
    bytes.replace(bytes.find(id), 4, "junk");
    return bytes;
}

// Builds an Ogg page with one segment: the 4-byte mark, 22 zeroed header bytes, a segment count of
// 1 and the segment's length, then the payload. That length is a single byte, and 255 would mean
// that the packet goes on, so head must be shorter than 255 bytes.
std::string oggWithHead(const std::string& head) {
    std::string page = "OggS";
    page.append(22, '\0');
    page.push_back(1);
    page.push_back(static_cast<char>(head.size()));
    return page + head;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, AudioFileInfoFaults,
    ::testing::Values(Fault{"Mp3", std::string("ID3\x03 mp3 data"), "neither WAV nor Ogg"},
                      Fault{"RiffOfAVideo", std::string("RIFF\x04\0\0\0AVI ", 12), "not WAVE"},
                      Fault{"WavWithoutFormat", withoutChunk("fmt "), "no \"fmt \" chunk"},
                      Fault{"WavWithoutData", withoutChunk("data"), "no \"data\" chunk"},
                      Fault{"OggPageCut", std::string("OggS\0\0", 6), "truncated Ogg page"},
                      Fault{"OggOfOpus", oggWithHead("OpusHead" + std::string(22, '\1')), "not Vorbis"}),
    TestSupport::CaseName());

} // namespace
