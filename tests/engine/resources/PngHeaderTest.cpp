/*
 * Checks that the image size is read from the leading bytes of a PNG alone, and that malformed or
 * truncated input gives no size. Two helpers assemble the header, and the cases alter or cut it.
 */
#include "engine/resources/PngHeader.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Most significant byte first, so 1080 (0x438) becomes 00 00 04 38.
std::string be32(std::uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

std::string header(std::uint32_t width, std::uint32_t height, std::string type = "IHDR", std::uint32_t length = 13) {
    // The height ends at byte 8 + 4 + 4 + 4 + 4 = 24, so a cut to 24 bytes still holds the size
    // and one to 23 does not. The explicit length keeps the zero bytes of the tail.
    return std::string("\x89PNG\r\n\x1A\n", 8) + be32(length) + type + be32(width) + be32(height) +
           std::string("\x08\x06\x00\x00\x00", 5);
}

} // namespace

TEST(PngHeader, SizeComesFromTheHeaderAlone) {
    struct Case {
        const char* name;
        std::string bytes;
        std::optional<std::pair<int, int>> size;
    };
    const Case cases[] = {
        {"plain", header(1080, 1920), std::pair(1080, 1920)},
        {"header only, no pixels", header(3, 2).substr(0, 24), std::pair(3, 2)},
        {"largest allowed", header(0x7FFFFFFF, 1), std::pair(0x7FFFFFFF, 1)},
        {"too short", header(3, 2).substr(0, 23), std::nullopt},
        {"bad signature", "\x89PNX" + header(3, 2).substr(4), std::nullopt},
        {"first chunk not IHDR", header(3, 2, "IDAT"), std::nullopt},
        {"IHDR of wrong length", header(3, 2, "IHDR", 12), std::nullopt},
        {"zero width", header(0, 2), std::nullopt},
        {"width past 2^31 - 1", header(0x80000000u, 2), std::nullopt},
        {"empty", "", std::nullopt},
    };
    for (const auto& c : cases) {
        auto size = Engine::PngHeader::readSize(c.bytes);
        // Stops on a mismatch, so the expected size is never read when it is absent.
        ASSERT_EQ(size.has_value(), c.size.has_value()) << c.name;
        if (size) {
            EXPECT_EQ(size->width, c.size->first) << c.name;
            EXPECT_EQ(size->height, c.size->second) << c.name;
        }
    }
}
