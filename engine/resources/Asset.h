#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>

namespace Engine {

// What a resource file holds, decided by its extension.
enum class AssetKind : std::uint8_t { text, sprite, skeleton, audioClip };

// A loaded resource: its path in the resource database (without extension), the file it came
// from and the file's bytes. Assets are immutable and shared by whoever loaded them.
class Asset {
public:
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    AssetKind getKind() const { return kind_; }
    const std::string& getPath() const { return path_; }
    const std::filesystem::path& getFilePath() const { return filePath_; }
    const std::string& getBytes() const { return bytes_; }

protected:
    Asset(AssetKind kind, std::string path, std::filesystem::path filePath, std::string bytes)
        : kind_(kind), path_(std::move(path)), filePath_(std::move(filePath)), bytes_(std::move(bytes)) {}

private:
    AssetKind kind_;
    std::string path_;
    std::filesystem::path filePath_;
    std::string bytes_;
};

} // namespace Engine
