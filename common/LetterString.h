#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace Korvalin::Common {

// A word as the game sees it: its UTF-8 text cut into letters (see
// Extensions::StringExtensions for the rule), so that counts and indices are in letters, not
// bytes. Immutable; the letters and the hash are computed once, at construction.
//
// Equality and the hash are those of the text's canonical composition (NFC), so a word typed
// decomposed finds its precomposed twin in a set, while "ё" and "е" stay different. Ordering
// is the device culture's collation, case-sensitive, with code-point order of the NFC text
// breaking ties, so that two words compare 0 exactly when they are equal.
class LetterString {
public:
    LetterString() : LetterString(std::string()) {}
    LetterString(std::string text);
    LetterString(std::string_view text) : LetterString(std::string(text)) {}
    LetterString(const char* text) : LetterString(std::string(text)) {}

    operator const std::string&() const noexcept { return str_; }
    const std::string& toString() const noexcept { return str_; }

    int getLettersCount() const noexcept { return static_cast<int>(ends_.size()); }
    // Throws std::out_of_range outside 0 .. count - 1.
    std::string getLetter(int index) const;
    std::vector<std::string> getLetters() const;

    // The first letter upper-cased and every further letter lower-cased, each on its own, by
    // the device culture's case rules: ОКНО -> Окно.
    LetterString toOnlyFirstLetterIsUpper() const;

    std::size_t getHashCode() const noexcept { return hashCode_; }
    // Negative, 0 or positive; see the class comment.
    int compareTo(const LetterString& other) const;

    friend bool operator==(const LetterString& a, const LetterString& b) {
        return a.hashCode_ == b.hashCode_ && a.normal() == b.normal();
    }
    friend std::weak_ordering operator<=>(const LetterString& a, const LetterString& b) {
        int c = a.compareTo(b);
        return c < 0 ? std::weak_ordering::less : c > 0 ? std::weak_ordering::greater : std::weak_ordering::equivalent;
    }

private:
    std::string_view normal() const noexcept { return isNfc_ ? std::string_view(str_) : std::string_view(nfc_); }

    std::string str_;
    // Only kept when it differs from str_.
    std::string nfc_;
    std::vector<std::uint32_t> ends_;
    std::size_t hashCode_ = 0;
    bool isNfc_ = true;
};

inline std::ostream& operator<<(std::ostream& out, const LetterString& s) { return out << s.toString(); }

} // namespace Korvalin::Common

template <>
struct std::hash<Korvalin::Common::LetterString> {
    std::size_t operator()(const Korvalin::Common::LetterString& s) const noexcept { return s.getHashCode(); }
};
