/*
 * Checks which font file FontLibrary uses for the regular and bold faces, and the glyph measures a
 * Font gives. setFaceFile names a file for a style, and font() then returns the face, falling back
 * to the DejaVu file of that style if the named one cannot be loaded. The tests keep a Host alive
 * while they use the library.
 */
#include "engine/text/FontLibrary.h"

#include "engine/core/Host.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::FontLibrary;
using Engine::FontStyle;

std::string dejaVu(const char* file) { return std::string(FontLibrary::defaultDirectory) + "/" + file; }

// expectedPath is the file really loaded; it differs from file where the fallback steps in. The
// name becomes part of the test's name, so it may hold only letters, digits and underscores.
struct FaceCase {
    const char* name;
    FontStyle style;
    std::string file;
    std::string expectedPath;
    bool isErrorLogged;
};

class FontLibraryFace : public testing::TestWithParam<FaceCase> {};

TEST_P(FontLibraryFace, LoadsTheFaceFileOrFallsBackToDejaVu) {
    const FaceCase& c = GetParam();
    Engine::Host host;
    TestSupport::LogCapture log;
    auto& library = FontLibrary::get();
    // The cases with an own file give bold the regular file and the other way round, so the
    // resulting path proves that the setting was used and not the default.
    library.setFaceFile(c.style, c.file);
    const Engine::Font& font = library.font(c.style);
    EXPECT_FALSE(font.isFallback());
    EXPECT_EQ(font.getPath(), c.expectedPath);
    EXPECT_EQ(log.contains("cannot load the font", Engine::Log::Type::error), c.isErrorLogged);
    // The other face keeps its DejaVu file.
    const FontStyle other = c.style == FontStyle::bold ? FontStyle::regular : FontStyle::bold;
    EXPECT_EQ(library.font(other).getPath(),
              dejaVu(other == FontStyle::bold ? FontLibrary::boldFile : FontLibrary::regularFile));
}

INSTANTIATE_TEST_SUITE_P(
    Faces, FontLibraryFace,
    testing::Values(FaceCase{"OwnBoldFile", FontStyle::bold, dejaVu(FontLibrary::regularFile), dejaVu(FontLibrary::regularFile), false},
                    FaceCase{"OwnRegularFile", FontStyle::regular, dejaVu(FontLibrary::boldFile), dejaVu(FontLibrary::boldFile), false},
                    FaceCase{"MissingFile", FontStyle::bold, "/nowhere/Display.ttf", dejaVu(FontLibrary::boldFile), true},
                    FaceCase{"NoFile", FontStyle::bold, "", dejaVu(FontLibrary::boldFile), false}),
    [](const testing::TestParamInfo<FaceCase>& param) { return std::string(param.param.name); });

TEST(FontLibrary, ANewFaceFileReplacesTheLoadedFace) {
    Engine::Host host;
    auto& library = FontLibrary::get();
    // Asking for the face first gets the default one loaded, so the steps below test a replacement
    // and not a first load.
    EXPECT_EQ(library.font(FontStyle::bold).getPath(), dejaVu(FontLibrary::boldFile));
    library.setFaceFile(FontStyle::bold, dejaVu(FontLibrary::regularFile));
    EXPECT_EQ(library.getFaceFile(FontStyle::bold), dejaVu(FontLibrary::regularFile));
    EXPECT_EQ(library.font(FontStyle::bold).getPath(), dejaVu(FontLibrary::regularFile));
}

// A glyph's ink lies within its line: a capital stands on the baseline and rises no higher than
// the ascender, a descender goes below it, and a space has none.
TEST(FontLibrary, AGlyphsInkBoxIsWhatItsOutlineCovers) {
    Engine::Host host;
    const Engine::Font& font = FontLibrary::get().font(FontStyle::regular);
    const auto capital = font.getInkBox(U'H');
    EXPECT_FALSE(capital.isEmpty());
    EXPECT_EQ(capital.yMin, 0);
    // Ink boxes are in font units, so the limits come from the same font: half an em for the
    // height, the advance for the right edge.
    EXPECT_GT(capital.yMax, font.getUnitsPerEm() / 2);
    EXPECT_LT(capital.yMax, font.getAscender());
    EXPECT_GT(capital.xMin, 0);
    EXPECT_LT(capital.xMax, font.getAdvance(U'H'));
    EXPECT_LT(font.getInkBox(U'p').yMin, 0);
    EXPECT_TRUE(font.getInkBox(U' ').isEmpty());
}

} // namespace
