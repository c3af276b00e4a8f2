#include "engine/text/FontLibrary.h"

#include "engine/core/Host.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Engine::FontLibrary;
using Engine::FontStyle;

std::string dejaVu(const char* file) { return std::string(FontLibrary::defaultDirectory) + "/" + file; }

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
    EXPECT_EQ(library.font(FontStyle::bold).getPath(), dejaVu(FontLibrary::boldFile));
    library.setFaceFile(FontStyle::bold, dejaVu(FontLibrary::regularFile));
    EXPECT_EQ(library.getFaceFile(FontStyle::bold), dejaVu(FontLibrary::regularFile));
    EXPECT_EQ(library.font(FontStyle::bold).getPath(), dejaVu(FontLibrary::regularFile));
}

} // namespace
