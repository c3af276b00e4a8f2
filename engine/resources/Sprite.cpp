#include "engine/resources/Sprite.h"

#include "engine/resources/PngHeader.h"

namespace Engine {

Sprite::Sprite(std::string path, std::filesystem::path filePath, std::string bytes, std::int32_t width,
               std::int32_t height)
    : Asset(kind, std::move(path), std::move(filePath), std::move(bytes)), width_(width), height_(height) {}

std::shared_ptr<const Sprite> Sprite::decode(std::string path, std::filesystem::path filePath, std::string bytes,
                                             std::string& error) {
    auto size = PngHeader::readSize(bytes);
    if (!size) {
        error = "is not a PNG picture";
        return nullptr;
    }
    return std::make_shared<const Sprite>(std::move(path), std::move(filePath), std::move(bytes), size->width,
                                          size->height);
}

} // namespace Engine
