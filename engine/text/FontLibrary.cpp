/*
 * Keeps one FreeType library and two lazily loaded faces. The first request for a style tries its
 * own file, then the standard file in the directory, then fixed metrics, so a font always comes
 * back. Changing a path only drops the loaded face, and the next request loads it anew.
 */
#include "engine/text/FontLibrary.h"

#include "engine/core/Host.h"
#include "engine/core/Log.h"

#include <ft2build.h>
#include FT_FREETYPE_H

namespace Engine {

FontLibrary& FontLibrary::get() { return Host::requireServices("Engine::FontLibrary").get<FontLibrary>(); }

FontLibrary::FontLibrary() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
        Log::error("Engine.FontLibrary: FreeType did not start; text uses fallback metrics");
        // A null library makes Font::load return null, which leads each request to the fallback
        // font.
        library = nullptr;
    }
    library_ = library;
}

FontLibrary::~FontLibrary() {
    // Faces go before the library that owns them.
    regular_.reset();
    bold_.reset();
    if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

std::unique_ptr<Font> FontLibrary::loadOrFallback(const std::string& facePath, const char* file) {
    if (!facePath.empty()) {
        if (auto own = Font::load(library_, facePath)) return own;
        Log::error("Engine.FontLibrary: cannot load the font \"" + facePath + "\"; " + file + " stands in for it");
    }
    auto font = Font::load(library_, directory_ + "/" + file);
    if (font) return font;
    Log::error(std::string("Engine.FontLibrary: ") + file + " missing from \"" + directory_ + "\"; text uses fallback metrics");
    return Font::fallback();
}

// The reference lasts until setDirectory, or setFaceFile for the same style, resets the slot, so
// callers must not hold it across those calls. A fallback font fills the slot as well, so a failed
// load is not repeated at each request.
const Font& FontLibrary::font(FontStyle style) {
    auto& slot = style == FontStyle::bold ? bold_ : regular_;
    if (!slot) slot = loadOrFallback(getFaceFile(style), style == FontStyle::bold ? boldFile : regularFile);
    return *slot;
}

void FontLibrary::setDirectory(std::string directory) {
    directory_ = std::move(directory);
    regular_.reset();
    bold_.reset();
}

void FontLibrary::setFaceFile(FontStyle style, std::string path) {
    if (style == FontStyle::bold) {
        boldPath_ = std::move(path);
        bold_.reset();
    } else {
        regularPath_ = std::move(path);
        regular_.reset();
    }
}

} // namespace Engine
