/*
 * Decodes, encodes, checks and repairs UTF-8. next is the one decoder: isValid, sanitize and
 * countCodePoints walk a text by adding up its step lengths, which are at least 1, so the walks
 * always end. next reports an encoded surrogate as an ordinary value, and isValid and sanitize
 * reject it themselves.
 */
#include "engine/text/Utf8.h"

namespace Engine {
namespace {

bool isContinuation(unsigned char b) { return (b & 0xC0u) == 0x80u; }

} // namespace

Utf8::Step Utf8::next(std::string_view text, std::size_t offset) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(text[offset + i]); };
    const std::size_t left = text.size() - offset;
    const unsigned char lead = at(0);
    if (lead < 0x80u) return {lead, 1, false};

    std::size_t length = 0;
    char32_t value = 0;
    // The allowed range of the second byte narrows for a few leads (no overlongs, nothing past
    // U+10FFFF); the third and fourth bytes are plain continuations.
    unsigned char low = 0x80u;
    unsigned char high = 0xBFu;
    if (lead >= 0xC2u && lead <= 0xDFu) {
        length = 2;
        value = lead & 0x1Fu;
    } else if (lead >= 0xE0u && lead <= 0xEFu) {
        length = 3;
        value = lead & 0x0Fu;
        // E0 followed by 80 to 9F would encode a value below U+0800, which has a shorter form.
        if (lead == 0xE0u) low = 0xA0u;
    } else if (lead >= 0xF0u && lead <= 0xF4u) {
        length = 4;
        value = lead & 0x07u;
        if (lead == 0xF0u) low = 0x90u;
        // F4 8F BF BF is U+10FFFF, the last code point.
        if (lead == 0xF4u) high = 0x8Fu;
    } else {
        // A stray continuation byte, C0, C1, or F5 and above can't start a sequence and is passed
        // over alone.
        return {0xFFFD, 1, true};
    }
    for (std::size_t i = 1; i < length; ++i) {
        // The text ends inside the sequence; the length covers just the bytes that are there.
        if (i >= left) return {0xFFFD, i, true};
        unsigned char b = at(i);
        bool ok = i == 1 ? (b >= low && b <= high) : isContinuation(b);
        // The offending byte is left out of the length and starts the next step: E2 82 41 gives
        // one error of length 2, then "A".
        if (!ok) return {0xFFFD, i, true};
        // Each continuation adds six bits: E2 82 AC goes from 2 to 0x82 to 0x20AC.
        value = (value << 6) | (b & 0x3Fu);
    }
    return {value, length, false};
}

void Utf8::append(std::string& out, char32_t cp) {
    // Only values past the last code point are replaced; a surrogate is written as three bytes,
    // which isValid then refuses.
    if (cp > 0x10FFFFu) cp = 0xFFFD;
    if (cp < 0x80u) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800u) {
        out.push_back(static_cast<char>(0xC0u | (cp >> 6)));
        out.push_back(static_cast<char>(0x80u | (cp & 0x3Fu)));
    } else if (cp < 0x10000u) {
        out.push_back(static_cast<char>(0xE0u | (cp >> 12)));
        out.push_back(static_cast<char>(0x80u | ((cp >> 6) & 0x3Fu)));
        out.push_back(static_cast<char>(0x80u | (cp & 0x3Fu)));
    } else {
        out.push_back(static_cast<char>(0xF0u | (cp >> 18)));
        out.push_back(static_cast<char>(0x80u | ((cp >> 12) & 0x3Fu)));
        out.push_back(static_cast<char>(0x80u | ((cp >> 6) & 0x3Fu)));
        out.push_back(static_cast<char>(0x80u | (cp & 0x3Fu)));
    }
}

namespace {

bool isSurrogate(char32_t cp) { return cp >= 0xD800u && cp <= 0xDFFFu; }

} // namespace

bool Utf8::isValid(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        Step step = next(text, i);
        if (step.isIllFormed || isSurrogate(step.codePoint)) return false;
        i += step.length;
    }
    return true;
}

std::string Utf8::sanitize(std::string_view text) {
    if (isValid(text)) return std::string(text);
    std::string out;
    // The extra bytes leave room for growth: a single bad byte becomes the three bytes of U+FFFD.
    out.reserve(text.size() + 8);
    for (std::size_t i = 0; i < text.size();) {
        Step step = next(text, i);
        if (step.isIllFormed || isSurrogate(step.codePoint)) append(out, 0xFFFD);
        else out.append(text.substr(i, step.length));
        i += step.length;
    }
    return out;
}

std::size_t Utf8::countCodePoints(std::string_view text) {
    std::size_t count = 0;
    // An ill-formed sequence counts as one, so the result equals the number of code points
    // sanitize would give.
    for (std::size_t i = 0; i < text.size(); i += next(text, i).length) ++count;
    return count;
}

// Returns a view into the same bytes, so the caller's text must outlive it. Just one mark is
// removed.
std::string_view Utf8::skipByteOrderMark(std::string_view text) {
    if (text.size() >= 3 && text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return text;
}

} // namespace Engine
