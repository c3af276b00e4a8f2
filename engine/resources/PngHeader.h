#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

// The size of a PNG picture from its first 24 bytes (signature and IHDR chunk), so headless
// code knows sprite sizes without decoding pixels.
class PngHeader {
public:
    struct Size {
        std::int32_t width = 0;
        std::int32_t height = 0;
    };

    // The largest picture the game decodes.
    static constexpr std::int32_t maxSide = 8192;
    static constexpr std::int64_t maxPixels = 32 * 1024 * 1024;

    // None when the bytes do not start like a PNG file or the size is 0 or too large.
    static std::optional<Size> readSize(std::string_view bytes);
    // True when neither side is over maxSide and the area is not over maxPixels.
    static bool checkBounds(Size size);
};

} // namespace Engine
