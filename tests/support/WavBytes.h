#pragma once

#include <cstdint>
#include <string>

namespace TestSupport {

// A silent PCM WAV file in memory: frames sample frames of channels x bits at rate, with an
// optional extra chunk before the data (players must skip chunks they do not know).
inline std::string wavBytes(std::uint32_t rate, std::uint16_t channels, std::uint32_t frames,
                            std::uint16_t bits = 16, bool withListChunk = false) {
    auto u16 = [](std::string& s, std::uint16_t v) {
        s.push_back(static_cast<char>(v & 0xFF));
        s.push_back(static_cast<char>(v >> 8));
    };
    auto u32 = [&](std::string& s, std::uint32_t v) {
        u16(s, static_cast<std::uint16_t>(v & 0xFFFF));
        u16(s, static_cast<std::uint16_t>(v >> 16));
    };
    std::uint16_t blockAlign = static_cast<std::uint16_t>(channels * bits / 8);
    std::uint32_t dataBytes = frames * blockAlign;
    std::string body = "WAVE";
    body += "fmt ";
    u32(body, 16);
    u16(body, 1);
    u16(body, channels);
    u32(body, rate);
    u32(body, rate * blockAlign);
    u16(body, blockAlign);
    u16(body, bits);
    if (withListChunk) {
        body += "LIST";
        u32(body, 3);
        body += "abc";
        body.push_back('\0');  // pad byte of an odd-sized chunk
    }
    body += "data";
    u32(body, dataBytes);
    body.append(dataBytes, '\0');
    std::string file = "RIFF";
    u32(file, static_cast<std::uint32_t>(body.size()));
    return file + body;
}

} // namespace TestSupport
