/*
 * Splits a UTF-8 text into letters once, at construction, and answers later questions from the
 * stored byte offsets. The text is kept as given, with a separate NFC form only when it differs;
 * hashing and ordering use the normal form.
 */
#include "common/LetterString.h"

#include "common/extensions/StringExtensions.h"
#include "engine/text/Culture.h"
#include "engine/text/Unicode.h"

#include <stdexcept>

namespace Korvalin::Common {

LetterString::LetterString(std::string text) : str_(std::move(text)) {
    ends_ = Extensions::StringExtensions::toLetterEnds(str_);
    isNfc_ = Engine::Unicode::isNfc(str_);
    if (!isNfc_) nfc_ = Engine::Unicode::normalizeNfc(str_);
    // Comes last, as the hash is taken from the normal form settled just above.
    hashCode_ = std::hash<std::string_view>{}(normal());
}

std::string LetterString::getLetter(int index) const {
    if (index < 0 || index >= getLettersCount()) {
        throw std::out_of_range("Korvalin.Common.LetterString.getLetter(): index " + std::to_string(index) +
                                " is outside 0.." + std::to_string(getLettersCount() - 1) + " of \"" + str_ + "\"");
    }
    // Each entry of ends_ is the offset just past a letter: with ends 1 and 3, letter 1 is the two
    // bytes from offset 1.
    auto i = static_cast<std::size_t>(index);
    std::uint32_t start = i == 0 ? 0 : ends_[i - 1];
    return str_.substr(start, ends_[i] - start);
}

std::vector<std::string> LetterString::getLetters() const {
    std::vector<std::string> letters;
    letters.reserve(ends_.size());
    std::uint32_t start = 0;
    for (std::uint32_t end : ends_) {
        letters.push_back(str_.substr(start, end - start));
        start = end;
    }
    return letters;
}

LetterString LetterString::toOnlyFirstLetterIsUpper() const {
    std::string locale = Engine::Culture::getLocale();
    std::string text;
    text.reserve(str_.size());
    std::uint32_t start = 0;
    for (std::size_t i = 0; i < ends_.size(); ++i) {
        std::string_view letter(str_.data() + start, ends_[i] - start);
        text += i == 0 ? Engine::Culture::toUpper(letter, locale) : Engine::Culture::toLower(letter, locale);
        start = ends_[i];
    }
    // Changing case can change a letter's byte length, so the offsets are worked out anew.
    return LetterString(std::move(text));
}

int LetterString::compareTo(const LetterString& other) const {
    if (*this == other) return 0;
    int c = Engine::Culture::compare(normal(), other.normal());
    if (c != 0) return c;
    // UTF-8 byte order is code-point order.
    int tie = normal().compare(other.normal());
    // Texts the culture ranks as equal but that differ still get an order, so 0 is returned only
    // for equal strings.
    return tie < 0 ? -1 : 1;
}

} // namespace Korvalin::Common
