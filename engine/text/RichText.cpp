/*
 * Turns marked-up text into a flat list of code points that each carry their own style, or removes
 * the markup and keeps the plain bytes. The parser walks from one tag to the next, appending the
 * stretch before each tag in the style then in force and updating a bold depth and a stack of
 * colours. Tags it does not know are dropped without effect. Both walks find tags in the same way,
 * so a change to one must be made in the other.
 */
#include "engine/text/RichText.h"

#include "engine/text/Utf8.h"

#include <algorithm>
#include <cctype>

namespace Engine {
namespace {

bool equalsIgnoreCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

template <typename Allocator>
void appendUtf8(std::string_view text, std::size_t from, std::size_t to, const StyledChar& style,
                std::vector<StyledChar, Allocator>& out) {
    // Cutting at the end keeps the decoder from reading into the tag that follows, while offsets
    // still count from the start of the whole text.
    std::string_view span = text.substr(0, to);
    std::size_t i = from;
    while (i < to) {
        Utf8::Step step = Utf8::next(span, i);
        // Moves on by at least one byte, so a step of length zero cannot loop forever.
        i += std::max<std::size_t>(step.length, 1);
        char32_t cp = step.isIllFormed || (step.codePoint >= 0xD800 && step.codePoint <= 0xDFFF) ? U'\uFFFD' : step.codePoint;
        // Carriage returns are dropped, so "\r\n" leaves a single line feed.
        if (cp == U'\r') continue;
        StyledChar c = style;
        c.codepoint = cp;
        out.push_back(c);
    }
}

} // namespace

// Takes "#RRGGBB" or "#RRGGBBAA", optionally in matching single or double quotes. The colour is
// written only on success, so a refused text leaves the caller's value as it was.
bool RichText::parseHexColor(std::string_view text, Color& color) {
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front()) {
        text = text.substr(1, text.size() - 2);
    }
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return false;
    float channels[4] = {0.0f, 0.0f, 0.0f, 1.0f};
    // Seven characters give three rounds and leave alpha at 1; nine give four. "#FF8000" yields
    // 255 / 255 = 1, 128 / 255 = about 0.5 and 0.
    for (std::size_t k = 0; k * 2 + 1 < text.size(); ++k) {
        int hi = hexValue(text[1 + k * 2]);
        int lo = hexValue(text[2 + k * 2]);
        if (hi < 0 || lo < 0) return false;
        channels[k] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    color = {channels[0], channels[1], channels[2], channels[3]};
    return true;
}

template <typename Allocator>
void RichText::parse(std::string_view text, bool isRichText, bool isBaseBold, std::vector<StyledChar, Allocator>& out) {
    out.clear();
    // At most one code point per byte: one buffer, not a chain of growing ones.
    out.reserve(text.size());
    StyledChar base;
    base.isBold = isBaseBold;
    if (!isRichText) {
        appendUtf8(text, 0, text.size(), base, out);
        return;
    }
    // A depth rather than a flag, so in "<b>a<b>b</b>c</b>" the "c" is still bold. Colours nest
    // likewise, the innermost on top of the stack.
    int boldDepth = 0;
    std::vector<Color> colors;
    auto style = [&] {
        StyledChar s = base;
        // A bold base stays bold whatever the tags say.
        s.isBold = isBaseBold || boldDepth > 0;
        if (!colors.empty()) {
            s.hasColor = true;
            s.color = colors.back();
        }
        return s;
    };
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t open = text.find('<', pos);
        // A "<" with no ">" after it is ordinary text, so "3 < 5" is kept whole. With a later ">"
        // everything between counts as a tag: "a<i>b" gives "ab".
        std::size_t close = open == std::string_view::npos ? std::string_view::npos : text.find('>', open + 1);
        if (close == std::string_view::npos) {
            appendUtf8(text, pos, text.size(), style(), out);
            return;
        }
        appendUtf8(text, pos, open, style(), out);
        std::string_view tag = text.substr(open + 1, close - open - 1);
        Color color;
        if (equalsIgnoreCase(tag, "b")) {
            ++boldDepth;
        } else if (equalsIgnoreCase(tag, "/b")) {
            // Held at zero, so a stray closing tag does not cancel a later opening one: "</b><b>x"
            // still makes the "x" bold.
            boldDepth = std::max(0, boldDepth - 1);
        } else if (tag.size() > 6 && equalsIgnoreCase(tag.substr(0, 6), "color=") && parseHexColor(tag.substr(6), color)) {
            colors.push_back(color);
        } else if (equalsIgnoreCase(tag, "/color")) {
            if (!colors.empty()) colors.pop_back();
        }
        pos = close + 1;
    }
}

// Copies the bytes between tags unchanged: unlike parse, it neither drops carriage returns nor
// replaces ill-formed UTF-8.
std::string RichText::stripTags(std::string_view text) {
    std::string result;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t open = text.find('<', pos);
        std::size_t close = open == std::string_view::npos ? std::string_view::npos : text.find('>', open + 1);
        if (close == std::string_view::npos) {
            result.append(text.substr(pos));
            break;
        }
        result.append(text.substr(pos, open - pos));
        pos = close + 1;
    }
    return result;
}

// The template's body is in this file, so each vector type that other files pass to parse needs an
// instantiation here, or linking fails.
template void RichText::parse(std::string_view, bool, bool, std::vector<StyledChar>&);
template void RichText::parse(std::string_view, bool, bool, StyledText&);

} // namespace Engine
