/*
 * Reads a scalable face through FreeType and answers with its metrics in unscaled design units. A
 * font made by load() owns its face until destruction; one made by fallback() has none and answers
 * from constants and the default members. Advances are remembered on first request, in a flat
 * table for low code points and a map for the rest. The const lookups write to those caches and to
 * the face's glyph slot without a lock, so one font must not be used from two threads at once.
 */
#include "engine/text/Font.h"

#include "engine/core/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

namespace Engine {
namespace {

// Marks a table slot not looked up yet. Zero could not serve, since combining marks may truly have
// a zero advance.
constexpr std::int32_t unknown = -1;
// In thousandths of an em. A font without a face keeps unitsPerEm_ at 1000, so there it is
// returned unscaled.
constexpr int fallbackAdvance = 600;

} // namespace

Font::~Font() {
    if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
}

std::unique_ptr<Font> Font::fallback() {
    std::unique_ptr<Font> font(new Font());
    font->path_ = "(fallback)";
    return font;
}

std::unique_ptr<Font> Font::load(void* freeTypeLibrary, const std::string& path) {
    if (!freeTypeLibrary) return nullptr;
    FT_Face face = nullptr;
    FT_Error error = FT_New_Face(static_cast<FT_Library>(freeTypeLibrary), path.c_str(), 0, &face);
    if (error != 0 || !face) {
        Log::error("Engine.Font: cannot load \"" + path + "\" (FreeType error " + std::to_string(error) + ")");
        return nullptr;
    }
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
        Log::error("Engine.Font: \"" + path + "\" is not a scalable font");
        // No Font owns the face yet, so it is released by hand on this path.
        FT_Done_Face(face);
        return nullptr;
    }
    std::unique_ptr<Font> font(new Font());
    font->face_ = face;
    font->path_ = path;
    font->unitsPerEm_ = face->units_per_EM;
    font->ascender_ = face->ascender;
    font->descender_ = face->descender;
    // The descender is negative, so subtracting it adds: 1900 and -500 give a line of 2400.
    font->lineHeight_ = face->height > 0 ? face->height : face->ascender - face->descender;
    font->table_.assign(tableSize, unknown);
    return font;
}

int Font::getAdvance(char32_t codepoint) const {
    if (!face_) return fallbackAdvance;
    if (codepoint < tableSize && table_[codepoint] != unknown) return table_[codepoint];
    if (codepoint >= tableSize) {
        auto it = others_.find(codepoint);
        if (it != others_.end()) return it->second;
    }
    auto face = static_cast<FT_Face>(face_);
    FT_UInt index = FT_Get_Char_Index(face, codepoint);
    FT_Fixed advance = 0;
    // Used when FreeType gives no advance, and cached like a real one: with 2048 units per em it
    // is 600 * 2048 / 1000 = 1228.
    int value = fallbackAdvance * unitsPerEm_ / 1000;
    if (FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance) == 0) value = static_cast<int>(advance);
    if (codepoint < tableSize) {
        table_[codepoint] = value;
    } else {
        others_.emplace(codepoint, value);
    }
    return value;
}

Font::InkBox Font::getInkBox(char32_t codepoint) const {
    // Without a face the fallback metrics stand for a box from the baseline to the ascender.
    if (!face_) return {0, 0, fallbackAdvance * unitsPerEm_ / 1000, ascender_};
    auto face = static_cast<FT_Face>(face_);
    // Loading overwrites the face's single glyph slot, so the metrics must be read before another
    // load. A failure gives the empty box.
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, codepoint), FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0) return {};
    const FT_Glyph_Metrics& metrics = face->glyph->metrics;
    const auto left = static_cast<int>(metrics.horiBearingX);
    const auto top = static_cast<int>(metrics.horiBearingY);
    // The bearing gives the top edge and the height reaches down from it: a top of 1400 and a
    // height of 1500 put yMin at -100.
    return {left, top - static_cast<int>(metrics.height), left + static_cast<int>(metrics.width), top};
}

} // namespace Engine
