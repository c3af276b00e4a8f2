/*
 * Makes a sprite from PNG bytes after reading only the size in their header; the pixels stay
 * encoded.
 */
#include "engine/resources/Sprite.h"

#include "engine/resources/PngHeader.h"

#include <string>

namespace Engine {

Sprite::Sprite(std::string path, std::filesystem::path filePath, std::string bytes, std::int32_t width,
               std::int32_t height)
    : Asset(kind, std::move(path), std::move(filePath), std::move(bytes)), width_(width), height_(height) {}

std::shared_ptr<const Sprite> Sprite::decode(std::string path, std::filesystem::path filePath, std::string bytes,
                                             std::string& error) {
    // Has to run before the bytes are moved into the sprite below. The two error texts begin with
    // a verb, so they read on from a subject put in front of them.
    auto size = PngHeader::readSize(bytes);
    if (!size) {
        error = "is not a PNG picture";
        return nullptr;
    }
    // The header alone decides what the decoder allocates: a small file may claim gigabytes.
    if (!PngHeader::checkBounds(*size)) {
        error = "is " + std::to_string(size->width) + " x " + std::to_string(size->height) +
                " pixels, over the bound of " + std::to_string(PngHeader::maxSide) + " per side and " +
                std::to_string(PngHeader::maxPixels) + " pixels";
        return nullptr;
    }
    // The size passed on has been through checkBounds, so code using the sprite need not test it
    // against those bounds again.
    return std::make_shared<const Sprite>(std::move(path), std::move(filePath), std::move(bytes), size->width,
                                          size->height);
}

} // namespace Engine
