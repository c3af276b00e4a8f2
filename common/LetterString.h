#pragma once

#include <string>
#include <utility>

namespace Korvalin::Common {

// A word as a sequence of letters. This first form only holds the text; the letter rules
// come with the letter-string work.
class LetterString {
public:
    LetterString() = default;
    explicit LetterString(std::string text) : text_(std::move(text)) {}

    const std::string& toString() const { return text_; }
    bool isEmpty() const { return text_.empty(); }

    friend bool operator==(const LetterString&, const LetterString&) = default;

private:
    std::string text_;
};

} // namespace Korvalin::Common
