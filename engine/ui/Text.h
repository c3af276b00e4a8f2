#pragma once

#include "engine/text/FontLibrary.h"
#include "engine/text/StyledChar.h"
#include "engine/text/TextLayout.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLabel.h"

#include <limits>
#include <string>
#include <vector>

namespace Engine::UI {

// A text label: rich text laid out in its rectangle by the engine's text layout, so what a
// test measures is what the window draws. With automatic sizing the font shrinks from the
// maximum size until the text fits; getFontSize then reads the size it settled on. Spacings
// are hundredths of an em; margins are canvas units inside the rectangle.
class Text final : public Graphic, public TextLabel {
public:
    struct Margins {
        float left = 0.0f;
        float top = 0.0f;
        float right = 0.0f;
        float bottom = 0.0f;
        bool operator==(const Margins&) const = default;
    };
    // A glyph in the rectangle's local space: x of its left edge, y of its baseline.
    struct PlacedGlyph {
        char32_t codepoint;
        bool isBold;
        Color color;
        float x;
        float y;
    };

    const std::string& getText() const override { return text_; }
    void setText(std::string_view text) override;
    // The text as shown, without tags.
    std::string getPlainText() const;

    FontStyle getFontStyle() const { return fontStyle_; }
    void setFontStyle(FontStyle style);
    // The settled size when sizing automatically, else the set size.
    float getFontSize() const;
    void setFontSize(float size);
    bool getIsAutoSizing() const { return isAutoSizing_; }
    void setIsAutoSizing(bool isAutoSizing);
    float getFontSizeMin() const { return fontSizeMin_; }
    void setFontSizeMin(float size);
    float getFontSizeMax() const { return fontSizeMax_; }
    void setFontSizeMax(float size);

    Margins getMargins() const { return margins_; }
    void setMargins(Margins margins);
    TextLayout::HorizontalAlignment getHorizontalAlignment() const { return settings_.horizontalAlignment; }
    void setHorizontalAlignment(TextLayout::HorizontalAlignment alignment);
    TextLayout::VerticalAlignment getVerticalAlignment() const { return settings_.verticalAlignment; }
    void setVerticalAlignment(TextLayout::VerticalAlignment alignment);
    float getCharacterSpacing() const { return settings_.characterSpacing; }
    void setCharacterSpacing(float spacing);
    float getLineSpacing() const { return settings_.lineSpacing; }
    void setLineSpacing(float spacing);
    float getParagraphSpacing() const { return settings_.paragraphSpacing; }
    void setParagraphSpacing(float spacing);
    bool getIsWordWrapping() const { return settings_.isWordWrapping; }
    void setIsWordWrapping(bool isWrapping);
    // Off: tags show as typed (an input field's text).
    bool getIsRichText() const { return isRichText_; }
    void setIsRichText(bool isRichText);
    // A band of colour drawn under the glyphs, so a light text reads on a light area; its width is
    // a fraction of the font size, zero for none.
    Color getOutlineColor() const { return outlineColor_; }
    float getOutlineWidth() const { return outlineWidth_; }
    void setOutline(Color color, float width);

    // Size of the text with margins, wrapped within widthLimit and, when sizing automatically,
    // at the size that fits widthLimit x heightLimit (the maximum size when unlimited).
    Vector2 getPreferredValues(float widthLimit = std::numeric_limits<float>::infinity(),
                               float heightLimit = std::numeric_limits<float>::infinity()) const;
    // One line per paragraph, no width limit.
    float getPreferredWidth() const;
    // Wrapped within the rectangle's current width.
    float getPreferredHeight() const;

    // The layout for the current rectangle; cached until the text, a setting or the size changes.
    const TextLayout::Result& getLayout() const;
    // The same glyphs placed in the rectangle's local space, for drawing.
    void getPlacedGlyphs(std::vector<PlacedGlyph>& out) const;

    float getMinSize(RectTransform::Axis axis) const override;
    float getPreferredSize(RectTransform::Axis axis) const override;

private:
    void changed();
    const StyledText& chars() const;
    float settledSize(float boxWidth, float boxHeight) const;

    std::string text_;
    FontStyle fontStyle_ = FontStyle::regular;
    bool isRichText_ = true;
    bool isAutoSizing_ = false;
    float fontSizeMin_ = 1.0f;
    float fontSizeMax_ = 72.0f;
    Margins margins_;
    TextLayout::Settings settings_;
    Color outlineColor_{0.0f, 0.0f, 0.0f, 1.0f};
    float outlineWidth_ = 0.0f;

    mutable bool isParsed_ = false;
    mutable StyledText chars_;
    struct PreferredEntry {
        bool isValid = false;
        float widthLimit = 0.0f;
        float heightLimit = 0.0f;
        Vector2 size{};
    };
    // Layout asks the same two questions many times per pass: no limit, and the current width.
    mutable PreferredEntry preferred_[2];
    mutable int nextPreferred_ = 0;
    mutable bool isLaidOut_ = false;
    mutable float layoutWidth_ = -1.0f;
    mutable float layoutHeight_ = -1.0f;
    mutable TextLayout::Result layout_;
};

} // namespace Engine::UI
