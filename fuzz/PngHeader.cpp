// Feeds arbitrary bytes to the PNG header reader and the sprite decoder: no read out of
// bounds, a size only for a PNG signature and IHDR chunk, and no sprite over the bounds the
// window's decoder is given.
#include "engine/resources/PngHeader.h"
#include "engine/resources/Sprite.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

using Engine::PngHeader;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    auto header = PngHeader::readSize(bytes);
    if (header) {
        if (size < 24 || bytes.substr(12, 4) != "IHDR" || header->width <= 0 || header->height <= 0) std::abort();
    }
    std::string error;
    auto sprite = Engine::Sprite::decode("Fuzz", "Fuzz.png", std::string(bytes), error);
    if (sprite) {
        if (!header || !error.empty() || !PngHeader::checkBounds({sprite->getWidth(), sprite->getHeight()})) std::abort();
        if (sprite->getWidth() != header->width || sprite->getHeight() != header->height) std::abort();
    } else if (error.empty()) {
        std::abort();
    }
    return 0;
}
