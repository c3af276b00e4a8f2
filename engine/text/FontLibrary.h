#pragma once

#include "engine/text/Font.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Engine {

enum class FontStyle : std::uint8_t { regular, bold };

// The two typefaces text is set in, regular and bold, loaded on first use: DejaVu Sans and DejaVu
// Sans Bold from the system font folder (Debian's fonts-dejavu-core) unless a face is given a
// file of its own. A face whose file does not load falls back to its DejaVu file, with an error
// in the log. One per host; main thread only.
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
    // A font file of its own for one face (an empty path: the DejaVu file again).
    void setFaceFile(FontStyle style, std::string path);
    const std::string& getFaceFile(FontStyle style) const { return style == FontStyle::bold ? boldPath_ : regularPath_; }

    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

private:
    std::unique_ptr<Font> loadOrFallback(const std::string& facePath, const char* file);

    void* library_ = nullptr;
    std::string directory_ = defaultDirectory;
    std::string regularPath_;
    std::string boldPath_;
    std::unique_ptr<Font> regular_;
    std::unique_ptr<Font> bold_;
};

} // namespace Engine
