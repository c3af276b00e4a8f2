#pragma once

#include "engine/text/Font.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

enum class FontStyle : std::uint8_t { regular, bold };

// The game's two typefaces, DejaVu Sans and DejaVu Sans Bold, loaded on first use from the
// system font folder (Debian's fonts-dejavu-core). One per host; main thread only.
class FontLibrary {
public:
    static constexpr const char* defaultDirectory = "/usr/share/fonts/truetype/dejavu";
    static constexpr const char* regularFile = "DejaVuSans.ttf";
    static constexpr const char* boldFile = "DejaVuSans-Bold.ttf";

    // The current host's library.
    static FontLibrary& get();
    // Made by the host's services.
    FontLibrary();

    const Font& font(FontStyle style);
    // Another folder holding the same two files; fonts load again from there.
    void setDirectory(std::string directory);
    const std::string& getDirectory() const { return directory_; }

    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

private:
    std::unique_ptr<Font> loadOrFallback(const char* file);

    void* library_ = nullptr;
    std::string directory_ = defaultDirectory;
    std::unique_ptr<Font> regular_;
    std::unique_ptr<Font> bold_;
};

} // namespace Engine
