/*
 * Reads a picture's size from fixed offsets in the PNG header; readSize accepts sizes beyond the
 * game's own limits, which checkBounds tests separately.
 */
#include "engine/resources/PngHeader.h"

namespace Engine {
namespace {

// The caller ensures four bytes exist from at. The unsigned cast stops bytes from 0x80 up
// sign-extending over earlier ones; 00 00 01 02 gives 258.
std::uint32_t readBigEndian(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

} // namespace

std::optional<PngHeader::Size> PngHeader::readSize(std::string_view bytes) {
    static constexpr std::string_view signature("\x89PNG\r\n\x1A\n", 8);
    // Signature, then the first chunk, which must be IHDR of 13 bytes: length, type, width, height.
    if (bytes.size() < 24 || bytes.substr(0, 8) != signature) return std::nullopt;
    if (readBigEndian(bytes, 8) != 13 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
    std::uint32_t width = readBigEndian(bytes, 16);
    std::uint32_t height = readBigEndian(bytes, 20);
    // The format caps both at 2^31 - 1.
    if (width == 0 || height == 0 || width > 0x7FFFFFFFu || height > 0x7FFFFFFFu) return std::nullopt;
    return Size{static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)};
}

// 8192 by 4096 equals maxPixels and passes; 8192 by 8192 fails on area alone.
bool PngHeader::checkBounds(Size size) {
    return size.width <= maxSide && size.height <= maxSide &&
           static_cast<std::int64_t>(size.width) * static_cast<std::int64_t>(size.height) <= maxPixels;
}

} // namespace Engine
