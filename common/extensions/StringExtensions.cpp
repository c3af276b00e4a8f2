/*
 * Cuts UTF-8 text into letters, and trims, cleans or shortens it. Letter boundaries are found in
 * cut alone; toLettersArray and toLetterEnds pass it different callbacks, so their results match
 * index for index, and truncateToLetters relies on the second. trim steps by code point, whereas
 * the control-character functions scan bytes. The views returned share the caller's text and must
 * not outlive it.
 */
#include "common/extensions/StringExtensions.h"

#include "engine/text/Unicode.h"
#include "engine/text/Utf8.h"

namespace Korvalin::Common::Extensions {
namespace {

using Category = Engine::Unicode::GeneralCategory;

bool takesMarks(const Engine::Utf8::Step& step) {
    if (step.isIllFormed) return false;
    switch (Engine::Unicode::getGeneralCategory(step.codePoint)) {
    case Category::Mn:
    case Category::Mc:
    case Category::Me:
    case Category::Cc:
    case Category::Cf:
    case Category::Cs:
    case Category::Cn: return false;
    default: return true;
    }
}

template <typename Emit>
void cut(std::string_view text, Emit&& emit) {
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t start = i;
        Engine::Utf8::Step base = Engine::Utf8::next(text, i);
        i += base.length;
        // The base is already consumed whatever it is, so a mark at the start of the text still
        // becomes a letter.
        if (takesMarks(base)) {
            while (i < text.size()) {
                Engine::Utf8::Step mark = Engine::Utf8::next(text, i);
                // Leaves without consuming, so this code point becomes the next base. For "е",
                // U+0308, "л" (2 bytes each) emit gets (0, 4) and then (4, 6).
                if (mark.isIllFormed || !Engine::Unicode::isCombiningMark(mark.codePoint)) break;
                i += mark.length;
            }
        }
        emit(start, i);
    }
}

} // namespace

std::vector<std::string> StringExtensions::toLettersArray(std::string_view self) {
    std::vector<std::string> letters;
    cut(self, [&](std::size_t start, std::size_t end) { letters.emplace_back(self.substr(start, end - start)); });
    return letters;
}

std::vector<std::uint32_t> StringExtensions::toLetterEnds(std::string_view self) {
    std::vector<std::uint32_t> ends;
    cut(self, [&](std::size_t, std::size_t end) { ends.push_back(static_cast<std::uint32_t>(end)); });
    return ends;
}

std::string_view StringExtensions::trim(std::string_view self) {
    // The size stands for "nothing but white space so far", since no character can start there.
    std::size_t start = self.size();
    std::size_t end = 0;
    for (std::size_t i = 0; i < self.size();) {
        Engine::Utf8::Step step = Engine::Utf8::next(self, i);
        // An ill-formed sequence counts as text, so it is never trimmed away.
        if (step.isIllFormed || !Engine::Unicode::isWhiteSpace(step.codePoint)) {
            if (start == self.size()) start = i;
            // Moved past each character that is kept, so inner blanks survive: " a b " ends with
            // start 1 and end 4.
            end = i + step.length;
        }
        i += step.length;
    }
    // Empty or all-blank text leaves start at the size and end at 0; without this, end - start
    // would wrap around.
    if (start >= end) return self.substr(0, 0);
    return self.substr(start, end - start);
}

namespace {

// Bytes of multi-byte UTF-8 characters are 0x80 or above, so this test cannot match inside one.
bool isControlByte(unsigned char c) { return c < 0x20 || c == 0x7F; }

// U+0080 to U+009F, the C1 controls, are C2 80 to C2 9F in UTF-8.
bool isC1Control(std::string_view text, std::size_t at) {
    // The casts matter where char is signed: there the byte C2 is negative and would not equal
    // 0xC2.
    return static_cast<unsigned char>(text[at]) == 0xC2 && at + 1 < text.size() &&
           static_cast<unsigned char>(text[at + 1]) >= 0x80 && static_cast<unsigned char>(text[at + 1]) <= 0x9F;
}

} // namespace

std::string StringExtensions::replaceControlCharacters(std::string_view self) {
    std::string out;
    out.reserve(self.size());
    for (std::size_t i = 0; i < self.size(); ++i) {
        if (isControlByte(static_cast<unsigned char>(self[i]))) {
            out.push_back(' ');
        } else if (isC1Control(self, i)) {
            out.push_back(' ');
            // Skips the second byte, so the pair gives one blank and the result is a byte shorter:
            // 61 C2 85 62 becomes "a b".
            ++i;
        } else {
            out.push_back(self[i]);
        }
    }
    return out;
}

bool StringExtensions::holdsControlCharacter(std::string_view self) {
    for (std::size_t i = 0; i < self.size(); ++i) {
        if (isControlByte(static_cast<unsigned char>(self[i])) || isC1Control(self, i)) return true;
    }
    return false;
}

std::string_view StringExtensions::truncateToLetters(std::string_view self, std::size_t maxBytes) {
    if (self.size() <= maxBytes) return self;
    std::size_t end = 0;
    for (std::uint32_t letterEnd : toLetterEnds(self)) {
        // The ends ascend, so the first one too large settles it. Three 2-byte letters with
        // maxBytes 5 have ends 2, 4, 6 and are cut at 4; a first letter that is too long leaves an
        // empty text.
        if (letterEnd > maxBytes) break;
        end = letterEnd;
    }
    return self.substr(0, end);
}

} // namespace Korvalin::Common::Extensions
