/*
 * Answers questions about single code points and brings UTF-8 text to NFC, with ICU's data behind
 * both. The mark and white-space tests build on getGeneralCategory. normalizeNfc asks isNfc first
 * and returns a plain copy when nothing has to change, so the costly path through UTF-16 runs only
 * for text that needs it. ICU failures while normalising are thrown as std::runtime_error.
 */
#include "engine/text/Unicode.h"

#include "engine/text/Utf8.h"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <stdexcept>

namespace Engine {
namespace {

// The instance is a singleton that ICU owns, so it is handed out by reference and must not be
// deleted.
const icu::Normalizer2& nfc() {
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* instance = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status) || instance == nullptr) throw std::runtime_error("Engine::Unicode: ICU has no NFC data");
    return *instance;
}

} // namespace

Unicode::GeneralCategory Unicode::getGeneralCategory(char32_t codePoint) {
    // Checked before the cast to ICU's signed type, where a large value would turn negative.
    if (codePoint > 0x10FFFFu) return GeneralCategory::Cn;
    // Mapped name by name, so the order of our enumerators need not follow ICU's numbers.
    // Unassigned code points take the default.
    switch (static_cast<UCharCategory>(u_charType(static_cast<UChar32>(codePoint)))) {
    case U_UPPERCASE_LETTER: return GeneralCategory::Lu;
    case U_LOWERCASE_LETTER: return GeneralCategory::Ll;
    case U_TITLECASE_LETTER: return GeneralCategory::Lt;
    case U_MODIFIER_LETTER: return GeneralCategory::Lm;
    case U_OTHER_LETTER: return GeneralCategory::Lo;
    case U_NON_SPACING_MARK: return GeneralCategory::Mn;
    case U_COMBINING_SPACING_MARK: return GeneralCategory::Mc;
    case U_ENCLOSING_MARK: return GeneralCategory::Me;
    case U_DECIMAL_DIGIT_NUMBER: return GeneralCategory::Nd;
    case U_LETTER_NUMBER: return GeneralCategory::Nl;
    case U_OTHER_NUMBER: return GeneralCategory::No;
    case U_CONNECTOR_PUNCTUATION: return GeneralCategory::Pc;
    case U_DASH_PUNCTUATION: return GeneralCategory::Pd;
    case U_START_PUNCTUATION: return GeneralCategory::Ps;
    case U_END_PUNCTUATION: return GeneralCategory::Pe;
    case U_INITIAL_PUNCTUATION: return GeneralCategory::Pi;
    case U_FINAL_PUNCTUATION: return GeneralCategory::Pf;
    case U_OTHER_PUNCTUATION: return GeneralCategory::Po;
    case U_MATH_SYMBOL: return GeneralCategory::Sm;
    case U_CURRENCY_SYMBOL: return GeneralCategory::Sc;
    case U_MODIFIER_SYMBOL: return GeneralCategory::Sk;
    case U_OTHER_SYMBOL: return GeneralCategory::So;
    case U_SPACE_SEPARATOR: return GeneralCategory::Zs;
    case U_LINE_SEPARATOR: return GeneralCategory::Zl;
    case U_PARAGRAPH_SEPARATOR: return GeneralCategory::Zp;
    case U_CONTROL_CHAR: return GeneralCategory::Cc;
    case U_FORMAT_CHAR: return GeneralCategory::Cf;
    case U_SURROGATE: return GeneralCategory::Cs;
    case U_PRIVATE_USE_CHAR: return GeneralCategory::Co;
    default: return GeneralCategory::Cn;
    }
}

bool Unicode::isCombiningMark(char32_t codePoint) {
    GeneralCategory c = getGeneralCategory(codePoint);
    return c == GeneralCategory::Mn || c == GeneralCategory::Mc || c == GeneralCategory::Me;
}

bool Unicode::isWhiteSpace(char32_t codePoint) {
    // The tab, line feed and other controls listed here have category Cc, so the separator test
    // below would miss them.
    if (codePoint == 0x20u || (codePoint >= 0x09u && codePoint <= 0x0Du) || codePoint == 0x85u) {
        return true;
    }
    if (codePoint < 0x80u) return false;
    // Takes in U+00A0, which is Zs, but not the zero-width space U+200B, which is Cf.
    GeneralCategory c = getGeneralCategory(codePoint);
    return c == GeneralCategory::Zs || c == GeneralCategory::Zl || c == GeneralCategory::Zp;
}

std::string Unicode::normalizeNfc(std::string_view text) {
    // Ill-formed text never returns here, because isNfc answers false for it; it goes on to
    // fromUTF8, which puts in U+FFFD.
    if (isNfc(text)) return std::string(text);
    UErrorCode status = U_ZERO_ERROR;
    icu::UnicodeString source = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())));
    // Composes sequences where it can: "e" followed by U+0301 (bytes 65 CC 81) becomes U+00E9
    // (bytes C3 A9).
    icu::UnicodeString normal = nfc().normalize(source, status);
    if (U_FAILURE(status)) throw std::runtime_error("Engine::Unicode::normalizeNfc: ICU failed");
    std::string out;
    normal.toUTF8String(out);
    return out;
}

bool Unicode::isNfc(std::string_view text) {
    // ASCII is always composed; most words of the game are plain letters, so this is the hot path.
    bool isAscii = true;
    for (char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80u) {
            isAscii = false;
            break;
        }
    }
    if (isAscii) return true;
    // Must come before the ICU check: a true result lets normalizeNfc return the bytes unchanged.
    if (!Utf8::isValid(text)) return false;
    UErrorCode status = U_ZERO_ERROR;
    bool normal = nfc().isNormalizedUTF8(icu::StringPiece(text.data(), static_cast<int32_t>(text.size())), status);
    // An ICU error counts as not normalised, so normalizeNfc then does the full work and reports
    // its own failure.
    return U_SUCCESS(status) && normal;
}

const char* Unicode::getCategoryName(GeneralCategory category) {
    // Indexed by the enumerator's value, so the order must match GeneralCategory in the header,
    // from Lu at 0 to Cn at 29. A new category needs its name at the same place.
    static const char* const names[] = {"Lu", "Ll", "Lt", "Lm", "Lo", "Mn", "Mc", "Me", "Nd", "Nl",
                                        "No", "Pc", "Pd", "Ps", "Pe", "Pi", "Pf", "Po", "Sm", "Sc",
                                        "Sk", "So", "Zs", "Zl", "Zp", "Cc", "Cf", "Cs", "Co", "Cn"};
    return names[static_cast<std::size_t>(category)];
}

} // namespace Engine
