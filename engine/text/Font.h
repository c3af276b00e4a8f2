#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace Engine {

// One typeface's metrics in font design units, read with FreeType without hinting so that
// layout is the same at every size and on every machine. A font that failed to load answers
// with fixed fallback metrics so text still lays out.
class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    // Null (with a logged error) when the file cannot be read as a font.
    static std::unique_ptr<Font> load(void* freeTypeLibrary, const std::string& path);
    static std::unique_ptr<Font> fallback();

    const std::string& getPath() const { return path_; }
    bool isFallback() const { return face_ == nullptr; }
    int getUnitsPerEm() const { return unitsPerEm_; }
    int getAscender() const { return ascender_; }
    // Negative, below the baseline.
    int getDescender() const { return descender_; }
    // Baseline to baseline.
    int getLineHeight() const { return lineHeight_; }
    // Horizontal advance of a code point (the missing-glyph box for ones the font lacks).
    int getAdvance(char32_t codepoint) const;

    // What a glyph's outline covers, from its pen position on the baseline (y up), in design
    // units; empty for a blank one (a space).
    struct InkBox {
        int xMin = 0;
        int yMin = 0;
        int xMax = 0;
        int yMax = 0;
        bool isEmpty() const { return xMax <= xMin || yMax <= yMin; }
    };
    InkBox getInkBox(char32_t codepoint) const;

private:
    Font() = default;

    static constexpr char32_t tableSize = 0x800;
    void* face_ = nullptr;
    std::string path_;
    int unitsPerEm_ = 1000;
    int ascender_ = 800;
    int descender_ = -200;
    int lineHeight_ = 1000;
    mutable std::vector<std::int32_t> table_;
    mutable std::unordered_map<char32_t, int> others_;
};

} // namespace Engine
