/*
 * Keeps a label's text and settings and turns them into measured sizes and placed glyphs on
 * demand. Setters that affect layout store the value and drop cached results; the next getter
 * parses the text into styled characters if needed, settles the font size, then measures or lays
 * out. Parsed characters are cached apart from the layout, because parsing depends just on the
 * text, the rich text switch and the font style.
 */
#include "engine/ui/Text.h"

#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <cmath>

namespace Engine::UI {

// The parsed characters are kept, so a setter whose value feeds the parser must clear isParsed_
// itself.
void Text::changed() {
    isLaidOut_ = false;
    preferred_[0].isValid = false;
    preferred_[1].isValid = false;
    LayoutRebuilder::markDirty();
}

void Text::setText(std::string_view text) {
    if (text == text_) return;
    text_.assign(text.data(), text.size());
    isParsed_ = false;
    changed();
}

std::string Text::getPlainText() const {
    std::string plain;
    const auto& styled = chars();
    plain.reserve(styled.size());
    for (const auto& c : styled) Utf8::append(plain, c.codepoint);
    return plain;
}

void Text::setFontStyle(FontStyle style) {
    if (fontStyle_ == style) return;
    fontStyle_ = style;
    isParsed_ = false;
    changed();
}

void Text::setFontSize(float size) {
    if (settings_.fontSize == size) return;
    settings_.fontSize = std::max(0.0f, size);
    changed();
}

void Text::setIsAutoSizing(bool isAutoSizing) {
    if (isAutoSizing_ == isAutoSizing) return;
    isAutoSizing_ = isAutoSizing;
    changed();
}

void Text::setFontSizeMin(float size) {
    fontSizeMin_ = std::max(0.0f, size);
    changed();
}

void Text::setFontSizeMax(float size) {
    fontSizeMax_ = std::max(0.0f, size);
    changed();
}

void Text::setMargins(Margins margins) {
    if (margins_ == margins) return;
    margins_ = margins;
    changed();
}

void Text::setHorizontalAlignment(TextLayout::HorizontalAlignment alignment) {
    settings_.horizontalAlignment = alignment;
    changed();
}

void Text::setVerticalAlignment(TextLayout::VerticalAlignment alignment) {
    settings_.verticalAlignment = alignment;
    changed();
}

void Text::setCharacterSpacing(float spacing) {
    settings_.characterSpacing = spacing;
    changed();
}

void Text::setLineSpacing(float spacing) {
    settings_.lineSpacing = spacing;
    changed();
}

void Text::setParagraphSpacing(float spacing) {
    settings_.paragraphSpacing = spacing;
    changed();
}

void Text::setIsWordWrapping(bool isWrapping) {
    settings_.isWordWrapping = isWrapping;
    changed();
}

void Text::setIsRichText(bool isRichText) {
    if (isRichText_ == isRichText) return;
    isRichText_ = isRichText;
    isParsed_ = false;
    changed();
}

const StyledText& Text::chars() const {
    if (!isParsed_) {
        RichText::parse(text_, isRichText_, fontStyle_ == FontStyle::bold, chars_);
        TextLayout::markBreaks(chars_);
        isParsed_ = true;
    }
    return chars_;
}

float Text::settledSize(float boxWidth, float boxHeight) const {
    if (!isAutoSizing_) return settings_.fontSize;
    // No height limit, and either wrapping or no width limit: nothing forces a smaller size, so
    // the search is skipped. Unwrapped text in a finite width still goes on to the fit.
    if (!std::isfinite(boxHeight) && (settings_.isWordWrapping || !std::isfinite(boxWidth))) return fontSizeMax_;
    return TextLayout::fitFontSize(chars(), settings_, boxWidth, boxHeight, fontSizeMin_, fontSizeMax_);
}

float Text::getFontSize() const { return isAutoSizing_ ? getLayout().fontSize : settings_.fontSize; }

Vector2 Text::getPreferredValues(float widthLimit, float heightLimit) const {
    for (const auto& entry : preferred_) {
        if (entry.isValid && entry.widthLimit == widthLimit && entry.heightLimit == heightLimit) return entry.size;
    }
    // Infinity less the margins stays infinite, so settledSize still sees an unlimited side. With
    // 10 at left and right, a limit of 200 measures within 180 and the 20 is added back below.
    float boxWidth = widthLimit - margins_.left - margins_.right;
    float boxHeight = heightLimit - margins_.top - margins_.bottom;
    TextLayout::Settings settings = settings_;
    settings.fontSize = settledSize(boxWidth, boxHeight);
    TextLayout::Measure m = TextLayout::measure(chars(), settings, boxWidth);
    Vector2 size{m.width + margins_.left + margins_.right, m.height + margins_.top + margins_.bottom};
    preferred_[nextPreferred_] = {true, widthLimit, heightLimit, size};
    // The two slots are filled in turn, so a third pair of limits replaces the older entry.
    nextPreferred_ = 1 - nextPreferred_;
    return size;
}

float Text::getPreferredWidth() const { return getPreferredValues().x; }

// Reads the rectangle's present width, so a layout must settle the width before it asks for the
// height.
float Text::getPreferredHeight() const { return getPreferredValues(rectTransform()->getSize().x).y; }

const TextLayout::Result& Text::getLayout() const {
    Vector2 size = rectTransform()->getSize();
    // The flag covers text and settings; the size comparison catches a rectangle resized since the
    // last layout.
    if (!isLaidOut_ || size.x != layoutWidth_ || size.y != layoutHeight_) {
        float boxWidth = size.x - margins_.left - margins_.right;
        float boxHeight = size.y - margins_.top - margins_.bottom;
        TextLayout::Settings settings = settings_;
        settings.fontSize = settledSize(boxWidth, boxHeight);
        TextLayout::layout(chars(), settings, boxWidth, boxHeight, layout_);
        layoutWidth_ = size.x;
        layoutHeight_ = size.y;
        isLaidOut_ = true;
    }
    return layout_;
}

void Text::setOutline(Color color, float width) {
    // No call to changed(): the outline takes no part in measuring or layout.
    outlineColor_ = color;
    outlineWidth_ = std::max(0.0f, width);
}

void Text::getPlacedGlyphs(std::vector<PlacedGlyph>& out) const {
    out.clear();
    const TextLayout::Result& result = getLayout();
    Rect rect = rectTransform()->getRect();
    float left = rect.xMin() + margins_.left;
    float top = rect.yMax() - margins_.top;
    Color base = getColor();
    for (const auto& g : result.glyphs) {
        // A glyph's own colour replaces the label's, but its alpha is multiplied by the label's,
        // so fading the label fades it too: 0.5 times 0.5 gives 0.25.
        Color color = g.hasColor ? Color{g.color.r, g.color.g, g.color.b, g.color.a * base.a} : base;
        // Baselines are measured down from the top while local y runs upwards: a top of 45 and a
        // baseline of 20 give y 25.
        out.push_back({g.codepoint, g.isBold, color, left + g.x, top - g.baseline});
    }
}

float Text::getMinSize(RectTransform::Axis) const { return 0.0f; }

float Text::getPreferredSize(RectTransform::Axis axis) const {
    return axis == RectTransform::Axis::horizontal ? getPreferredWidth() : getPreferredHeight();
}

} // namespace Engine::UI
