#pragma once

#include "engine/resources/Asset.h"

#include <array>
#include <memory>
#include <string>

namespace Engine {

// A ".json" resource: the description of a skeletal animation (the logo, chests, gifts), read
// by the animation runtime. Only well-formed JSON is accepted.
class SkeletonDescriptor final : public Asset {
public:
    static constexpr AssetKind kind = AssetKind::skeleton;
    static constexpr std::array<const char*, 1> extensions{".json"};

    SkeletonDescriptor(std::string path, std::filesystem::path filePath, std::string bytes);

    // The JSON text, without a byte-order mark.
    const std::string& getText() const { return text_; }

    static std::shared_ptr<const SkeletonDescriptor> decode(std::string path, std::filesystem::path filePath,
                                                            std::string bytes, std::string& error);

private:
    std::string text_;
};

} // namespace Engine
