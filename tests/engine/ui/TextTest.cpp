/*
 * Checks how a text component measures, sizes and places its glyphs, using a label of a given
 * rectangle in a test scene. Expected values come from the layout's own line height and ascender,
 * so they follow the font's metrics instead of fixed pixel counts. The tests change text, size or
 * margins and read the measures again without stepping the scene, so the getters must reflect a
 * change at once.
 */
#include "engine/ui/Text.h"

#include "support/UiScene.h"

#include <gtest/gtest.h>

namespace {

using Engine::UI::RectTransform;
using Engine::UI::Text;
using TestSupport::UiScene;

class TextTest : public ::testing::Test {
protected:
    Text& label(float width, float height, const std::string& text) {
        auto& rect = scene_.element("Label", {0, 0}, {width, height});
        auto component = rect.getObject()->addComponent<Text>();
        component->setText(text);
        return *component;
    }

    UiScene scene_;
};

TEST_F(TextTest, PreferredHeightWrapsWithinTheWidthAndOnlyLineBreaksCountWithout) {
    Text& text = label(300, 50, "A meaning that is long enough to need several lines at this width");
    float line = Engine::TextLayout::lineHeight(text.getFontSize());
    float wrapped = text.getPreferredHeight();
    EXPECT_GT(wrapped, 2.5f * line);
    // The preferred values ignore the rectangle's width, so the long sentence counts as one line
    // here while getPreferredHeight wraps it at 300.
    EXPECT_NEAR(text.getPreferredValues().y, line, 0.01f);
    text.setText(text.getText() + "\nand a second paragraph");
    EXPECT_NEAR(text.getPreferredValues().y, 2 * line, 0.01f);
    EXPECT_GT(text.getPreferredHeight(), wrapped);
    // Wider rectangle, fewer lines.
    text.rectTransform()->setSize({900, 50});
    EXPECT_LT(text.getPreferredHeight(), wrapped);
}

TEST_F(TextTest, PreferredSizesIncludeTheMargins) {
    Text& text = label(300, 50, "Word");
    Engine::Vector2 bare = text.getPreferredValues();
    text.setMargins({10, 5, 20, 7});
    Engine::Vector2 padded = text.getPreferredValues();
    // The horizontal margins add 10 + 20 = 30 and the vertical ones 5 + 7 = 12.
    EXPECT_NEAR(padded.x, bare.x + 30, 0.001f);
    EXPECT_NEAR(padded.y, bare.y + 12, 0.001f);
    EXPECT_NEAR(text.getPreferredWidth(), padded.x, 0.001f);
}

TEST_F(TextTest, AutomaticSizingSettlesOnASizeThatFitsALongCaption) {
    Text& text = label(400, 80, "Watch an advertisement to open the meaning");
    text.setIsAutoSizing(true);
    // The maximum, about 111, is more than the caption can take in 400 by 80, so the settled size
    // has to come out lower.
    text.setFontSizeMax(80.0f / 0.72f);
    float settled = text.getFontSize();
    EXPECT_LT(settled, text.getFontSizeMax());
    EXPECT_LE(text.getLayout().measure.height, 80.001f);
    EXPECT_FALSE(text.getLayout().measure.isWordBroken);
    // A short caption still has to fit the height: DejaVu's line is 1.16 em.
    text.setText("OK");
    // Dividing by the line height per unit of size gives the largest size whose line fits 80: with
    // 1.16 that is about 69.
    float expected = 80.0f / (Engine::TextLayout::lineHeight(100.0f) / 100.0f);
    EXPECT_NEAR(text.getFontSize(), expected, 0.02f);
    // Without automatic sizing the set size stands, overflowing or not.
    text.setIsAutoSizing(false);
    text.setFontSize(50);
    EXPECT_EQ(text.getFontSize(), 50.0f);
}

TEST_F(TextTest, GlyphsArePlacedInTheRectanglesLocalSpace) {
    Text& text = label(400, 100, "<color=#FF0000>x</color>y");
    text.setHorizontalAlignment(Engine::TextLayout::HorizontalAlignment::center);
    text.setVerticalAlignment(Engine::TextLayout::VerticalAlignment::middle);
    text.setColor({0, 0, 1, 0.5f});
    std::vector<Text::PlacedGlyph> glyphs;
    text.getPlacedGlyphs(glyphs);
    ASSERT_EQ(glyphs.size(), 2u);
    float width = text.getPreferredWidth();
    // The origin is the rectangle's centre, so a centred line starts half its width to the left.
    EXPECT_NEAR(glyphs[0].x, -width / 2, 0.01f);
    // The baseline sits below the middle by the ascender less half the line.
    float line = Engine::TextLayout::lineHeight(36.0f);
    EXPECT_NEAR(glyphs[0].y, line / 2 - Engine::TextLayout::ascender(36.0f), 0.01f);
    // The tag replaces red, green and blue, while the alpha of 0.5 still comes from the
    // component's colour.
    EXPECT_EQ(glyphs[0].color, (Engine::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(glyphs[1].color, (Engine::Color{0, 0, 1, 0.5f}));
    EXPECT_EQ(text.getPlainText(), "xy");
}

} // namespace
