// Feeds arbitrary bytes to the rich-text reader: no read out of bounds, at most one code point
// per byte, only Unicode scalar values, no carriage return, and for valid UTF-8 the same code
// points as the text with its tags stripped.
#include "engine/text/RichText.h"
#include "engine/text/Utf8.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using Engine::RichText;
using Engine::StyledChar;

namespace {

void requireScalarValues(std::string_view bytes, const std::vector<StyledChar>& chars) {
    if (chars.size() > bytes.size()) __builtin_trap();
    for (const StyledChar& c : chars) {
        if (c.codepoint > 0x10FFFF || (c.codepoint >= 0xD800 && c.codepoint <= 0xDFFF) || c.codepoint == U'\r') {
            __builtin_trap();
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<StyledChar> rich;
    RichText::parse(bytes, true, false, rich);
    requireScalarValues(bytes, rich);

    std::vector<StyledChar> plain;
    RichText::parse(bytes, false, true, plain);
    requireScalarValues(bytes, plain);
    for (const StyledChar& c : plain) {
        if (!c.isBold || c.hasColor) __builtin_trap();
    }

    // Cutting valid UTF-8 at "<" and ">" keeps every sequence whole, so the pieces decode as
    // the joined text does.
    const std::string stripped = RichText::stripTags(bytes);
    if (stripped.size() > size) __builtin_trap();
    if (Engine::Utf8::isValid(bytes)) {
        std::vector<StyledChar> shown;
        RichText::parse(stripped, false, false, shown);
        if (shown.size() != rich.size()) __builtin_trap();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (shown[i].codepoint != rich[i].codepoint) __builtin_trap();
        }
    }

    Engine::StyledText pooled;
    RichText::parse(bytes, true, true, pooled);
    if (pooled.size() != rich.size()) __builtin_trap();
    Engine::Color color;
    (void)RichText::parseHexColor(bytes, color);
    return 0;
}
