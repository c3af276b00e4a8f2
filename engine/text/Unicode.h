#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

// Unicode character properties and normalisation, from ICU; the same for every culture.
class Unicode {
public:
    // The general categories, by their two-letter names.
    enum class GeneralCategory : std::uint8_t {
        Lu, Ll, Lt, Lm, Lo,
        Mn, Mc, Me,
        Nd, Nl, No,
        Pc, Pd, Ps, Pe, Pi, Pf, Po,
        Sm, Sc, Sk, So,
        Zs, Zl, Zp,
        Cc, Cf, Cs, Co, Cn,
    };

    // Cn for anything past U+10FFFF; Cs for a surrogate value.
    static GeneralCategory getGeneralCategory(char32_t codePoint);
    // Mn, Mc or Me.
    static bool isCombiningMark(char32_t codePoint);
    // The space separators, line and paragraph separators, U+0009 to U+000D and U+0085: what
    // trimming a line of content removes.
    static bool isWhiteSpace(char32_t codePoint);

    // Canonical composition (NFC); ill-formed UTF-8 comes back with U+FFFD in its place.
    static std::string normalizeNfc(std::string_view text);
    static bool isNfc(std::string_view text);

    static const char* getCategoryName(GeneralCategory category);
};

} // namespace Engine
