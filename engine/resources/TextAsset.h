#pragma once

#include "engine/resources/Asset.h"

#include <array>
#include <memory>
#include <string>

namespace Engine {

// A ".txt" resource: the content formats of the game (levels, dictionaries, text tables).
// getBytes() is the file as stored; getText() is it decoded: byte-order mark dropped and
// ill-formed UTF-8 replaced by U+FFFD.
class TextAsset final : public Asset {
public:
    static constexpr AssetKind kind = AssetKind::text;
    static constexpr std::array<const char*, 1> extensions{".txt"};

    TextAsset(std::string path, std::filesystem::path filePath, std::string bytes);

    const std::string& getText() const { return text_; }

    // Every byte sequence is a text; nothing to refuse.
    static std::shared_ptr<const TextAsset> decode(std::string path, std::filesystem::path filePath, std::string bytes,
                                                   std::string& error);

private:
    std::string text_;
};

} // namespace Engine
