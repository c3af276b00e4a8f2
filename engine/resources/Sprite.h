#pragma once

#include "engine/resources/Asset.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

// A ".png" resource: the picture's file bytes, which the window backend decodes, and its
// pixel size read from the header, which layout code uses for sizes and aspects.
class Sprite final : public Asset {
public:
    static constexpr AssetKind kind = AssetKind::sprite;
    static constexpr std::array<const char*, 1> extensions{".png"};

    Sprite(std::string path, std::filesystem::path filePath, std::string bytes, std::int32_t width, std::int32_t height);

    std::int32_t getWidth() const { return width_; }
    std::int32_t getHeight() const { return height_; }
    // Width over height.
    float getAspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }

    // None, with the reason in error, when the bytes are not a PNG picture.
    static std::shared_ptr<const Sprite> decode(std::string path, std::filesystem::path filePath, std::string bytes,
                                                std::string& error);

private:
    std::int32_t width_;
    std::int32_t height_;
};

} // namespace Engine
